#pragma once
// The points the recovery test types, as texts: awkward doubles among them.

struct TypedPoint {
    const char* x;
    const char* y;
};

inline constexpr TypedPoint kTypedPoints[] = {
    {"0.1", "0.30000000000000004"}, {"1E-300", "-2.5"}, {"123456789.123", "3.3333333333333335"}, {"4.9E-324", "1E308"}};
inline constexpr const char* kTypedS0 = "0.07";
