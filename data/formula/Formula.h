#pragma once
// A formula y = f(x) typed as text, parsed once to a program of a few operations that is then
// only evaluated, never run: its value at a point, and its exact derivatives with respect to
// every parameter and to x (forward-mode automatic differentiation, no finite differences).
//
//   numbers        2.5  2.5E3  .5  1e-3
//   operators      + - * / ^ **  (also · × − as typed from a printed formula), unary minus,
//                  parentheses; ^ binds right to left and tighter than a unary minus: -x^2 = -(x^2)
//   functions      exp ln log10 sqrt abs sin cos tan asin acos atan sinh cosh tanh
//   constants      pi, e
//   the variable   x
//   parameters     every other name: A, tau, b1, f0, τ, ω, φ (letters, digits, _, and any letter
//                  beyond ASCII; not starting with a digit)
// A leading "y =" is passed over. A mistake is named with its place, counted in characters from 1.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Formula {

// What is wrong with a text that is no formula.
struct Mistake {
    enum class Code {
        empty,             // the formula is empty
        unexpected,        // `text` at `at` cannot stand there
        missingOperand,    // the formula ends, or an operator follows, where a number, a name or "(" is missing after `at`
        missingClose,      // a ")" is missing after position `at`
        extraClose,        // the ")" at `at` has no "(" before it
        missingOperator,   // `text` at `at` follows a whole term: an operator is missing before it
        unknownFunction,   // `text` is not a function
        functionAlone,     // the function `text` at `at` takes its argument in brackets
        badNumber,         // `text` at `at` is not a number
        tooManyParameters, // more than kMostParameters parameters
    };
    Code code = Code::empty;
    std::int32_t at = 0;  // from 1, in characters
    std::string text;

    // In English: "a ')' is missing after position 6", "unknown function 'sinn'".
    std::string English() const;
    // The same with %1 where `text` goes and %2 where the position goes, for a translation.
    const char* Wording() const;
    // The position a wording names: `at`, or for a missing operand before a text, the text's.
    std::int32_t Position() const;
};

// A formula holds at most this many parameters.
constexpr std::size_t kMostParameters = 16;

// A parsed formula: its parameters in the order they first appear, and its program.
class Parsed {
public:
    const std::vector<std::string>& Parameters() const { return parameters_; }
    // The parameter's index, or -1 for none of that name.
    std::int32_t IndexOf(std::string_view name) const;
    // Whether the formula depends on x at all.
    bool UsesX() const { return usesX_; }
    // The value at x with the parameters' values p (Parameters().size() of them); NaN or an
    // infinity where the formula is not defined there.
    double Value(double x, const double* p) const;
    // The same in extended precision, for residuals far smaller than the values.
    long double PreciseValue(double x, const double* p) const;
    // The value, its derivatives with respect to each parameter (into dp) and to x.
    double Derivatives(double x, const double* p, double* dp, double& dx) const;
    // The value, its derivatives with respect to each parameter (dp) and to x (dx), and the
    // derivatives of f′(x) with respect to each parameter (dxp): what errors in x weigh with.
    double MixedDerivatives(double x, const double* p, double* dp, double& dx, double* dxp) const;
    // Whether the formula is affine in the parameters marked `in` (a bit each): then f = Σ pᵢ·gᵢ(x) + h(x)
    // for those, the g and h of the others.
    bool AffineIn(std::uint32_t in) const;
    // The text it was parsed from.
    const std::string& Text() const { return text_; }

    struct Op {
        enum Kind : std::uint8_t {
            number, variable, parameter,
            neg, add, sub, mul, div, pow, powConst, square,
            exp, ln, log10, sqrt, abs, sin, cos, tan, asin, acos, atan, sinh, cosh, tanh,
        } kind;
        std::int32_t index = 0;  // a parameter's
        double value = 0;        // a number's, or a constant power's
    };

    // The program, in postfix order: what another reading of the formula (its units) runs.
    const std::vector<Op>& Program() const { return ops_; }

private:
    friend std::optional<Parsed> Parse(std::string_view text, Mistake& mistake);
    std::string text_;
    std::vector<std::string> parameters_;
    std::vector<Op> ops_;  // in postfix order
    std::size_t depth_ = 0;  // the most values the program holds at once
    bool usesX_ = false;
};

// The formula `text`, or nullopt with what is wrong in `mistake`.
std::optional<Parsed> Parse(std::string_view text, Mistake& mistake);

// The names of the functions a formula may call, for those who list them.
const std::vector<std::string_view>& FunctionNames();

}  // namespace Formula
