/*
 * Turns a LineFit::Result into translated lines of text, down to the sentence that says why there
 * is none. A and B and the constants of a law pass through one helper, which hands value, error
 * and translated notes to ResultForms::Line for the rounding. Lines puts the whole report together
 * and splits on the kind of fit: the common fit reports the errors chosen for showing, the other
 * kinds report their own and, where there are some, the scaled ones. Nothing is kept between
 * calls.
 */
#include "app/results/ResultText.h"

#include <QCoreApplication>
#include <cmath>

#include "data/fit/FitLaw.h"
#include "data/fit/RoundedResult.h"
#include "framework/QtText.h"

namespace ResultText {

namespace {

// The texts of the results, in the language the windows speak.
struct Tr {
    // Sets the translation context to "Results". The QT_TRANSLATE_NOOP entries below must name the
    // same context, or tr() will not find their translations.
    Q_DECLARE_TR_FUNCTIONS(Results)
};

// The names of the fits, as the data layer gives them, for the translations to find.
[[maybe_unused]] const char* const kFitNames[] = {QT_TRANSLATE_NOOP("Results", "common S0"), QT_TRANSLATE_NOOP("Results", "weighted by σy"),
                                                  QT_TRANSLATE_NOOP("Results", "errors in x and y (York)")};

}  // namespace

// The name reaches tr() as a variable, which the translation tools cannot collect; kFitNames lists
// the texts for them. A name without a translation comes out as it is.
QString FitName(const LineFit::Result& fit) { return Tr::tr(LineFit::Name(fit.kind)); }

namespace {

// A result rounded to its error, with its unit after it, in the form asked for.
QString rounded(ResultForms::Form form, const QString& name, double value, double error, const std::string& unit = {}) {
    // The notes are translated here and passed down, as ResultForms takes them ready-made as
    // std::string.
    const RoundedResult::Notes notes{Tr::tr(" (no fit)").toStdString(), Tr::tr(" (not rounded: its error is 0)").toStdString(),
                                     Tr::tr(" (not rounded: its error is infinite)").toStdString()};
    return QString::fromStdString(ResultForms::Line(form, name.toStdString(), value, error, unit, notes));
}

// A rounded result with its unit after it.
QString withUnit(const QString& rounded, const std::string& unit) { return QString::fromStdString(Units::With(rounded.toStdString(), unit)); }

}  // namespace

QString Rounded(const QString& name, double value, double error) { return rounded(ResultForms::Form::shown, name, value, error); }

QStringList RoundedAB(const LineFit::Result& r, const Units::Line& units, ResultForms::Form form) {
    // Without a fit the list has one line, the reason, not two, so a caller must not count on a
    // second.
    if (!r.ok()) return {WhyNoResult(r)};
    const QString marked = r.shown.scatter ? Tr::tr(" (scatter)") : QString();
    // The errors are the ones in r.shown, which may come from the scatter; the mark goes after the
    // unit and tells the reader which.
    return {rounded(form, QStringLiteral("A"), r.a, r.shown.sa, units.a) + marked, rounded(form, QStringLiteral("B"), r.b, r.shown.sb, units.b) + marked};
}

QString Count(const LineFit::Result& r, std::int64_t total) {
    // With 18 fitted of 20 this gives "18 of 20"; with all 20 fitted, just "20".
    return r.n < total ? Tr::tr("%1 of %2").arg(r.n).arg(total) : QString::number(r.n);
}

QStringList LawConstants(const LineFit::Result& r, ResultForms::Form form) {
    if (!r.ok()) return {};
    const QString marked = r.shown.scatter ? Tr::tr(" (scatter)") : QString();
    QStringList lines;
    // The constants' errors are derived from the shown errors of A and B, so both carry the
    // scatter mark together.
    for (const FitLaw::Constant& c : FitLaw::Constants(r, r.shown.sa, r.shown.sb)) lines << rounded(form, QString::fromLatin1(c.name), c.value, c.error) + marked;
    return lines;
}

QString Undefined(const LineFit::Result& r) {
    if (r.undefined == 0) return {};
    // The texts are only marked for translation here and translated where the sentence is built.
    // The last branch takes every model not named before it, so a new law with another undefined
    // region needs a branch of its own.
    const char* where = r.model == LineFit::Model::exp ? QT_TRANSLATE_NOOP("Results", "y ≤ 0") : r.model == LineFit::Model::power ? QT_TRANSLATE_NOOP("Results", "x ≤ 0 or y ≤ 0")
                        : r.model == LineFit::Model::log                   ? QT_TRANSLATE_NOOP("Results", "x ≤ 0")
                                                                          : QT_TRANSLATE_NOOP("Results", "x = 0");
    if (r.undefined == 1) return Tr::tr("1 point with %1 left out").arg(Tr::tr(where));
    return Tr::tr("%1 points with %2 left out").arg(r.undefined).arg(Tr::tr(where));
}

QStringList LawLines(const LineFit::Result& r) {
    // The empty list lets Lines append the result without asking for the model. A line through the
    // origin is not Model::line, so it does get its law line.
    if (r.model == LineFit::Model::line) return {};
    QStringList lines{Tr::tr("law = %1").arg(QString::fromUtf8(FitLaw::Equation(r.model)))};
    lines << LawConstants(r);
    if (r.undefined > 0) lines << Undefined(r);
    return lines;
}

QStringList Lines(const LineFit::Result& r, double s0, std::int64_t total, const Units::Line& units) {
    const QString n = QStringLiteral("N = ") + Count(r, total);
    auto a = [&](const QString& name, double error) { return withUnit(Rounded(name, r.a, error), units.a); };
    auto b = [&](const QString& name, double error) { return withUnit(Rounded(name, r.b, error), units.b); };
    // The law, its constants and the points it could not take follow A and B.
    if (r.kind != LineFit::Kind::common) {
        QStringList lines{a(QStringLiteral("A"), r.sa), b(QStringLiteral("B"), r.sb)};
        lines << LawLines(r);
        lines << Tr::tr("fit = %1").arg(FitName(r)) << n;
        if (r.kind == LineFit::Kind::york) lines << Tr::tr("iterations = %1").arg(r.iterations);
        // saScaled stands for the group: sbScaled, chi2nu and q are read without a test of their
        // own, so a fit that sets it must set all four.
        if (r.saScaled) {
            lines << a(Tr::tr("A (errors scaled by √(χ²/ν))"), *r.saScaled) << b(Tr::tr("B (errors scaled by √(χ²/ν))"), *r.sbScaled)
                  << QStringLiteral("χ²/ν = %1").arg(shortestText(*r.chi2nu)) << QStringLiteral("Q = %1").arg(shortestText(*r.q));
        }
        return lines;
    }
    QStringList lines = RoundedAB(r, units);
    lines << LawLines(r);
    lines << n << QStringLiteral("S0 = %1").arg(shortestText(s0));
    // A K that is infinite or not a number is left out instead of printed.
    if (std::isfinite(r.k)) lines << QStringLiteral("K = %1").arg(shortestText(r.k));
    if (r.r2) lines << QStringLiteral("R² = %1").arg(shortestText(*r.r2));
    // s promises saScatter and sbScatter too, just as chi2nu promises q below.
    if (r.s) {
        lines << QStringLiteral("s = %1").arg(shortestText(*r.s)) << a(Tr::tr("A (from the scatter)"), *r.saScatter)
              << b(Tr::tr("B (from the scatter)"), *r.sbScatter);
    }
    if (r.chi2nu) lines << QStringLiteral("χ²/ν = %1").arg(shortestText(*r.chi2nu)) << QStringLiteral("Q = %1").arg(shortestText(*r.q));
    return lines;
}

QString WhyNoResult(const LineFit::Result& r) {
    switch (r.why) {
        case LineFit::Why::zeroError: return Tr::tr("No result: point %1 has a y error of 0 (its own σy, or S0 for it), so its weight is infinite.").arg(r.zeroAt);
        case LineFit::Why::fewPoints:
            if (r.model == LineFit::Model::origin) return Tr::tr("No result: no point is in the fit; a line through the origin needs one.");
            // A line needs two points, so too few means none or one here; through the origin one
            // is enough, and too few can only mean none.
            return r.n == 0 ? Tr::tr("No result: no point is in the fit; a line needs two.") : Tr::tr("No result: one point; a line needs two.");
        case LineFit::Why::noSpread:
            // Points that all have x = 2 still give a slope through the origin, but no line with a
            // free B; through the origin only x = 0 everywhere fails.
            if (r.model == LineFit::Model::origin) return Tr::tr("No result: every x is 0, so no line through the origin can be fitted.");
            return Tr::tr("No result: all x are equal, so no line can be fitted.");
        case LineFit::Why::noConvergence:
            return Tr::tr("No result: the fit with errors in x and y did not settle on a slope in %1 passes.").arg(r.iterations);
        case LineFit::Why::vertical:
            return Tr::tr("No result: with these errors in x and y the best line is vertical, which has no slope.");
        // A fit with nothing wrong gets an empty text.
        case LineFit::Why::nothing: break;
    }
    return {};
}

}  // namespace ResultText
