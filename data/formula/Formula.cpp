/*
 * Turns the text of a formula into a postfix program and runs that program for values and
 * derivatives. A recursive-descent parser builds a tree and notes the first mistake; constant
 * parts of the tree are then folded to numbers, and the tree is laid out as a list of operations
 * together with the stack depth they need. The evaluating methods walk that list with a stack of
 * their own and leave the parsed formula unchanged. Since value, derivatives and the affine test
 * each walk the same list, a new kind of operation has to be considered in every one of those
 * walks.
 */
#include "data/formula/Formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <utility>

// The mistakes' wordings are marked for the translation tool, which reads them here for the
// windows; the data layer itself takes them as they are.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace Formula {

namespace {

using Op = Parsed::Op;

struct FunctionName {
    std::string_view name;
    Op::Kind kind;
};
// A function added here also needs its cases in apply, slope and curvature: their defaults give
// the argument itself, 1 and 0, without any complaint.
constexpr FunctionName kFunctions[] = {
    {"exp", Op::exp},   {"ln", Op::ln},     {"log10", Op::log10}, {"sqrt", Op::sqrt}, {"abs", Op::abs},   {"sin", Op::sin},   {"cos", Op::cos},
    {"tan", Op::tan},   {"asin", Op::asin}, {"acos", Op::acos},   {"atan", Op::atan}, {"sinh", Op::sinh}, {"cosh", Op::cosh}, {"tanh", Op::tanh},
};

// A node of the parsed tree, before it is laid out as a program.
struct Node {
    Op op{Op::number};
    std::unique_ptr<Node> left, right;  // the operands; a function's or a unary minus's is `left`
    // True when no x and no parameter stands anywhere below this node; a leaf that is a number has
    // no operands and so counts as constant.
    bool Constant() const {
        if (op.kind == Op::variable || op.kind == Op::parameter) return false;
        return (!left || left->Constant()) && (!right || right->Constant());
    }
};

// Operators as the text has them, also as a printed formula writes them (UTF-8).
struct Symbol {
    std::string_view text;
    char as;
};
// Operator tries these before the single characters, so that "**" is read as one power and not as
// two multiplications.
constexpr Symbol kSymbols[] = {{"**", '^'}, {"\xC2\xB7", '*'}, {"\xC3\x97", '*'}, {"\xE2\x88\x92", '-'}, {"\xE2\x8B\x85", '*'}};

// Every byte from 0x80 up counts as a letter, which lets names hold UTF-8 letters such as Greek
// ones. The argument is unsigned because isalpha is undefined for negative values.
bool nameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool nameChar(unsigned char c) { return nameStart(c) || std::isdigit(c); }
// Whether a name goes on at `at`: a letter, digit or _, or a letter beyond ASCII that is not an
// operator a printed formula writes (·, ×, −).
bool namePart(std::string_view text, std::size_t at, bool first = false) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) return first ? nameStart(c) : nameChar(c);
    // A multi-byte operator ends a name at its first byte, so "a·b" is two names with a product
    // between them and not one long name.
    for (const Symbol& s : kSymbols)
        if (s.text.size() > 1 && text.substr(at, s.text.size()) == s.text) return false;
    return true;
}

// One method per rank, the loosest first: Sum calls Product, then Unary, Power and Primary, and
// Primary returns to Sum for brackets and arguments. A null node means that a mistake has been
// noted, and each caller passes it straight up.
class Parser {
public:
    Parser(std::string_view text, Mistake& mistake) : text_(text), mistake_(mistake) {}

    // Parses the whole text and fills `parameters` in the order in which the names first appear;
    // that order is the one the derivatives and the caller's values follow.
    std::unique_ptr<Node> Whole(std::vector<std::string>& parameters) {
        parameters_ = &parameters;
        Skip();
        // "y = f(x)": the left side is passed over.
        if (at_ < text_.size() && text_[at_] == 'y') {
            // The cursor moves only once the '=' is found: "y = a*x" goes on after the sign, while
            // in "y*x" the y stays and becomes a parameter.
            std::size_t after = at_ + 1;
            while (after < text_.size() && text_[after] == ' ') ++after;
            if (after < text_.size() && text_[after] == '=') at_ = after + 1;
        }
        Skip();
        if (at_ >= text_.size()) return Fail(Mistake::Code::empty, 0, {});
        std::unique_ptr<Node> whole = Sum();
        if (!whole) return nullptr;
        // Sum stops at the first thing that cannot continue the expression, so anything left over
        // is a mistake. "2x" stops at the x and reports a missing operator at position 2, as there
        // is no implied multiplication.
        if (at_ < text_.size()) {
            if (text_[at_] == ')') return Fail(Mistake::Code::extraClose, Position(at_), ")");
            return Fail(Mistake::Code::missingOperator, Position(at_), Token());
        }
        return whole;
    }

private:
    std::unique_ptr<Node> Fail(Mistake::Code code, std::int32_t at, std::string text) {
        // Only the first mistake is kept, since it lies nearest to the cause. The null result lets
        // a caller of any rank return this call directly.
        if (!failed_) mistake_ = {code, at, std::move(text)};
        failed_ = true;
        return nullptr;
    }
    // The position, in characters from 1, of the byte at `byte`.
    std::int32_t Position(std::size_t byte) const {
        std::int32_t characters = 0;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a position
        // is in characters even after letters beyond ASCII.
        for (std::size_t i = 0; i < byte && i < text_.size(); ++i)
            if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) ++characters;
        return characters + 1;
    }
    // The position of the last character before `byte`.
    std::int32_t Before(std::size_t byte) const { return Position(byte) - 1; }
    void Skip() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    // The character at the cursor as an operator, or 0; `length` the bytes it takes.
    char Operator(std::size_t& length) const {
        // The cursor stays where it is; the caller adds `length` once it accepts the operator.
        // Blanks are not passed over here either, so Skip has to come first.
        for (const Symbol& s : kSymbols)
            if (text_.substr(at_, s.text.size()) == s.text) return length = s.text.size(), s.as;
        if (at_ < text_.size() && std::string_view("+-*/^").find(text_[at_]) != std::string_view::npos) return length = 1, text_[at_];
        return length = 0, 0;
    }
    // The token at the cursor, for a message: a name or number whole, else one character.
    std::string Token() const {
        // A character that is no part of a name is taken with its continuation bytes, so that a
        // message never holds half a UTF-8 character.
        std::size_t end = at_;
        if (end < text_.size() && namePart(text_, end))
            while (end < text_.size() && namePart(text_, end)) ++end;
        else
            do ++end;
            while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80);
        return std::string(text_.substr(at_, end - at_));
    }

    static std::unique_ptr<Node> Make(Op::Kind kind, std::unique_ptr<Node> left, std::unique_ptr<Node> right = nullptr) {
        auto node = std::make_unique<Node>();
        node->op.kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    // Terms joined by two operators of one rank, left to right: + and − of products, * and / of
    // unary terms.
    std::unique_ptr<Node> Joined(std::unique_ptr<Node> (Parser::*term)(), char one, Op::Kind oneKind, char other, Op::Kind otherKind) {
        std::unique_ptr<Node> left = (this->*term)();
        // The tree so far becomes the left operand of each new node, which makes equal ranks group
        // from the left: 8-3-2 is (8-3)-2 = 3.
        for (;;) {
            if (!left) return nullptr;
            Skip();
            std::size_t length = 0;
            const char op = Operator(length);
            if (op != one && op != other) return left;
            at_ += length;
            std::unique_ptr<Node> right = (this->*term)();
            if (!right) return nullptr;
            left = Make(op == one ? oneKind : otherKind, std::move(left), std::move(right));
        }
    }
    std::unique_ptr<Node> Sum() { return Joined(&Parser::Product, '+', Op::add, '-', Op::sub); }
    std::unique_ptr<Node> Product() { return Joined(&Parser::Unary, '*', Op::mul, '/', Op::div); }
    // A sign binds more loosely than a power, so -x^2 is -(x^2), which is -9 at x = 3. As the
    // operands of Product come from here, "a*-b" needs no brackets. A plus leaves no node behind.
    std::unique_ptr<Node> Unary() {
        Skip();
        std::size_t length = 0;
        const char op = Operator(length);
        if (op == '-' || op == '+') {
            at_ += length;
            std::unique_ptr<Node> operand = Unary();
            if (!operand) return nullptr;
            return op == '-' ? Make(Op::neg, std::move(operand)) : std::move(operand);
        }
        return Power();
    }
    std::unique_ptr<Node> Power() {
        std::unique_ptr<Node> base = Primary();
        if (!base) return nullptr;
        Skip();
        std::size_t length = 0;
        if (Operator(length) != '^') return base;
        at_ += length;
        // The exponent is read by Unary, which comes back to Power: this allows "x^-2" and groups
        // powers from the right, so 2^3^2 is 2^9 = 512.
        std::unique_ptr<Node> exponent = Unary();
        if (!exponent) return nullptr;
        return Make(Op::pow, std::move(base), std::move(exponent));
    }
    std::unique_ptr<Node> Primary() {
        Skip();
        // The text ended where an operand was due. The position is that of the last character:
        // "a+" reports 2, with no token to show.
        if (at_ >= text_.size()) return Fail(Mistake::Code::missingOperand, Before(at_), {});
        const unsigned char c = static_cast<unsigned char>(text_[at_]);
        if (c == '(') {
            const std::size_t open = at_++;
            std::unique_ptr<Node> inside = Sum();
            if (!inside) return nullptr;
            Skip();
            if (at_ >= text_.size() || text_[at_] != ')') {
                (void)open;
                // At the end of the text the position is that of the last character, so "(a+b"
                // reports 4.
                return Fail(Mistake::Code::missingClose, Before(at_ < text_.size() ? at_ + 1 : at_), {});
            }
            ++at_;
            return inside;
        }
        // A point starts a number only when a digit follows, so ".5" is a number while a lone "."
        // falls through to the unexpected character.
        if (std::isdigit(c) || (c == '.' && at_ + 1 < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_ + 1])))) return Number();
        if (namePart(text_, at_, true)) return Name();
        std::size_t length = 0;
        // An operator or a closing bracket here means that the operand before it is missing. The
        // position noted is the one before the token; Mistake::Position adds the one back.
        if (c == ')' || Operator(length) != 0) return Fail(Mistake::Code::missingOperand, Before(at_), Token());
        return Fail(Mistake::Code::unexpected, Position(at_), Token());
    }
    std::unique_ptr<Node> Number() {
        // Digits and points are gathered without counting the points: "1.2.3" is taken whole, so
        // that the message can show all of it.
        const std::size_t start = at_;
        while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) ++at_;
        // An exponent: e or E, a sign perhaps, and digits; an "e" without digits is the constant e
        // after a number, which wants an operator.
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            std::size_t digits = at_ + 1;
            if (digits < text_.size() && (text_[digits] == '+' || text_[digits] == '-')) ++digits;
            // The cursor moves past the e only when digits follow: "2e-3" is one number, but in
            // "2e-x" it stays at the e, which Whole then reports as lacking an operator.
            if (digits < text_.size() && std::isdigit(static_cast<unsigned char>(text_[digits]))) {
                at_ = digits;
                while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
            }
        }
        const std::string_view number = text_.substr(start, at_ - start);
        double value = 0;
        // from_chars ignores the locale, so the decimal sign is a point everywhere. It stops at a
        // second point, which the test of `end` catches, and it reports a number too large for a
        // double, such as 1e999, as an error.
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value))
            return Fail(Mistake::Code::badNumber, Position(start), std::string(number));
        auto node = Make(Op::number, nullptr);
        node->op.value = value;
        return node;
    }
    std::unique_ptr<Node> Name() {
        const std::size_t start = at_;
        while (at_ < text_.size() && namePart(text_, at_)) ++at_;
        const std::string name(text_.substr(start, at_ - start));
        Skip();
        // Blanks were passed over first, so "sin (x)" is a call as well.
        const bool call = at_ < text_.size() && text_[at_] == '(';
        const auto function = std::find_if(std::begin(kFunctions), std::end(kFunctions), [&](const FunctionName& f) { return f.name == name; });
        if (call) {
            // A name before a bracket is always taken as a call: "a(x+1)" is an unknown function,
            // not a product.
            if (function == std::end(kFunctions)) return Fail(Mistake::Code::unknownFunction, Position(start), name);
            ++at_;
            std::unique_ptr<Node> argument = Sum();
            if (!argument) return nullptr;
            Skip();
            if (at_ >= text_.size() || text_[at_] != ')') return Fail(Mistake::Code::missingClose, Before(at_ < text_.size() ? at_ + 1 : at_), {});
            ++at_;
            return Make(function->kind, std::move(argument));
        }
        if (function != std::end(kFunctions)) return Fail(Mistake::Code::functionAlone, Position(start), name);
        // x, pi and e are settled before the parameters are searched, and function names before
        // them, so none of these can become a parameter.
        if (name == "x") return Make(Op::variable, nullptr);
        if (name == "pi" || name == "e") {
            auto node = Make(Op::number, nullptr);
            node->op.value = name == "pi" ? std::numbers::pi : std::numbers::e;
            return node;
        }
        auto known = std::find(parameters_->begin(), parameters_->end(), name);
        // A repeated name gets the index it already has: in "a*x + b + a" both a are 0 and b is 1.
        // The limit applies only to a new name.
        if (known == parameters_->end()) {
            if (parameters_->size() == kMostParameters) return Fail(Mistake::Code::tooManyParameters, Position(start), name);
            known = parameters_->insert(parameters_->end(), name);
        }
        auto node = Make(Op::parameter, nullptr);
        node->op.index = static_cast<std::int32_t>(known - parameters_->begin());
        return node;
    }

    std::string_view text_;
    Mistake& mistake_;
    std::size_t at_ = 0;
    bool failed_ = false;
    // Belongs to the caller of Whole, which sets it before any name is read.
    std::vector<std::string>* parameters_ = nullptr;
};

// Declared ahead so that fold computes constant functions with the same code the evaluation uses.
template <class T>
T apply(Op::Kind kind, T a);

// Parts of the tree without x or a parameter become the numbers they are: "x^-2" and "x^(1/3)"
// are then powers by a constant, whose derivatives stand also for a base below 0.
void fold(Node& node) {
    // Operands go first, so constants collapse from the leaves upward: in "x^(1/3)" the quotient
    // becomes a number before the power is looked at. Grouping matters: "2*3*x" becomes 6*x, but
    // "x*2*3" is (x*2)*3 and has no node whose operands are both numbers.
    if (node.left) fold(*node.left);
    if (node.right) fold(*node.right);
    // Leaves have no left operand and stay as they are; so does any node with an operand that is
    // not yet a number.
    if (!node.left || node.left->op.kind != Op::number || (node.right && node.right->op.kind != Op::number)) return;
    const double a = node.left->op.value, b = node.right ? node.right->op.value : 0;
    double v = 0;
    switch (node.op.kind) {
        case Op::add: v = a + b; break;
        case Op::sub: v = a - b; break;
        case Op::mul: v = a * b; break;
        case Op::div: v = a / b; break;
        case Op::pow: v = std::pow(a, b); break;
        default: v = apply(node.op.kind, a); break;
    }
    // The operands' values were copied out above, so the children can be released now. A node
    // without children is a leaf to layOut.
    node.op = {Op::number, 0, v};
    node.left.reset();
    node.right.reset();
}

// The tree laid out in postfix order; a constant power keeps its exponent in the operation.
void layOut(const Node& node, std::vector<Op>& ops, std::size_t& depth, std::size_t& deepest) {
    // After fold a constant exponent is a single number. It goes into the operation and never onto
    // the stack, so only the base counts towards the depth. An exponent of exactly 2 becomes a
    // plain multiplication.
    if (node.op.kind == Op::pow && node.right->Constant() && node.right->op.kind == Op::number) {
        layOut(*node.left, ops, depth, deepest);
        Op op = node.op;
        op.kind = node.right->op.value == 2 ? Op::square : Op::powConst;
        op.value = node.right->op.value;
        ops.push_back(op);
        return;
    }
    if (node.left) layOut(*node.left, ops, depth, deepest);
    if (node.right) layOut(*node.right, ops, depth, deepest);
    // Only a leaf pushes a value, an operator with two operands takes one away, and a function
    // leaves the depth as it is. For "a + b*x" the depth runs 1, 2, 3, then 2 and 1, so `deepest`
    // is 3; the evaluations size their stacks by it and do not check again.
    if (!node.left) deepest = std::max(deepest, ++depth);
    else if (node.right) --depth;
    ops.push_back(node.op);
}

}  // namespace

// Parses, folds and lays out, in that order, because layOut relies on exponents already being
// folded. `mistake` is written only when the result is none.
std::optional<Parsed> Parse(std::string_view text, Mistake& mistake) {
    Parsed parsed;
    Parser parser(text, mistake);
    std::unique_ptr<Node> tree = parser.Whole(parsed.parameters_);
    if (!tree) return std::nullopt;
    parsed.text_ = std::string(text);
    fold(*tree);
    std::size_t depth = 0;
    layOut(*tree, parsed.ops_, depth, parsed.depth_);
    // x is never folded away, so "0*x" still counts as using x.
    parsed.usesX_ = std::any_of(parsed.ops_.begin(), parsed.ops_.end(), [](const Op& op) { return op.kind == Op::variable; });
    return parsed;
}

// The index is also the place of the parameter in the `p` and `dp` arrays and its bit in AffineIn.
// Names that are no parameter, x, pi and e among them, give -1.
std::int32_t Parsed::IndexOf(std::string_view name) const {
    const auto found = std::find(parameters_.begin(), parameters_.end(), name);
    return found == parameters_.end() ? -1 : static_cast<std::int32_t>(found - parameters_.begin());
}

namespace {

// An argument outside a function's domain is no mistake but gives what the library returns: ln(-1)
// is NaN, and that NaN carries through to the result.
template <class T>
T apply(Op::Kind kind, T a) {
    switch (kind) {
        case Op::neg: return -a;
        case Op::exp: return std::exp(a);
        case Op::ln: return std::log(a);
        case Op::log10: return std::log10(a);
        case Op::sqrt: return std::sqrt(a);
        case Op::abs: return std::fabs(a);
        case Op::sin: return std::sin(a);
        case Op::cos: return std::cos(a);
        case Op::tan: return std::tan(a);
        case Op::asin: return std::asin(a);
        case Op::acos: return std::acos(a);
        case Op::atan: return std::atan(a);
        case Op::sinh: return std::sinh(a);
        case Op::cosh: return std::cosh(a);
        case Op::tanh: return std::tanh(a);
        default: return a;
    }
}

// The program's value at x, in the precision T.
template <class T>
T evaluate(const std::vector<Op>& ops, std::size_t depth, T x, const double* p) {
    // Up to 64 values fit in the local array, so usual formulas are evaluated without an
    // allocation; deeper ones take one from the heap.
    T stack[64];
    std::unique_ptr<T[]> more;
    T* s = depth <= 64 ? stack : (more = std::make_unique<T[]>(depth)).get();
    std::size_t top = 0;
    for (const Op& op : ops) {
        switch (op.kind) {
            case Op::number: s[top++] = static_cast<T>(op.value); break;
            case Op::variable: s[top++] = x; break;
            // `p` must hold a value for each parameter, in the order of their indices. For "a +
            // b*x" with p = {1, 2} and x = 3 the stack goes 1; 1 2; 1 2 3; 1 6; 7.
            case Op::parameter: s[top++] = p[op.index]; break;
            // `top` drops first, after which s[top] is the right operand and s[top - 1] the left
            // one, where the result goes. Subtraction, division and power depend on this order.
            case Op::add: --top, s[top - 1] += s[top]; break;
            case Op::sub: --top, s[top - 1] -= s[top]; break;
            case Op::mul: --top, s[top - 1] *= s[top]; break;
            case Op::div: --top, s[top - 1] /= s[top]; break;
            case Op::pow: --top, s[top - 1] = std::pow(s[top - 1], s[top]); break;
            case Op::powConst: s[top - 1] = std::pow(s[top - 1], static_cast<T>(op.value)); break;
            case Op::square: s[top - 1] *= s[top - 1]; break;
            default: s[top - 1] = apply(op.kind, s[top - 1]); break;
        }
    }
    // A parsed program leaves one value.
    return top == 1 ? s[0] : std::numeric_limits<T>::quiet_NaN();
}

// The derivative of a function of one argument at a, given its value v there.
double slope(Op::Kind kind, double a, double v) {
    // Where the derivative can be written with the value itself, v saves a second call: sqrt at a
    // = 4 has v = 2 and the slope 0.5/2 = 0.25.
    switch (kind) {
        case Op::neg: return -1;
        case Op::exp: return v;
        case Op::ln: return 1 / a;
        case Op::log10: return 1 / (a * std::numbers::ln10);
        case Op::sqrt: return 0.5 / v;
        // abs has no derivative at 0; 0 is used there.
        case Op::abs: return a > 0 ? 1 : a < 0 ? -1 : 0;
        case Op::sin: return std::cos(a);
        case Op::cos: return -std::sin(a);
        case Op::tan: return 1 + v * v;
        case Op::asin: return 1 / std::sqrt(1 - a * a);
        case Op::acos: return -1 / std::sqrt(1 - a * a);
        case Op::atan: return 1 / (1 + a * a);
        case Op::sinh: return std::cosh(a);
        case Op::cosh: return std::sinh(a);
        case Op::tanh: return 1 - v * v;
        default: return 1;
    }
}

// The second derivative of a function of one argument at a, given its value v there.
double curvature(Op::Kind kind, double a, double v) {
    // Again v stands in where it can: for sqrt at a = 4, v = 2 gives -0.25/8 = -1/32, the same as
    // -a^(-3/2)/4.
    switch (kind) {
        case Op::exp: return v;
        case Op::ln: return -1 / (a * a);
        case Op::log10: return -1 / (a * a * std::numbers::ln10);
        case Op::sqrt: return -0.25 / (v * v * v);
        case Op::sin: return -v;
        case Op::cos: return -v;
        case Op::tan: return 2 * v * (1 + v * v);
        case Op::asin: return a / std::pow(1 - a * a, 1.5);
        case Op::acos: return -a / std::pow(1 - a * a, 1.5);
        case Op::atan: return -2 * a / ((1 + a * a) * (1 + a * a));
        case Op::sinh:
        case Op::cosh: return v;
        case Op::tanh: return -2 * v * (1 - v * v);
        default: return 0;  // neg, abs
    }
}

}  // namespace

double Parsed::Value(double x, const double* p) const { return evaluate<double>(ops_, depth_, x, p); }

// The same program with the intermediate values in long double; x, the parameters and the folded
// constants are still doubles. How much precision this adds depends on the platform.
long double Parsed::PreciseValue(double x, const double* p) const { return evaluate<long double>(ops_, depth_, x, p); }

// Carries the derivatives along with the value in one walk, by the chain rule at each operation,
// so they are exact but for rounding and need no step size. `dp` must have room for every
// parameter.
double Parsed::Derivatives(double x, const double* p, double* dp, double& dx) const {
    // Each value on the stack with its gradient: its derivatives by the parameters, then by x.
    const std::size_t n = parameters_.size() + 1;
    // The parser allows at most 16 parameters, so a row holds at most 17 numbers and 32 rows need
    // 544. That is why only the depth has to be tested before using the local arrays.
    constexpr std::size_t kRoom = 32 * (kMostParameters + 1);
    double valueStack[32], gradientStack[kRoom];
    std::unique_ptr<double[]> moreValues, moreGradients;
    double* v = valueStack;
    double* g = gradientStack;
    if (depth_ > 32) {
        moreValues = std::make_unique<double[]>(depth_);
        moreGradients = std::make_unique<double[]>(depth_ * n);
        v = moreValues.get();
        g = moreGradients.get();
    }
    std::size_t top = 0;
    // Row i belongs to value i on the stack; the derivative by x is the last number of the row.
    auto grad = [&](std::size_t i) { return g + i * n; };
    for (const Op& op : ops_) {
        switch (op.kind) {
            case Op::number:
            case Op::variable:
            case Op::parameter: {
                double* d = grad(top);
                // The row may still hold the derivatives of a value popped earlier, so it is
                // cleared before its single 1 is set.
                std::fill(d, d + n, 0.0);
                if (op.kind == Op::number) v[top] = op.value;
                else if (op.kind == Op::variable) v[top] = x, d[n - 1] = 1;
                else v[top] = p[op.index], d[op.index] = 1;
                ++top;
                break;
            }
            case Op::add:
            case Op::sub: {
                --top;
                double *a = grad(top - 1), *b = grad(top);
                const double sign = op.kind == Op::add ? 1 : -1;
                v[top - 1] += sign * v[top];
                for (std::size_t k = 0; k < n; ++k) a[k] += sign * b[k];
                break;
            }
            case Op::mul: {
                --top;
                double *a = grad(top - 1), *b = grad(top);
                const double u = v[top - 1], w = v[top];
                for (std::size_t k = 0; k < n; ++k) a[k] = a[k] * w + u * b[k];
                v[top - 1] = u * w;
                break;
            }
            case Op::div: {
                --top;
                double *a = grad(top - 1), *b = grad(top);
                const double u = v[top - 1], w = v[top], q = u / w;
                // From u = q·w follows q' = (u' - q·w')/w. With u = 6, w = 3 and both derivatives
                // 1, q is 2 and q' is (1 - 2)/3 = -1/3.
                for (std::size_t k = 0; k < n; ++k) a[k] = (a[k] - q * b[k]) / w;
                v[top - 1] = q;
                break;
            }
            case Op::pow: {
                --top;
                double *a = grad(top - 1), *b = grad(top);
                const double u = v[top - 1], w = v[top], r = std::pow(u, w);
                // d(u^w) = u^w·(w'·ln u + w·u'/u)
                const double lnU = std::log(u);
                // A term whose derivative is 0 is left out, because ln u is NaN for a base below 0
                // and 0·NaN would spoil the sum. For x^n at x = -2, n = 3 the derivative by x is
                // -8·(3/-2) = 12, while the one by n is NaN.
                for (std::size_t k = 0; k < n; ++k) a[k] = r * ((b[k] != 0 ? b[k] * lnU : 0) + (a[k] != 0 ? w * a[k] / u : 0));
                v[top - 1] = r;
                break;
            }
            case Op::powConst:
            case Op::square: {
                double* a = grad(top - 1);
                const double u = v[top - 1];
                const double c = op.kind == Op::square ? 2 : op.value;
                // With a constant exponent neither a logarithm nor a division by the base is
                // needed: x^3 has the derivative 0 at x = 0 and 12 at x = -2.
                const double d = op.kind == Op::square ? 2 * u : c * std::pow(u, c - 1);
                for (std::size_t k = 0; k < n; ++k) a[k] *= d;
                v[top - 1] = op.kind == Op::square ? u * u : std::pow(u, c);
                break;
            }
            default: {
                double* a = grad(top - 1);
                // The row is scaled by the function's own slope; the unary minus comes this way
                // too, with the slope -1.
                const double u = v[top - 1], r = apply(op.kind, u), d = slope(op.kind, u, r);
                for (std::size_t k = 0; k < n; ++k) a[k] *= d;
                v[top - 1] = r;
                break;
            }
        }
    }
    // The program leaves one value, so its derivatives are in row 0.
    std::copy(g, g + n - 1, dp);
    dx = g[n - 1];
    return v[0];
}

// dxp[k] is the derivative by x of dp[k]. For a*x^2 at a = 3, x = 2 the value is 12, dx is 12, dp
// is 4 and dxp is 2x = 4.
double Parsed::MixedDerivatives(double x, const double* p, double* dp, double& dx, double* dxp) const {
    // Each value with its derivative by x, and for each parameter its derivative by it and the
    // derivative of that by x: four numbers, the last two of them a parameter each.
    const std::size_t n = parameters_.size();
    struct Entry {
        double v, vx;
    };
    std::vector<Entry> e(depth_);
    // One row of n numbers for each place on the stack, in both arrays; without parameters they
    // are empty and the loops over k do nothing.
    std::vector<double> vp(depth_ * n), vxp(depth_ * n);
    std::size_t top = 0;
    for (const Op& op : ops_) {
        switch (op.kind) {
            case Op::number:
            case Op::variable:
            case Op::parameter: {
                e[top] = {op.kind == Op::number ? op.value : op.kind == Op::variable ? x : p[op.index], op.kind == Op::variable ? 1.0 : 0.0};
                std::fill_n(vp.data() + top * n, n, 0.0);
                std::fill_n(vxp.data() + top * n, n, 0.0);
                if (op.kind == Op::parameter) vp[top * n + static_cast<std::size_t>(op.index)] = 1;
                ++top;
                break;
            }
            case Op::add:
            case Op::sub:
            case Op::mul:
            case Op::div:
            case Op::pow: {
                --top;
                // `a` refers to the place of the result, while `b` is a copy of the right operand.
                // The loops below need the old a.v and a.vx, so `a` is assigned after them.
                Entry &a = e[top - 1], b = e[top];
                double *ap = vp.data() + (top - 1) * n, *bp = vp.data() + top * n, *axp = vxp.data() + (top - 1) * n, *bxp = vxp.data() + top * n;
                if (op.kind == Op::add || op.kind == Op::sub) {
                    const double sign = op.kind == Op::add ? 1 : -1;
                    a = {a.v + sign * b.v, a.vx + sign * b.vx};
                    for (std::size_t k = 0; k < n; ++k) ap[k] += sign * bp[k], axp[k] += sign * bxp[k];
                } else if (op.kind == Op::mul) {
                    for (std::size_t k = 0; k < n; ++k) {
                        // The product rule taken twice, by x and by the parameter, gives four
                        // terms. It uses the old ap[k], so this line has to come before the next.
                        axp[k] = axp[k] * b.v + a.vx * bp[k] + ap[k] * b.vx + a.v * bxp[k];
                        ap[k] = ap[k] * b.v + a.v * bp[k];
                    }
                    a = {a.v * b.v, a.vx * b.v + a.v * b.vx};
                } else if (op.kind == Op::div) {
                    const double q = a.v / b.v, qx = (a.vx - q * b.vx) / b.v;
                    for (std::size_t k = 0; k < n; ++k) {
                        const double qp = (ap[k] - q * bp[k]) / b.v;
                        // From u = q·w, differentiated by both: u_xp = q_xp·w + q_p·w_x + q_x·w_p
                        // + q·w_xp, solved here for q_xp. axp[k] on the right is still that of the
                        // numerator.
                        axp[k] = (axp[k] - qp * b.vx - q * bxp[k] - qx * bp[k]) / b.v;
                        ap[k] = qp;
                    }
                    a = {q, qx};
                } else {
                    // u^w = exp(w·ln u).
                    const double L = std::log(a.v), Lx = a.vx / a.v, hx = b.vx * L + b.v * Lx, v = std::pow(a.v, b.v);
                    for (std::size_t k = 0; k < n; ++k) {
                        const double Lp = ap[k] / a.v, Lxp = axp[k] / a.v - a.vx * ap[k] / (a.v * a.v);
                        const double hp = (bp[k] != 0 ? bp[k] * L : 0) + b.v * Lp;
                        const double hxp = (bxp[k] != 0 ? bxp[k] * L : 0) + b.vx * Lp + (bp[k] != 0 ? bp[k] * Lx : 0) + b.v * Lxp;
                        // With h = w·ln u, the derivative of exp(h) by the parameter is v·hp, and
                        // differentiating that by x gives v·(hxp + hx·hp).
                        axp[k] = v * (hxp + hx * hp);
                        ap[k] = v * hp;
                    }
                    a = {v, v * hx};
                }
                break;
            }
            default: {
                // g(u): g′·u′, and g″·ux·up + g′·uxp.
                Entry& a = e[top - 1];
                double *ap = vp.data() + (top - 1) * n, *axp = vxp.data() + (top - 1) * n;
                double v = 0, d1 = 0, d2 = 0;
                // v, d1 and d2 are the value and the first and second derivatives by the operand:
                // for u^3 at u = 2 they are 8, 12 and 12.
                if (op.kind == Op::square) v = a.v * a.v, d1 = 2 * a.v, d2 = 2;
                else if (op.kind == Op::powConst) v = std::pow(a.v, op.value), d1 = op.value * std::pow(a.v, op.value - 1), d2 = op.value * (op.value - 1) * std::pow(a.v, op.value - 2);
                else if (op.kind == Op::neg) v = -a.v, d1 = -1, d2 = 0;
                else v = apply(op.kind, a.v), d1 = slope(op.kind, a.v, v), d2 = curvature(op.kind, a.v, v);
                for (std::size_t k = 0; k < n; ++k) {
                    // d2 can be infinite where another factor is 0, and their product would be
                    // NaN. For x^1.5 at x = 0, d2 is infinite but ap[k] is 0, so the term is
                    // dropped and the result is 0. ap[k] is scaled only afterwards, as its old
                    // value is needed here.
                    axp[k] = (d2 != 0 && a.vx != 0 && ap[k] != 0 ? d2 * a.vx * ap[k] : 0) + d1 * axp[k];
                    ap[k] *= d1;
                }
                a = {v, d1 * a.vx};
                break;
            }
        }
    }
    std::copy_n(vp.begin(), n, dp);
    std::copy_n(vxp.begin(), n, dxp);
    dx = e[0].vx;
    return e[0].v;
}

// Bit i of `in` marks parameter i. "A*exp(-x/tau) + C" is affine in A and C together, but not once
// tau is marked too. The answer follows the form of the formula and not its simplified value:
// a*a/a counts as not affine in a.
bool Parsed::AffineIn(std::uint32_t in) const {
    // For each value: whether it depends on the parameters marked, and whether it is affine in them.
    struct Shape {
        bool depends, affine;
    };
    std::vector<Shape> s;
    for (const Op& op : ops_) {
        switch (op.kind) {
            case Op::number:
            case Op::variable: s.push_back({false, true}); break;
            case Op::parameter: s.push_back({(in >> op.index & 1) != 0, true}); break;
            case Op::add:
            case Op::sub:
            case Op::mul:
            case Op::div:
            case Op::pow: {
                // The top of the stack is the right operand; the left one below it is overwritten
                // with the joint result.
                const Shape b = s.back();
                s.pop_back();
                Shape& a = s.back();
                // Sums keep affine parts affine. A product does so only when one factor is free of
                // the marked parameters, a quotient only when the divisor is, and a power only
                // when both base and exponent are.
                if (op.kind == Op::add || op.kind == Op::sub) a = {a.depends || b.depends, a.affine && b.affine};
                else if (op.kind == Op::mul) a = {a.depends || b.depends, (!a.depends && b.affine) || (!b.depends && a.affine)};
                else if (op.kind == Op::div) a = {a.depends || b.depends, !b.depends && a.affine};
                else a = {a.depends || b.depends, !a.depends && !b.depends};
                break;
            }
            case Op::neg: break;
            // A function or a constant power of something that depends on the marked parameters is
            // counted as not affine, whatever the exponent.
            default: s.back().affine = !s.back().depends; break;
        }
    }
    return s.back().affine;
}

const std::vector<std::string_view>& FunctionNames() {
    // Built on the first call and kept for the program's life, so the reference stays valid; the
    // views point at the literals in kFunctions.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const FunctionName& f : kFunctions) all.push_back(f.name);
        return all;
    }();
    return names;
}

const char* Mistake::Wording() const {
    // The number 16 is written out in the last wording, so a change of the limit stops the build
    // here until that text is changed too.
    static_assert(kMostParameters == 16, "the wording names the most parameters");
    switch (code) {
        case Code::empty: return QT_TRANSLATE_NOOP("Formula", "the formula is empty");
        case Code::unexpected: return QT_TRANSLATE_NOOP("Formula", "'%1' at position %2 cannot stand in a formula");
        case Code::missingOperand:
            // At the end of the text there is no token to name, so the message says after which
            // position something is missing instead of before what.
            return text.empty() ? QT_TRANSLATE_NOOP("Formula", "a number, a name or '(' is missing after position %2")
                                : QT_TRANSLATE_NOOP("Formula", "a number, a name or '(' is missing before '%1' at position %2");
        case Code::missingClose: return QT_TRANSLATE_NOOP("Formula", "a ')' is missing after position %2");
        case Code::extraClose: return QT_TRANSLATE_NOOP("Formula", "the ')' at position %2 has no '(' before it");
        case Code::missingOperator: return QT_TRANSLATE_NOOP("Formula", "an operator is missing before '%1' at position %2");
        case Code::unknownFunction: return QT_TRANSLATE_NOOP("Formula", "unknown function '%1'");
        case Code::functionAlone: return QT_TRANSLATE_NOOP("Formula", "the function '%1' at position %2 takes its argument in brackets: %1(x)");
        case Code::badNumber: return QT_TRANSLATE_NOOP("Formula", "'%1' at position %2 is not a number");
        case Code::tooManyParameters: return QT_TRANSLATE_NOOP("Formula", "more than 16 parameters: '%1' is one too many");
    }
    return "";
}

std::int32_t Mistake::Position() const { return code == Code::missingOperand && !text.empty() ? at + 1 : at; }

std::string Mistake::English() const {
    std::string out;
    for (const char* c = Wording(); *c != 0; ++c) {
        // Only the wording is searched for the marks, not the text put in, so a '%' from the
        // formula stays as it is. The extra step of `c` passes over the mark's digit.
        if (c[0] == '%' && c[1] == '1') out += text, ++c;
        else if (c[0] == '%' && c[1] == '2') out += std::to_string(Position()), ++c;
        else out += *c;
    }
    return out;
}

}  // namespace Formula
