#pragma once
// Two series' lines compared, in words, as the series list and Copy Results show them:
// "slopes differ by 3.1 σ (p = 0.0020), intercepts by 0.2 σ (p = 0.84)".

#include <QString>
#include <QStringList>

#include "data/fit/Compare.h"

namespace CompareText {

// The verdict on one pair.
QString Verdict(const Compare::Pair& pair);
// "U1 – U2: " and the verdict, a line for each pair of the fits, named by `names`.
QStringList Lines(const std::vector<FitResult::Result>& fits, const QStringList& names);
// The lines of the document's series, every two of them; none for a document of one.
QStringList OfDocument();
// A value set against the one it should have: "agrees with 9.81 within 0.4 σ (p = 0.69)",
// "differs from 9.81 by 3.2 σ (p = 0.0014)".
QString Against(const Compare::Difference& d, double reference);
// What holding parameters costs the fit, in words: "holding tau: χ² rises by 0.8 (p = 0.37),
// the points allow it"; empty where nothing is held or it cannot be said.
QString Held(const FitResult::Result& fit);

}  // namespace CompareText
