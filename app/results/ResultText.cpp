/*
 * Turns a fit, its law and the quantities asked of it into translated lines of text. RoundedAB and
 * LawConstants share roundedEach, which rounds free parameters to their shown errors through
 * ResultForms; LawLines adds the equation, the points left out and the cost of held parameters.
 * Lines joins these with N and the quality figures, by one path for the common S0 and another for
 * the points' own errors. RoundedAB puts the reason from WhyNoResult in place of the parameters
 * when the fit failed. No state is kept between calls.
 */
#include "app/results/ResultText.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/results/CompareText.h"
#include "data/fit/FitLaw.h"
#include "data/fit/RoundedResult.h"
#include "framework/QtText.h"
#include "framework/Strings.h"

namespace ResultText {

namespace {

// The texts of the results, in the language the windows speak.
struct Tr {
    // The context has to stay the "Results" that the QT_TRANSLATE_NOOP texts here are marked with,
    // or their translations would not be found.
    Q_DECLARE_TR_FUNCTIONS(Results)
};

// The names of the fits, as the data layer gives them, for the translations to find.
[[maybe_unused]] const char* const kFitNames[] = {QT_TRANSLATE_NOOP("Results", "common S0"), QT_TRANSLATE_NOOP("Results", "weighted by σy"),
                                                  QT_TRANSLATE_NOOP("Results", "errors in x and y (York)")};

}  // namespace

// A model is a formula when its key is none that FitLaw knows, so a law whose key FromKey misses
// would be worded as a formula throughout.
bool IsFormula(const FitResult::Result& fit) { return !FitLaw::FromKey(fit.model); }

// The name is looked up at run time, so it is translated only if the same text stands in
// kFitNames, where the translation tools can find it.
QString FitName(const FitResult::Result& fit) { return Tr::tr(LineFit::Name(fit.weights)); }

Units::Line UnitsOf(const FitResult::Result& fit, std::string_view xTitle, std::string_view yTitle) { return Units::OfModel(fit.model, xTitle, yTitle); }

namespace {

// A result rounded to its error, with its unit after it, in the form asked for.
QString rounded(ResultForms::Form form, const QString& name, double value, double error, const std::string& unit = {}) {
    // The notes are translated here and handed over as finished text, made anew at each call so
    // that they follow the language in use.
    const RoundedResult::Notes notes{Tr::tr(" (no fit)").toStdString(), Tr::tr(" (not rounded: its error is 0)").toStdString(),
                                     Tr::tr(" (not rounded: its error is infinite)").toStdString()};
    return QString::fromStdString(ResultForms::Line(form, name.toStdString(), value, error, unit, notes));
}

// A rounded result with its unit after it.
QString withUnit(const QString& rounded, const std::string& unit) { return QString::fromStdString(Units::With(rounded.toStdString(), unit)); }

}  // namespace

// Gives the name, value and error without a unit, in the form for the screen; Lines puts the unit
// on afterwards with withUnit.
QString Rounded(const QString& name, double value, double error) { return rounded(ResultForms::Form::shown, name, value, error); }

namespace {

QString nameOf(const FitResult::Parameter& p) { return QString::fromStdString(p.name); }

// "b2", "b2 and b3", "b1, b2 and b3".
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    // The test for the first name comes before the one for the last, so a single name gets no
    // separator. Of three, the second is preceded by a comma and the third by "and".
    for (std::size_t i = 0; i < names.size(); ++i) out += (i == 0 ? "" : i + 1 == names.size() ? Tr::tr(" and ").toStdString() : ", ") + names[i];
    return out;
}

// Each of the parameters, or the constants, rounded to the errors shown with them.
QStringList roundedEach(const FitResult::Result& r, const std::vector<FitResult::Parameter>& list, const Units::Line& units, ResultForms::Form form) {
    // The mark goes on every line that has an error when the errors shown come from the scatter;
    // held parameters, which show none, go without it.
    const QString marked = r.scatterShown ? Tr::tr(" (scatter)") : QString();
    QStringList lines;
    for (const FitResult::Parameter& p : list) {
        // A parameter held (B of the line through the origin) has no error to round it to.
        if (p.held) lines << Tr::tr("%1 = %2 (held)").arg(nameOf(p), shortestText(p.value));
        else lines << rounded(form, nameOf(p), p.value, p.shown, Units::OfParameter(units, p.name)) + marked;
    }
    return lines;
}

}  // namespace

QStringList RoundedAB(const FitResult::Result& r, const Units::Line& units, ResultForms::Form form) {
    // The reason is the only line of a failed fit. LawConstants returns nothing in that case, so a
    // caller that joins the two lists says it once.
    if (!r.ok()) return {WhyNoResult(r)};
    return roundedEach(r, r.parameters, units, form);
}

QString Count(const FitResult::Result& r, std::int64_t total) {
    // With 8 points fitted out of 10 this reads "8 of 10"; with all 10 fitted, just "10".
    return r.n < total ? Tr::tr("%1 of %2").arg(r.n).arg(total) : QString::number(r.n);
}

QStringList LawConstants(const FitResult::Result& r, ResultForms::Form form) {
    if (!r.ok()) return {};
    // The constants get empty units: the units worked out from the axis titles are passed for the
    // parameters only.
    return roundedEach(r, r.constants, {}, form);
}

QString Undefined(const FitResult::Result& r) {
    if (r.undefined == 0) return {};
    // Where the law's coordinates are not defined.
    const char* where = QT_TRANSLATE_NOOP("Results", "x = 0");
    // A formula has no law key and falls back to inverse, which, like the laws without a case
    // here, keeps the "x = 0" set above.
    switch (FitLaw::FromKey(r.model).value_or(LineFit::Model::inverse)) {
        case LineFit::Model::exp: where = QT_TRANSLATE_NOOP("Results", "y ≤ 0"); break;
        case LineFit::Model::power: where = QT_TRANSLATE_NOOP("Results", "x ≤ 0 or y ≤ 0"); break;
        case LineFit::Model::log: where = QT_TRANSLATE_NOOP("Results", "x ≤ 0"); break;
        default: break;
    }
    // The text in where is only marked for translation above, so it has to go through tr here, in
    // both wordings.
    if (r.undefined == 1) return Tr::tr("1 point with %1 left out").arg(Tr::tr(where));
    return Tr::tr("%1 points with %2 left out").arg(r.undefined).arg(Tr::tr(where));
}

QStringList LawLines(const FitResult::Result& r) {
    // The plain line has no law to name. Any other model gets its equation even when the fit
    // failed, while LawConstants and Held then add nothing.
    if (r.model == FitLaw::Key(LineFit::Model::line)) return {};
    QStringList lines{(IsFormula(r) ? Tr::tr("model = %1") : Tr::tr("law = %1")).arg(QString::fromStdString(r.equation))};
    lines << LawConstants(r);
    if (r.undefined > 0) lines << Undefined(r);
    if (const QString held = CompareText::Held(r); !held.isEmpty()) lines << held;
    return lines;
}

namespace {

// χ²/ν and Q as the panel rounds them: figures of a fit's quality, worth five digits at most.
QStringList QualityLines(const FitResult::Result& r) {
    auto five = [](double v) { return QString::fromStdString(Strings::RealToStringForm(v, 5, 0, 0, ' ')); };
    // Both optionals are read unchecked, so call this only where chi2nu and q hold values.
    return {QStringLiteral("χ²/ν = %1").arg(five(*r.chi2nu)), QStringLiteral("Q = %1").arg(five(*r.q))};
}

}  // namespace

QStringList Lines(const FitResult::Result& r, double s0, std::int64_t total, const Units::Line& units) {
    const QString n = QStringLiteral("N = ") + Count(r, total);
    // Each parameter with the error asked for, named as given ("A (from the scatter)").
    auto each = [&](const QString& named, auto error) {
        QStringList lines;
        // The error passed in is a function that picks one kind of error as an optional; a
        // parameter without that kind gets no line, so the list can come back empty.
        for (const FitResult::Parameter& p : r.parameters)
            if (const std::optional<double> e = error(p)) lines << withUnit(Rounded(named.arg(nameOf(p)), p.value, *e), Units::OfParameter(units, p.name));
        return lines;
    };
    // The law, its constants and the points it could not take follow A and B.
    if (r.weights != FitResult::Weights::common) {
        // The parameter's own error is wrapped in an optional to suit each, so no parameter is
        // skipped here.
        QStringList lines = each(QStringLiteral("%1"), [](const FitResult::Parameter& p) { return std::optional(p.error); });
        lines << LawLines(r);
        lines << Tr::tr("fit = %1").arg(FitName(r)) << n;
        if (r.weights == FitResult::Weights::york) lines << Tr::tr("iterations = %1").arg(r.iterations);
        // The scaled errors repeat the parameters under a longer name, and the quality lines come
        // only with them. This path returns without S0, K, R² or s.
        if (const QStringList scaled = each(Tr::tr("%1 (errors scaled by √(χ²/ν))"), [](const FitResult::Parameter& p) { return p.scaled; }); !scaled.isEmpty()) {
            lines << scaled << QualityLines(r);
        }
        return lines;
    }
    // From here every point has the error S0. N and S0 are written even when the fit failed; the
    // figures after them only where they exist.
    QStringList lines = RoundedAB(r, units);
    lines << LawLines(r);
    lines << n << QStringLiteral("S0 = %1").arg(shortestText(s0));
    // K is a plain number, not an optional, so a value that is not finite stands for a missing
    // one.
    if (std::isfinite(r.k)) lines << QStringLiteral("K = %1").arg(shortestText(r.k));
    if (r.r2) lines << QStringLiteral("R² = %1").arg(shortestText(*r.r2));
    if (r.s) lines << QStringLiteral("s = %1").arg(shortestText(*r.s)) << each(Tr::tr("%1 (from the scatter)"), [](const FitResult::Parameter& p) { return p.scatter; });
    if (r.chi2nu) lines << QualityLines(r);
    return lines;
}

QString WhyNoResult(const FitResult::Result& r) {
    const bool formula = IsFormula(r);
    // There is no default case, so a compiler that checks switches over enums can point out a Why
    // added without a text. Why::nothing gives an empty string.
    switch (r.why) {
        case FitResult::Why::zeroError: return Tr::tr("No result: point %1 has a y error of 0 (its own σy, or S0 for it), so its weight is infinite.").arg(r.at);
        case FitResult::Why::fewPoints:
            // ν is N less the free parameters, so N − ν gives their number back: N = 2 with ν = −1
            // makes 3.
            if (formula) return Tr::tr("No result: %1 points for %2 free parameters; a fit needs at least as many points as parameters.").arg(r.n).arg(r.n - r.nu);
            if (r.model == FitLaw::Key(LineFit::Model::origin)) return Tr::tr("No result: no point is in the fit; a line through the origin needs one.");
            // For a line of two parameters, too few points means none or one, so whatever is not 0
            // is worded as one point.
            return r.n == 0 ? Tr::tr("No result: no point is in the fit; a line needs two.") : Tr::tr("No result: one point; a line needs two.");
        case FitResult::Why::noSpread:
            if (r.model == FitLaw::Key(LineFit::Model::origin)) return Tr::tr("No result: every x is 0, so no line through the origin can be fitted.");
            return Tr::tr("No result: all x are equal, so no line can be fitted.");
        case FitResult::Why::overflow:
            return Tr::tr("No result: the line's slope or intercept is beyond the range of numbers (about 1.8·10³⁰⁸); give x or y in other units.");
        case FitResult::Why::noConvergence:
            // The same count is called steps for a formula and passes for the fit with errors in x
            // and y.
            if (formula) return Tr::tr("No result: the fit did not converge in %1 steps.").arg(r.iterations);
            return Tr::tr("No result: the fit with errors in x and y did not settle on a slope in %1 passes.").arg(r.iterations);
        case FitResult::Why::vertical:
            return Tr::tr("No result: with these errors in x and y the best line is vertical, which has no slope.");
        case FitResult::Why::notDefined:
            return Tr::tr("No result: the model is not defined at point %1 (x = %2).").arg(r.at).arg(shortestText(r.x));
        case FitResult::Why::undetermined:
            return Tr::tr("No result: the parameters %1 are not determined by these points.").arg(QString::fromStdString(joined(r.names)));
        case FitResult::Why::noMinimum: return Tr::tr("No result: no parameters were found where the model has a value at every point.");
        case FitResult::Why::stopped: return Tr::tr("No result: the fit was stopped before it ended.");
        case FitResult::Why::nothing: break;
    }
    return {};
}

QStringList Quantities(const std::vector<Quantity::Asked>& asked, const FitResult::Result& r, std::string_view xTitle, std::string_view yTitle, ResultForms::Form form,
                       bool brief) {
    QStringList lines;
    // The units of x and y are read from the titles once and serve all the quantities. Each
    // quantity asked for gives exactly one line, in the order asked.
    const Quantity::Units units = Quantity::UnitsOf(r, Units::Of(xTitle), Units::Of(yTitle));
    for (const Quantity::Asked& q : asked) {
        const Quantity::Value v = Quantity::Of(q, r, units);
        const QString name = QString::fromStdString(q.name);
        // This comes before the test of ok, so a parameter the fit does not have is named instead
        // of being passed off as "no fit".
        if (!v.missing.empty()) {
            lines << Tr::tr("%1: the fit has no parameter %2").arg(name, QString::fromStdString(v.missing));
            continue;
        }
        if (!v.ok()) {
            lines << name + Tr::tr(" (no fit)");
            continue;
        }
        // The unit goes in with the value here, so that ResultForms writes both in the form asked
        // for.
        QString line = rounded(form, name, v.value, v.error, v.unit);
        if (v.scatter) line += Tr::tr(" (scatter)");
        // The brief form drops this warning and the comparison below, but keeps the scatter mark,
        // which tells where the error comes from.
        if (!brief && v.rough) line += Tr::tr(" (first order only roughly: the formula bends within its error)");
        // The reference is read unchecked, so against may be set only for a quantity that was
        // given one.
        if (!brief && v.against) line += QStringLiteral(", ") + CompareText::Against(*v.against, *q.reference);
        lines << line;
    }
    return lines;
}

}  // namespace ResultText
