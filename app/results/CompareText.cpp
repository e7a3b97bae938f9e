/*
 * Words comparisons of fits as translated sentences: two series' slopes and intercepts, a value
 * against its reference, and what held parameters cost. Verdict and Against both hand a difference
 * to apart, which picks the wording from z and adds z and p. OfDocument gathers fits and names
 * from the shared Document and passes them to Lines, which takes the pairs from Compare and writes
 * a Verdict for each.
 */
#include "app/results/CompareText.h"

#include <QCoreApplication>
#include <cmath>

#include "app/document/Document.h"
#include "data/text/NumberText.h"

namespace CompareText {

namespace {

struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Compare)
};

// "p = 0.0014", to two digits; below the 10⁻¹⁶ a double's complement holds, "p < 10⁻¹⁶".
QString chance(double p) {
    if (p < 1e-16) return QStringLiteral("p < 10⁻¹⁶");
    return QStringLiteral("p = ") + QString::fromStdString(NumberText::Significant(p, 2));
}

// z to a tenth of σ, which is all a verdict needs, and p to two digits. Within 2 σ (p above
// about 0.05) the two are said to agree.
QString apart(const Compare::Difference& d, const char* agree, const char* differ, const char* exactly) {
    // An infinite z has no number to print, so this wording stands without z and p.
    if (std::isinf(d.z)) return Tr::tr(exactly);
    const double z = std::fabs(d.z);
    // The unrounded z decides, so 1.97 still agrees although it prints as 2.0. From 100 on the
    // decimal is dropped: 123.4 prints as 123.
    return Tr::tr(z < 2 ? agree : differ).arg(Tr::tr("%1 σ (%2)").arg(z, 0, 'f', z < 100 ? 1 : 0).arg(chance(d.p)));
}

}  // namespace

QString Verdict(const Compare::Pair& pair) {
    // Only when both differences are undefined is there nothing to compare; if just one is, it is
    // worded below as the same.
    if (!pair.slope.Defined() && !pair.intercept.Defined()) return Tr::tr("nothing to compare");
    const QString slopes = pair.slope.Defined() ? apart(pair.slope, QT_TRANSLATE_NOOP("Compare", "slopes agree, %1 apart"), QT_TRANSLATE_NOOP("Compare", "slopes differ by %1"),
                                                        QT_TRANSLATE_NOOP("Compare", "slopes differ, both exact"))
                                                : Tr::tr("slopes the same, both exact");
    const QString intercepts = pair.intercept.Defined()
                                   ? apart(pair.intercept, QT_TRANSLATE_NOOP("Compare", "intercepts agree, %1 apart"), QT_TRANSLATE_NOOP("Compare", "intercepts differ by %1"),
                                           QT_TRANSLATE_NOOP("Compare", "intercepts differ, both exact"))
                                   : Tr::tr("intercepts the same, both exact");
    return slopes + QStringLiteral(", ") + intercepts;
}

QString Against(const Compare::Difference& d, double reference) {
    if (!d.Defined()) return Tr::tr("cannot be set against %1").arg(QString::fromStdString(NumberText::Significant(reference, 15)));
    // The reference goes in last: arg in apart fills the lowest marker, %1, and leaves %2 standing
    // for replace, in the exact wording too.
    return apart(d, QT_TRANSLATE_NOOP("Compare", "agrees with %2 within %1"), QT_TRANSLATE_NOOP("Compare", "differs from %2 by %1"),
                 QT_TRANSLATE_NOOP("Compare", "differs from %2, both exact"))
        .replace(QLatin1String("%2"), QString::fromStdString(NumberText::Significant(reference, 15)));
}

QString Held(const FitResult::Result& fit) {
    if (!fit.ok() || !fit.freed || !fit.freed->p) return {};
    QStringList names;
    for (const FitResult::Parameter& p : fit.parameters)
        if (p.held) names << QString::fromStdString(p.name);
    const double p = *fit.freed->p;
    // As a difference within 2 σ agrees: a rise with p above 0.05 is one the points allow.
    const QString verdict = p >= 0.05 ? (names.size() == 1 ? Tr::tr("the points allow it") : Tr::tr("the points allow them"))
                                      : (names.size() == 1 ? Tr::tr("the points are against it") : Tr::tr("the points are against them"));
    // One arg call takes all four texts, so a % marker inside a parameter's name is not filled by
    // a later one.
    return Tr::tr("holding %1: χ² rises by %2 (%3), %4")
        .arg(names.join(QStringLiteral(", ")), QString::fromStdString(NumberText::Significant(fit.freed->rise, 3)), chance(p), verdict);
}

QStringList Lines(const std::vector<FitResult::Result>& fits, const QStringList& names) {
    QStringList lines;
    // The pair's a and b index fits and names alike, so both lists must run in the same order;
    // value gives an empty name where names is shorter.
    for (const Compare::Pair& pair : Compare::AllPairs(fits))
        lines << names.value(pair.a) + QStringLiteral(" – ") + names.value(pair.b) + QStringLiteral(": ") + Verdict(pair);
    return lines;
}

QStringList OfDocument() {
    const Document& document = Document::The();
    std::vector<FitResult::Result> fits;
    QStringList names;
    for (std::size_t s = 0; s < document.AllSeries().size(); ++s) {
        fits.push_back(document.AllSeries()[s].fit);
        names << document.SeriesName(s);
    }
    return Lines(fits, names);
}

}  // namespace CompareText
