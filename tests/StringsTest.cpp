// Number text and text conversion: the listed examples, the conversion grammar, and a
// differential test against an exact decimal expansion written independently here.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/Strings.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One way of writing a number: precision counts significant digits, minW is the least width, and a
// negative expW asks for exactly -expW decimals. With expW 0 the decimals follow the digits, or an
// exponent is written.
struct Format { std::int32_t precision, minW, expW; };
// Widths 0 and 1 never pad, since even the shortest text, such as 0.0, has three characters.
constexpr Format kAxis{4, 0, 0}, kResult{16, 1, 0}, kCorrelation{16, 1, -4}, kField{16, 0, 0};

std::string text(double x, Format f) { return Strings::RealToStringForm(x, f.precision, f.minW, f.expW, ' '); }

TEST(RealToStringForm, ListedExamples) {
    struct Case { double x; Format f; const char* expected; };
    // With trailing zeros dropped, 1000 has one digit, too few for its size, and gets an exponent;
    // 1200 has two and is written out. Halves go away from zero, so 12345 at four digits gives
    // 12350.0. What counts is the stored double: 9.9995 is stored slightly below its decimal and
    // gives 9.999, while 0.00005 is stored slightly above and gives 0.0001.
    const Case cases[] = {
        {0, kAxis, "0.0"}, {2.7, kAxis, "2.7"}, {-0.5, kAxis, "-0.5"}, {100, kAxis, "100.0"},
        {1000, kAxis, "1.0E+3"}, {1200, kAxis, "1200.0"}, {2000, kAxis, "2.0E+3"}, {12345, kAxis, "12350.0"},
        {1234567, kAxis, "1.235E+6"}, {3.14159265358979, kAxis, "3.142"}, {0.001234, kAxis, "0.001234"},
        {0.00012, kAxis, "1.2E-4"}, {0.99996, kAxis, "1.0"},
        {0.1, kResult, "0.1"}, {1.0 / 3, kResult, "0.3333333333333333"}, {3.14159265358979, kResult, "3.14159265358979"},
        {1000, kResult, "1.0E+3"}, {1234567, kResult, "1234567.0"}, {0.00012, kResult, "1.2E-4"},
        {0, kCorrelation, "0.0000"}, {1.0 / 3, kCorrelation, "0.3333"}, {-0.5, kCorrelation, "-0.5000"},
        {0.99996, kCorrelation, "1.0000"}, {-0.00006, kCorrelation, "-0.0001"}, {-0.00004, kCorrelation, "0.0000"},
        {0, kField, "0.0"}, {1.0 / 3, kField, "0.3333333333333333"}, {1000, kField, "1.0E+3"}, {2500, kField, "2500.0"},
        {kInf, kField, "inf"}, {-kInf, kAxis, "-inf"}, {kNaN, kResult, "nan"}, {kInf, kCorrelation, "inf"},
        {-0.0, kAxis, "0.0"}, {-0.0, kCorrelation, "0.0000"}, {0.125, Format{2, 0, 0}, "0.13"},
        {2.5, Format{1, 0, 0}, "3.0"}, {-2.5, Format{1, 0, 0}, "-3.0"}, {9.9995, kAxis, "9.999"},
        {5e-324, kResult, "4.940656458412465E-324"}, {std::numeric_limits<double>::max(), kAxis, "1.798E+308"},
        {1e12 + 0.5, kCorrelation, "1000000000000.5000"}, {0.00005, kCorrelation, "0.0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(text(c.x, c.f), c.expected) << c.x << " at precision " << c.f.precision;
}

TEST(RealToStringForm, MinimumWidthPadsOnTheLeft) {
    EXPECT_EQ(Strings::RealToStringForm(2.5, 4, 8, 0, '*'), "*****2.5");
    // A text longer than the minimum width is neither cut nor padded.
    EXPECT_EQ(Strings::RealToStringForm(2.5, 4, 1, 0, '*'), "2.5");
}

// ---- An exact oracle: the full decimal expansion of a double, by big-integer arithmetic ----

// Non-negative integer in base 1e9, least significant limb first.
struct BigInt {
    // Never empty: decimal() reads back() and starts its loop one limb below it.
    std::vector<std::uint32_t> limbs{0};
    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            // A limb below 1e9 times a 32-bit factor, plus the carry, stays under 2^63. For
            // example 999999999 * 5 leaves limb 999999995 and carry 4.
            const std::uint64_t v = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(v % 1000000000);
            carry = v / 1000000000;
        }
        while (carry > 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000));
            carry /= 1000000000;
        }
    }
    // Only the top limb is written without padding. Each lower one must fill nine digits, or limbs
    // {5, 1} would read 15 instead of 1000000005.
    std::string decimal() const {
        std::string s = std::to_string(limbs.back());
        for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
            const std::string part = std::to_string(*it);
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }
};

// |x| = 0.digits... x 10^(point): the exact digits, `point` digits before the decimal point.
struct Exact {
    std::string digits;
    int point = 0;
};

// A double is mantissa * 2^exponent. A negative power of two becomes a decimal one through 2^-k =
// 5^k / 10^k, so the digits come out exactly, with no floating-point arithmetic. 0.5 gives a 5
// with 52 zeros after it and shift 53, hence point 0. The sign bit is ignored, and x must be
// finite.
Exact exactExpansion(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    // Denormals share the lowest exponent and have no implicit leading bit, which the next line
    // adds for the others. 1075 is the bias 1023 plus the 52 fraction bits.
    int exponent = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0) mantissa |= std::uint64_t{1} << 52;
    BigInt n;
    n.limbs = {static_cast<std::uint32_t>(mantissa % 1000000000)};
    for (std::uint64_t rest = mantissa / 1000000000; rest > 0; rest /= 1000000000)
        n.limbs.push_back(static_cast<std::uint32_t>(rest % 1000000000));
    int shift = 0;  // value = n / 10^shift
    for (; exponent > 0; --exponent) n.multiply(2);
    for (; exponent < 0; ++exponent, ++shift) n.multiply(5);
    const std::string s = n.decimal();
    return {s, static_cast<int>(s.size()) - shift};
}

// Rounds the exact digits, keeping the ones left of decimal position `lastKept` (10^lastKept),
// halves away from zero. Returns digits with `point` digits before the decimal point.
Exact roundedAt(Exact v, int lastKept) {
    // For 123.45 (digits 12345, point 3) and lastKept -1, four digits stay.
    const int keep = v.point - lastKept;  // how many of v.digits are kept
    // The first digit stands at least two places below the last kept one, so the value is under
    // half a unit. At keep 0 it can still round up: 0.00006 to four decimals becomes 0.0001.
    if (keep < 0) return {"0", 1};
    if (keep >= static_cast<int>(v.digits.size())) return v;
    // One digit decides, because the expansion is exact and halves go up: 5 or more means at least
    // half a unit.
    const bool up = v.digits[static_cast<std::size_t>(keep)] >= '5';
    v.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry runs left through the nines. If nothing else stops it, a new leading 1 moves
        // the point: 9999 with point 0 becomes 10000 with point 1.
        int i = keep - 1;
        while (i >= 0 && v.digits[static_cast<std::size_t>(i)] == '9') v.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) ++v.digits[static_cast<std::size_t>(i)];
        else { v.digits.insert(v.digits.begin(), '1'); ++v.point; }
    }
    if (v.digits.empty()) return {"0", 1};
    return v;
}

// Digit at decimal position pos of v, '0' outside.
char at(const Exact& v, int pos) {
    const int i = v.point - 1 - pos;
    return i >= 0 && i < static_cast<int>(v.digits.size()) ? v.digits[static_cast<std::size_t>(i)] : '0';
}

// The expected text, built from exact digits alone. minW is left out because the formats used here
// never pad; a format with a larger one would need padding here too.
std::string oracleText(double x, Format f) {
    Exact v = exactExpansion(std::fabs(x));
    const auto first = v.digits.find_first_not_of('0');
    // Only zero has no other digit. Its point comes out at -1073 from the 1074 multiplications, so
    // it is replaced by a plain 0 before the point.
    if (first == std::string::npos) v = {"0", 1};
    else { v.point -= static_cast<int>(first); v.digits.erase(0, first); }
    const bool zero = v.digits == "0";
    const int e0 = zero ? 0 : v.point - 1;
    std::string body;
    if (f.expW < 0) {
        // The precision still limits the digits of a large number. For 1e12 + 0.5 at 16 digits the
        // last kept place is -3, and the fourth decimal is filled with a zero.
        const int lastKept = std::max(f.expW, e0 - f.precision + 1);
        const Exact r = roundedAt(v, lastKept);
        // Taken from the rounded digits, since a carry can raise the exponent: 0.99996 has
        // exponent -1 before rounding and 0 after.
        const int e = r.point - 1;
        for (int pos = std::max(e, 0); pos >= 0; --pos) body += at(r, pos);
        body += '.';
        for (int pos = -1; pos >= f.expW; --pos) body += at(r, pos);
    } else {
        Exact r = zero ? v : roundedAt(v, e0 - f.precision + 1);
        while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();
        const int L = static_cast<int>(r.digits.size());
        const int e = r.digits == "0" ? 0 : r.point - 1;
        // Written out from 0.001 upwards as long as at most two zeros must be filled in before the
        // point. 1200 has L 2 and e 3 and passes; 1000 has L 1 and e 3 and gets an exponent.
        if (e >= -3 && e <= L + 1) {
            for (int pos = std::max(e, 0); pos >= 0; --pos) body += at(r, pos);
            body += '.';
            // Digits right of the point, but at least one: 12.5 needs 3 - 1 - 1 = 1, while 100
            // would need -2 and gets one zero.
            for (int pos = -1; pos >= -std::max(L - e - 1, 1); --pos) body += at(r, pos);
        } else {
            body = std::string(1, r.digits[0]) + "." + (L > 1 ? r.digits.substr(1) : "0") + (e < 0 ? "E-" : "E+") +
                   std::to_string(std::abs(e));
        }
    }
    // The sign depends on the rounded text, so -0.00004 to four decimals is 0.0000 without a
    // minus.
    const bool negative = std::signbit(x) && body.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + body;
}

// All values are non-negative; the test tries each with both signs.
std::vector<double> interestingDoubles(std::mt19937_64& rng) {
    std::vector<double> values;
    for (int i = 0; i < 6000; ++i) {  // every exponent, denormals included
        // Random bits spread the values evenly over the exponents, where evenly spread values
        // would nearly all be huge.
        const double x = std::bit_cast<double>(rng() & 0x7FFFFFFFFFFFFFFFull);
        if (std::isfinite(x)) values.push_back(x);
    }
    for (int p = -320; p <= 308; ++p) {  // powers of ten and their neighbours
        const double x = std::pow(10.0, p);
        values.insert(values.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, kInf)});
    }
    for (int i = 1; i < 4000; ++i) {  // exact ties: halves, eighths, integers ending in 5
        values.push_back(i / 8.0);
        values.push_back(i * 5.0);
        values.push_back(i + 0.5);
    }
    for (int i = 0; i < 4000; ++i) {  // short decimals, just below and above rounding boundaries
        const double x = static_cast<double>(rng() % 100000) * std::pow(10.0, static_cast<int>(rng() % 40) - 20);
        values.insert(values.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, kInf)});
    }
    for (double x : {0.99996, 9.9995, 0.99995, 0.00005, 0.00015, 99999999999.99995, 1e11})
        values.insert(values.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, kInf)});
    return values;
}

TEST(RealToStringForm, AgreesWithTheExactExpansion) {
    // The values differ from run to run, so the trace gives the seed needed to repeat a failure.
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 rng(seed);
    std::size_t compared = 0;
    for (double magnitude : interestingDoubles(rng)) {
        for (double x : {magnitude, -magnitude}) {
            for (Format f : {kAxis, kResult, kCorrelation, kField}) {
                const std::string got = text(x, f);
                ASSERT_EQ(got, oracleText(x, f)) << std::hexfloat << x << " precision " << f.precision << " expW " << f.expW;
                // The longest texts possible: -1.0000 has 7 characters, -1.235E-308 has 11, and
                // with 16 digits the same form has 23. The fixed form of the largest double needs
                // 309 digits before the point, well within 400.
                const std::size_t bound = f.expW < 0 ? (std::fabs(x) <= 1 ? 7 : 400) : f.precision == 4 ? 11 : 23;
                ASSERT_LE(got.size(), bound) << got;
                ++compared;
            }
        }
    }
    RecordProperty("compared", std::to_string(compared));
    std::cout << "compared " << compared << " texts with the exact expansion\n";
}

// ---- Conversion of typed text ----

TEST(StringToReal, Grammar) {
    struct Case { const char* text; bool converts; double value; };
    // The exponent letter is a capital E or D. Blanks may lead but not follow. Too large a number
    // is refused, while one too small to store becomes 0.
    const Case cases[] = {
        {"2.5E3", true, 2500}, {"2.5D3", true, 2500}, {"  -7", true, -7}, {"+.5", true, 0.5}, {"1.", true, 1},
        {"0.1", true, 0.1}, {"1E-400", true, 0}, {"-2.5E-3", true, -0.0025}, {"1.7976931348623157E308", true, 1.7976931348623157e308},
        {"007", true, 7}, {"4.9E-324", true, 5e-324},
        {"2.5e3", false, 0}, {"2.5 ", false, 0}, {"1E999", false, 0}, {"-1E999", false, 0}, {"1e", false, 0},
        {"1E", false, 0}, {"1E+", false, 0}, {".", false, 0}, {"inf", false, 0}, {"nan", false, 0}, {"0x10", false, 0},
        {"", false, 0}, {"-", false, 0}, {"+", false, 0}, {"1..2", false, 0}, {"--1", false, 0}, {"1,5", false, 0},
        {"\t1", false, 0}, {"1E5.5", false, 0}, {"E5", false, 0},
    };
    for (const auto& c : cases) {
        // A value no case expects, which shows that a refused text leaves the variable untouched.
        double x = -123;
        EXPECT_EQ(Strings::StringToReal(c.text, x), c.converts) << '"' << c.text << '"';
        EXPECT_EQ(x, c.converts ? c.value : -123) << '"' << c.text << '"';
    }
}

TEST(StringToReal, IsCorrectlyRounded) {
    // Halfway between 1 and its successor, and just above: the standard's exact conversion.
    double x = 0;
    // The first text is exactly 1 + 2^-53, a tie that goes to the even neighbour 1.0. One more in
    // the last digit breaks the tie upwards.
    ASSERT_TRUE(Strings::StringToReal("1.00000000000000011102230246251565404236316680908203125", x));
    EXPECT_EQ(x, 1.0);
    ASSERT_TRUE(Strings::StringToReal("1.00000000000000011102230246251565404236316680908203126", x));
    EXPECT_EQ(x, std::nextafter(1.0, 2.0));
}

TEST(StringToInt, Grammar) {
    struct Case { const char* text; bool converts; std::int32_t value; };
    // Both ends of the 32-bit range convert and the next number beyond each is refused, as is a
    // whole number written as 1.0 or 1E3.
    const Case cases[] = {
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1}, {"  -7", true, -7}, {"+3", true, 3},
        {"0", true, 0}, {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999", false, 0},
        {"1.0", false, 0}, {"1E3", false, 0}, {"", false, 0}, {"-", false, 0}, {"7 ", false, 0}, {"0x10", false, 0},
    };
    for (const auto& c : cases) {
        std::int32_t x = -123;
        EXPECT_EQ(Strings::StringToInt(c.text, x), c.converts) << '"' << c.text << '"';
        EXPECT_EQ(x, c.converts ? c.value : -123) << '"' << c.text << '"';
    }
}

}  // namespace

TEST(ShortestText, ListedExamples) {
    const std::pair<double, const char*> cases[] = {
        {9.21, "9.21"}, {0.009, "0.009"}, {3, "3.0"}, {-0.0, "0.0"}, {1e-7, "1.0E-7"}, {2.5e20, "2.5E+20"},
        {-1.5e-300, "-1.5E-300"}, {0.1 + 0.2, "0.30000000000000004"}, {std::numeric_limits<double>::infinity(), "inf"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Strings::ShortestText(value), text) << text;
}

// Whatever the double, its shortest text reads back to it through the program's own grammar.
TEST(ShortestText, ReadsBackBitForBit) {
    // A fixed seed, so each run checks the same doubles.
    std::mt19937_64 random(41);
    for (int i = 0; i < 100000; ++i) {
        const double x = std::bit_cast<double>(random());
        if (!std::isfinite(x)) continue;
        double back = 0;
        ASSERT_TRUE(Strings::StringToReal(Strings::ShortestText(x), back)) << Strings::ShortestText(x);
        // Compared as bits because == takes -0.0 for 0.0. Negative zero is written without its
        // sign and so must come back as positive zero.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(x == 0 ? 0.0 : x)) << Strings::ShortestText(x);
    }
}

// A decimal comma reads as the point where the text has none; the grammar holds otherwise.
TEST(TypedToReal, ReadsADecimalComma) {
    const std::pair<const char*, double> accepted[] = {{"5,6", 5.6}, {"-0,25", -0.25}, {"2,5E3", 2500}, {"7", 7}, {"1.5", 1.5}};
    for (const auto& [text, value] : accepted) {
        double x = 0;
        EXPECT_TRUE(Strings::TypedToReal(text, x)) << text;
        EXPECT_EQ(x, value) << text;
    }
    // Refused are a second comma, a comma beside a point, a small e, a comma without digits and a
    // blank inside; the variable keeps its 42.
    for (const char* text : {"1,2,3", "1.5,6", "2,5e3", ",", "1,,5", "5, 6"}) {
        double x = 42;
        EXPECT_FALSE(Strings::TypedToReal(text, x)) << text;
        EXPECT_EQ(x, 42) << text;
    }
}
