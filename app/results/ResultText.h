#pragma once
// A fit's results in words, as the quality panel shows them and Copy Results copies them: A and
// B rounded to their errors (the Particle Data Group's rule), the figures of the fit's quality,
// and why there is no result.

#include <QString>
#include <QStringList>
#include <string_view>

#include "data/fit/FitResult.h"
#include "data/fit/Quantity.h"
#include "data/text/ResultForms.h"
#include "data/text/Units.h"

namespace ResultText {

// Whether the fit is of a formula of one's own, not the line or a law of the Fit menu.
bool IsFormula(const FitResult::Result& fit);
// The fit in words: "common S0", "weighted by σy", "errors in x and y (York)".
QString FitName(const FitResult::Result& fit);
// The units the axes' titles give the fit's parameters: those of A and B of a straight line, none
// for a law fitted in coordinates of its own.
Units::Line UnitsOf(const FitResult::Result& fit, std::string_view xTitle, std::string_view yTitle);
// "name = value ± error", rounded.
QString Rounded(const QString& name, double value, double error);
// The parameters (A and B) rounded to the errors shown with them, with their units, a line each,
// marked when they are the scatter's; as the program shows them, or in another form for
// pasting. Without a fit, why, in a sentence.
QStringList RoundedAB(const FitResult::Result& r, const Units::Line& units = {}, ResultForms::Form form = ResultForms::Form::shown);
// The points fitted of the `total` there are: "18", or "18 of 20" when some are out of the fit.
QString Count(const FitResult::Result& r, std::int64_t total);
// The results as lines of "name = value": A and B rounded to their errors, with their units,
// then N (of the `total` points), S0 (s0) and the figures the fit has.
QStringList Lines(const FitResult::Result& r, double s0, std::int64_t total, const Units::Line& units = {});
// The law's constants rounded to their errors, a line each: "C = 2.51 ± 0.03", "k = −0.231 ±
// 0.002"; none for a law whose constants are A and B.
QStringList LawConstants(const FitResult::Result& r, ResultForms::Form form = ResultForms::Form::shown);
// A law other than the line, a line each: "law = y = C·e^(k·x)", its constants, the points
// it left out and what holding parameters costs; nothing for the line.
QStringList LawLines(const FitResult::Result& r);
// The points a law left out where its coordinates are not defined: "1 point with y ≤ 0 left
// out"; empty for none.
QString Undefined(const FitResult::Result& r);
// Why a fit has no result, in a sentence.
QString WhyNoResult(const FitResult::Result& r);
// The quantities worked out from the fit, a line each: "g = (9.79 ± 0.05) m/s², agrees with 9.81
// within 0.4 σ (p = 0.69)", their units from the axes' titles, marked where their errors are the
// scatter's or the first order is rough; why one has no value. `brief`, as a legend has room
// for them: the value alone.
QStringList Quantities(const std::vector<Quantity::Asked>& asked, const FitResult::Result& r, std::string_view xTitle, std::string_view yTitle,
                       ResultForms::Form form = ResultForms::Form::shown, bool brief = false);

}  // namespace ResultText
