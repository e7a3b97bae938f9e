#pragma once
// The squared errors a fit gives a point: its own, or S0 for a y error it lacks and none for
// an x error it lacks.

#include "data/points/VellData.h"

namespace PointErrors {

inline double Sy(const VellData::Point& q, double s0) { return VellData::Given(q.sy) ? q.sy : s0; }
inline double Sy2(const VellData::Point& q, double s0) { return Sy(q, s0) * Sy(q, s0); }
inline double Sx2(const VellData::Point& q) { return VellData::Given(q.sx) ? q.sx * q.sx : 0; }

// The position of the first point whose y error is 0, or 0 when none is: a walk of its own,
// for when a fit has met one.
std::int32_t FirstZeroSy(const VellData::Data& d, double s0);

}  // namespace PointErrors
