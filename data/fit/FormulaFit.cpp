#include "data/fit/FormulaFit.h"

#include "data/fit/HeldTest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <utility>

#include "data/fit/FitQuality.h"
#include "data/fit/RowQR.h"
#include "data/points/ChainHalves.h"

namespace FormulaFit {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Passes over fewer points than this stay on one thread: handing half over costs more.
constexpr std::size_t kTwoThreadsFrom = 20000;

// The fit's problem: the formula, the points with their weights (1/σ each; 1 for all when no
// errors are stated), and which parameters are free.
class Problem {
public:
    Problem(const Formula::Parsed& f, const Points& points, std::vector<double> weights, std::vector<std::size_t> free)
        : f_(f), points_(points), weights_(std::move(weights)), free_(std::move(free)) {}

    // Errors in x: each point weighs by its effective variance σy² + (f′(x)·σx)², which moves with
    // the parameters; χ² is then York's S, minimised with the weights' own derivatives taken in.
    void SetErrorsInX(std::vector<double> sy, std::vector<double> sx) {
        sy_ = std::move(sy);
        sx_ = std::move(sx);
    }
    bool ErrorsInX() const { return !sx_.empty(); }
    // The weight of point i at p: 1/σ, with f′(x) = dx there.
    double WeightAt(std::size_t i, double dx) const {
        if (sx_.empty()) return weights_[i];
        return 1 / std::sqrt(sy_[i] * sy_[i] + dx * dx * sx_[i] * sx_[i]);
    }

    const Formula::Parsed& F() const { return f_; }
    const Points& Pts() const { return points_; }
    const std::vector<std::size_t>& Free() const { return free_; }
    std::vector<double>& Weights() { return weights_; }
    double Weight(std::size_t i) const { return weights_[i]; }
    // Whether whoever asked for the fit has stopped it.
    void SetStop(const std::atomic<bool>* stop) { stop_ = stop; }
    bool Stopped() const { return stop_ != nullptr && stop_->load(std::memory_order_relaxed); }

    // χ² at p, infinity where the model has no value at some point (`bad` its index).
    double Chi2(const std::vector<double>& p, std::size_t* bad = nullptr, const std::vector<std::size_t>* subset = nullptr) const {
        const std::size_t n = subset ? subset->size() : points_.Size();
        const std::size_t parameters = sx_.empty() ? 0 : f_.Parameters().size();
        std::array<std::size_t, 2> bads{points_.Size(), points_.Size()};
        const std::array<double, 2> sums = Halves(n, 0.0, [&](std::size_t from, std::size_t to, int half) {
            double sum = 0;
            std::vector<double> dpHalf(parameters);
            for (std::size_t k = from; k < to; ++k) {
                const std::size_t i = subset ? (*subset)[k] : k;
                double dx = 0;
                const double value = sx_.empty() ? f_.Value(points_.x[i], p.data()) : f_.Derivatives(points_.x[i], p.data(), dpHalf.data(), dx);
                const double r = WeightAt(i, dx) * Residual(i, p.data(), value);
                if (!std::isfinite(r)) {
                    bads[static_cast<std::size_t>(half)] = i;
                    return kInf;
                }
                sum += r * r;
            }
            return sum;
        });
        const double sum = sums[0] + sums[1];
        if (bad) *bad = std::min(bads[0], bads[1]);
        return std::isfinite(sum) ? sum : kInf;
    }

    // The QR factors of the free parameters' Jacobian, weighted or not, at p; false where the
    // model or a derivative has no value at some point.
    bool Factors(const std::vector<double>& p, RowQR& qr, bool weighted = true) const {
        const std::size_t m = free_.size();
        RowQR second(m);
        const std::array<double, 2> fine = Halves(points_.Size(), 1.0, [&](std::size_t from, std::size_t to, int half) {
            RowQR& into = half == 0 ? qr : second;
            std::vector<double> dp(f_.Parameters().size()), dxp(dp.size()), row(m);
            for (std::size_t i = from; i < to; ++i) {
                double dx = 0;
                const bool york = weighted && !sx_.empty();
                const double value = york ? f_.MixedDerivatives(points_.x[i], p.data(), dp.data(), dx, dxp.data()) : f_.Derivatives(points_.x[i], p.data(), dp.data(), dx);
                const double w = weighted ? WeightAt(i, dx) : 1;
                const double r = w * Residual(i, p.data(), value);
                // ρ = (y − f)/σ: ∂ρ/∂p = −(∂f/∂p)/σ − ρ·(∂σ/∂p)/σ, with ∂σ/∂p = f′·σx²·(∂f′/∂p)/σ.
                for (std::size_t j = 0; j < m; ++j)
                    row[j] = w * dp[free_[j]] + (york ? r * w * w * dx * sx_[i] * sx_[i] * dxp[free_[j]] : 0.0);
                if (!std::isfinite(r) || !std::all_of(row.begin(), row.end(), [](double v) { return std::isfinite(v); })) return 0.0;
                into.Add(row.data(), r);
            }
            return 1.0;
        });
        if (fine[0] == 0 || fine[1] == 0) return false;
        qr.Join(second);
        return true;
    }

    // f(from, to, half) over [0, n) in two halves at once, the second on the helper thread, where
    // n is large enough to pay for it; else the whole as the first half, and `neutral` for the
    // second. The halves are fixed by n, so that the same points always give the same sums.
    template <class F>
    static std::array<double, 2> Halves(std::size_t n, double neutral, F&& f) {
        if (n < kTwoThreadsFrom) return {f(std::size_t{0}, n, 0), neutral};
        std::array<double, 2> out{};
        const std::size_t middle = n / 2;
        ChainHalves::Helper::Get().Both([&] { out[1] = f(middle, n, 1); }, [&] { out[0] = f(std::size_t{0}, middle, 0); });
        return out;
    }

    // Residuals in extended precision, for a fit so close that a double's rounding of the values
    // is most of them.
    void SetPrecise(bool precise) { precise_ = precise; }
    // y − f at point i, given f there.
    double Residual(std::size_t i, const double* p, double value) const {
        if (!precise_) return points_.y[i] - value;
        return static_cast<double>(points_.y[i] - f_.PreciseValue(points_.x[i], p));
    }

private:
    const std::atomic<bool>* stop_ = nullptr;
    bool precise_ = false;
    std::vector<double> sy_, sx_;  // with errors in x, each point's σy and σx
    const Formula::Parsed& f_;
    const Points& points_;
    std::vector<double> weights_;
    std::vector<std::size_t> free_;
};

// How a local search ended.
struct Local {
    std::vector<double> p;
    double chi2 = kInf;
    std::int32_t steps = 0;
    bool converged = false;
    std::optional<RowQR> factors;  // the Jacobian's at p, where the search ended on them
};

// Levenberg–Marquardt from p, the parameters scaled by their columns' norms (Moré), the damping
// changed by Nielsen's rule: a step is taken only where χ² falls.
Local Marquardt(const Problem& problem, std::vector<double> p, std::int32_t mostSteps) {
    const std::size_t m = problem.Free().size();
    Local out;
    out.p = p;
    out.chi2 = problem.Chi2(p);
    if (!std::isfinite(out.chi2)) return out;
    if (m == 0) {
        out.converged = true;
        return out;
    }
    std::vector<double> scale(m, 0.0), d, trial;
    double lambda = 1e-3, nu = 2;
    std::int32_t trials = 0;
    bool small = false;  // the last step taken was too small to change anything
    while (out.steps < mostSteps && trials < 20 * mostSteps + 100 && !problem.Stopped()) {
        RowQR qr(m);
        if (!problem.Factors(out.p, qr)) return out;
        for (std::size_t j = 0; j < m; ++j) scale[j] = std::max(scale[j], qr.ColumnNorm(j));
        for (std::size_t j = 0; j < m; ++j)
            if (scale[j] == 0) scale[j] = 1;
        // The gradient, scaled: converged where it vanishes.
        double gradient = 0;
        for (std::size_t j = 0; j < m; ++j) {
            double g = 0;
            for (std::size_t i = 0; i <= j; ++i) g += qr.R[i * m + j] * qr.z[i];
            gradient = std::max(gradient, std::fabs(g) / (scale[j] * std::sqrt(std::max(out.chi2, 1e-300))));
        }
        // Converged where the gradient vanishes, or where the linear model says no more than
        // 10⁻¹⁶ of χ² is left to gain (‖z‖², what a full Gauss–Newton step would take off): less
        // than a double of χ² can tell.
        double gain = 0;
        for (const double zi : qr.z) gain += zi * zi;
        if (gradient <= 1e-15 || out.chi2 == 0 || gain <= 1e-16 * out.chi2) {
            out.converged = true;
            out.factors = std::move(qr);
            return out;
        }
        bool taken = false;
        while (!taken && trials < 20 * mostSteps + 100) {
            ++trials;
            RowQR damped = qr;
            std::vector<double> row(m);
            for (std::size_t j = 0; j < m; ++j) {
                std::fill(row.begin(), row.end(), 0.0);
                row[j] = std::sqrt(lambda) * scale[j];
                damped.Add(row.data(), 0);
            }
            if (!damped.Solve(d)) {
                lambda *= nu, nu *= 2;
                if (lambda > 1e300) return out;
                continue;
            }
            // The fall of χ² the linear model predicts: ‖z‖² − ‖z − R·d‖².
            double predicted = 0, stepNorm = 0, pNorm = 0;
            for (std::size_t i = 0; i < m; ++i) {
                double rd = 0;
                for (std::size_t k = i; k < m; ++k) rd += qr.R[i * m + k] * d[k];
                predicted += qr.z[i] * qr.z[i] - (qr.z[i] - rd) * (qr.z[i] - rd);
            }
            trial = out.p;
            for (std::size_t j = 0; j < m; ++j) {
                trial[problem.Free()[j]] += d[j];
                stepNorm += (scale[j] * d[j]) * (scale[j] * d[j]);
                pNorm += (scale[j] * out.p[problem.Free()[j]]) * (scale[j] * out.p[problem.Free()[j]]);
            }
            const double chi2 = problem.Chi2(trial);
            const double actual = out.chi2 - chi2;
            const double ratio = predicted > 0 ? actual / predicted : -1;
            const bool tiny = std::sqrt(stepNorm) <= 1e-14 * (std::sqrt(pNorm) + 1e-300);
            if (std::isfinite(chi2) && actual >= 0 && (ratio > 1e-4 || (tiny && actual >= 0))) {
                const bool settled = tiny || actual <= 1e-16 * out.chi2;
                out.p = trial;
                out.chi2 = chi2;
                ++out.steps;
                taken = true;
                lambda *= std::max(1.0 / 3, 1 - std::pow(2 * std::min(ratio, 1.0) - 1, 3));
                nu = 2;
                if (settled && small) {
                    out.converged = true;
                    return out;
                }
                small = settled;
            } else {
                // No step of any length lowers χ² any more: the minimum, to the doubles' precision.
                if (tiny || lambda > 1e20) {
                    out.converged = lambda > 1e20 || tiny;
                    return out;
                }
                lambda *= nu, nu *= 2;
            }
        }
    }
    return out;
}

// How far the parameters lie from 1, in decades: of two answers with the same χ², the one nearer
// (a period of 44 months rather than its alias of 2·10⁻⁵ on whole months).
double remoteness(const std::vector<double>& p) {
    double sum = 0;
    for (const double v : p) sum += v != 0 ? std::fabs(std::log10(std::fabs(v))) : 0;
    return sum;
}

// How far the curve swings between neighbouring points beyond the chord joining its values
// there, weighed as the points are: `byX` the points' indices in order of x, at distinct x.
double swing(const Problem& problem, const std::vector<double>& p, const std::vector<std::size_t>& byX) {
    const Points& points = problem.Pts();
    double sum = 0;
    for (std::size_t k = 1; k < byX.size(); ++k) {
        const double a = points.x[byX[k - 1]], b = points.x[byX[k]];
        const double chord = (problem.F().Value(a, p.data()) + problem.F().Value(b, p.data())) / 2;
        const double off = problem.Weight(byX[k - 1]) * (problem.F().Value((a + b) / 2, p.data()) - chord);
        if (std::isfinite(off)) sum += off * off;
    }
    return sum;
}

// Whether two answers are one minimum, found twice: no parameter differs by more than 10⁻⁴ of
// its size.
bool same(const std::vector<double>& a, const std::vector<double>& b) {
    for (std::size_t j = 0; j < a.size(); ++j)
        if (std::fabs(a[j] - b[j]) > 1e-4 * std::max(std::fabs(a[j]), std::fabs(b[j]))) return false;
    return true;
}

// Whether `a` is a better answer than `b`: converged where `b` is not, else the less χ². Two
// minima with the same χ² to 10⁻⁷ fit the points alike; the one meant is the curve that does
// not swing between the points (an oscillation of ω rather than its alias ω + 2π/Δx, which
// passes through the same points), and of curves that both run smoothly, the one whose
// parameters lie nearer 1 (a period of 44 months rather than a rate of 2·10⁻⁵ a month).
bool preferred(const Problem& problem, const std::vector<std::size_t>& byX, const Local& a, const Local& b) {
    if (a.converged != b.converged) return a.converged && std::isfinite(a.chi2);
    if (!std::isfinite(a.chi2)) return false;
    if (!std::isfinite(b.chi2)) return true;
    if (std::fabs(a.chi2 - b.chi2) > 1e-7 * std::max(a.chi2, b.chi2) || same(a.p, b.p)) return a.chi2 < b.chi2;
    const double sa = swing(problem, a.p, byX), sb = swing(problem, b.p, byX);
    if (std::fabs(sa - sb) > 0.1 * std::max(sa, sb) + 1e-12 * std::max(a.chi2, 1e-300)) return sa < sb;
    return remoteness(a.p) < remoteness(b.p);
}

// The free parameters in which the formula is linear, all at once.
std::vector<std::size_t> linearOf(const Formula::Parsed& f, const std::vector<std::size_t>& free) {
    std::vector<std::size_t> linear;
    std::uint32_t mask = 0;
    for (const std::size_t j : free)
        if (f.AffineIn(1u << j) && f.AffineIn(mask | 1u << j)) linear.push_back(j), mask |= 1u << j;
    return linear;
}

// The linear parameters' least-squares values with the others as p holds them, into p; false
// where they are not determined or the model has no value.
bool solveLinear(const Problem& problem, const std::vector<std::size_t>& linear, std::vector<double>& p, const std::vector<std::size_t>& subset) {
    const std::size_t m = linear.size();
    if (m == 0) return true;
    const Formula::Parsed& f = problem.F();
    std::vector<double> at = p, dp(f.Parameters().size()), row(m);
    for (const std::size_t j : linear) at[j] = 0;
    RowQR qr(m);
    for (const std::size_t i : subset) {
        double dx = 0;
        const double h = f.Derivatives(problem.Pts().x[i], at.data(), dp.data(), dx);
        const double w = problem.Weight(i);
        for (std::size_t k = 0; k < m; ++k) row[k] = w * dp[linear[k]];
        const double rhs = w * (problem.Pts().y[i] - h);
        if (!std::isfinite(rhs) || !std::all_of(row.begin(), row.end(), [](double v) { return std::isfinite(v); })) return false;
        qr.Add(row.data(), rhs);
    }
    std::vector<double> solved;
    if (!qr.Solve(solved)) return false;
    for (std::size_t k = 0; k < m; ++k) p[linear[k]] = solved[k];
    return true;
}

// Values a parameter of unknown scale may plausibly take for points spread over [lo, hi]:
// magnitudes from 10⁻⁶ to 10⁶ of 1, of the spread and of its inverse, either sign, and places
// across the range.
// `perDecade` magnitudes a decade, `places` steps across the range.
std::vector<double> plausible(double lo, double hi, int perDecade = 2, int places = 16) {
    const double span = hi > lo ? hi - lo : 1, reach = std::max({std::fabs(lo), std::fabs(hi), 1e-300});
    std::vector<double> values;
    for (const double unit : {1.0, span, 1 / span, reach, 1 / reach})
        for (int k = -6 * perDecade; k <= 6 * perDecade; ++k)
            for (const double sign : {1.0, -1.0}) values.push_back(sign * unit * std::pow(10.0, static_cast<double>(k) / perDecade));
    for (int k = 0; k <= places; ++k) values.push_back(lo + span * k / places);
    return values;
}

}  // namespace

std::vector<std::optional<double>> ValuesByParameter(const Formula::Parsed& formula, const std::vector<std::pair<std::string, double>>& values) {
    std::vector<std::optional<double>> out(formula.Parameters().size());
    for (const auto& [name, value] : values)
        if (const std::int32_t at = formula.IndexOf(name); at >= 0) out[static_cast<std::size_t>(at)] = value;
    return out;
}

Points Of(const VellData::Columns& columns, const VellData::FitRange& range) {
    Points p;
    const bool sy = !columns.sy.empty(), sx = !columns.sx.empty();
    for (std::size_t i = 0; i < columns.Size(); ++i) {
        if (!columns.In(i) || !range.Holds(columns.x[i])) continue;
        p.x.push_back(columns.x[i]);
        p.y.push_back(columns.y[i]);
        if (sy) p.sy.push_back(columns.Sy(i));
        if (sx) p.sx.push_back(columns.Sx(i));
        p.position.push_back(static_cast<std::int32_t>(i + 1));
    }
    return p;
}

Points Of(const VellData::Data& list, const VellData::FitRange& range) {
    // The chain meets the highest position first: the points are laid from the end, and what the
    // points out of the fit left free at the start is cut off.
    const auto count = static_cast<std::size_t>(list.mn);
    const bool errors = list.AnyErrors();
    Points p;
    for (std::vector<double>* column : {&p.x, &p.y}) column->resize(count);
    if (errors) p.sy.resize(count), p.sx.resize(count);
    p.position.resize(count);
    std::size_t at = count;
    std::int32_t pos = list.mn;
    for (const VellData::Point* q = list.fp->next; q != nullptr && pos > 0; q = q->next, --pos) {
        if (!q->in || !range.Holds(q->x)) continue;
        --at;
        p.x[at] = q->x, p.y[at] = q->y, p.position[at] = pos;
        if (errors) p.sy[at] = q->sy, p.sx[at] = q->sx;
    }
    for (std::vector<double>* column : {&p.x, &p.y, &p.sy, &p.sx})
        if (!column->empty()) column->erase(column->begin(), column->begin() + static_cast<std::ptrdiff_t>(at));
    p.position.erase(p.position.begin(), p.position.begin() + static_cast<std::ptrdiff_t>(at));
    return p;
}

namespace {

FitResult::Result fitOnce(const Formula::Parsed& formula, const Points& points, const Request& request) {
    FitResult::Result out;
    const std::vector<std::string>& names = formula.Parameters();
    const std::size_t all = names.size();
    out.model = formula.Text();
    out.equation = "y = " + formula.Text();
    out.n = static_cast<std::int64_t>(points.Size());

    // The errors: stated where S0 or a point's own σy is; a point's σ of 0 weighs infinitely.
    const bool anySy = std::any_of(points.sy.begin(), points.sy.end(), [](double e) { return !std::isnan(e); });
    const bool anySx = std::any_of(points.sx.begin(), points.sx.end(), [](double e) { return !std::isnan(e) && e > 0; });
    out.stated = request.s0 > 0 || anySy;
    out.weights = anySx ? FitResult::Weights::york : anySy ? FitResult::Weights::weighted : FitResult::Weights::common;
    std::vector<double> weights(points.Size(), 1.0);
    if (out.stated) {
        for (std::size_t i = 0; i < points.Size(); ++i) {
            const double sy = i < points.sy.size() && !std::isnan(points.sy[i]) ? points.sy[i] : request.s0;
            if (!(sy > 0) && !(anySx && i < points.sx.size() && points.sx[i] > 0)) {
                out.why = FitResult::Why::zeroError;
                out.at = points.position[i];
                return out;
            }
            weights[i] = 1 / sy;
        }
    }

    std::vector<double> p(all, 1.0);
    std::vector<std::size_t> free, unstarted;
    for (std::size_t j = 0; j < all; ++j) {
        if (j < request.hold.size() && request.hold[j]) {
            p[j] = *request.hold[j];
            continue;
        }
        free.push_back(j);
        if (j < request.start.size() && request.start[j]) p[j] = *request.start[j];
        else unstarted.push_back(j);
    }
    out.nu = out.n - static_cast<std::int64_t>(free.size());
    if (out.nu < 0 || out.n == 0) {
        out.why = FitResult::Why::fewPoints;
        return out;
    }
    Problem problem(formula, points, weights, free);
    problem.SetStop(request.stop);
    if (anySx) {
        std::vector<double> sy(points.Size()), sx(points.Size());
        for (std::size_t i = 0; i < points.Size(); ++i) {
            sy[i] = i < points.sy.size() && !std::isnan(points.sy[i]) ? points.sy[i] : request.s0;
            sx[i] = i < points.sx.size() && !std::isnan(points.sx[i]) ? points.sx[i] : 0;
        }
        problem.SetErrorsInX(std::move(sy), std::move(sx));
    }

    // The starts: those given, and where some are missing, the least χ² of trials over the
    // plausible values of the parameters the formula is not linear in, those it is linear in
    // solved for at each.
    const std::vector<std::size_t> linear = linearOf(formula, free);
    // Every point's index, made only where the linear parameters are solved for over them all.
    auto everyPoint = [&] {
        std::vector<std::size_t> indices(points.Size());
        std::iota(indices.begin(), indices.end(), std::size_t{0});
        return indices;
    };
    // A few hundred points, evenly spread, are enough to rank the trials.
    std::vector<std::size_t> sample;
    const std::size_t step = std::max<std::size_t>(1, points.Size() / 400);
    for (std::size_t i = 0; i < points.Size(); i += step) sample.push_back(i);
    const auto ends = std::minmax_element(points.x.begin(), points.x.end());
    const double lo = *ends.first, hi = *ends.second;
    const std::vector<double> values = plausible(lo, hi);
    auto search = [&](const std::vector<std::size_t>& unknown) {
        std::vector<std::size_t> tried;
        for (const std::size_t j : unknown)
            if (std::find(linear.begin(), linear.end(), j) == linear.end()) tried.push_back(j);
        std::vector<std::pair<double, std::vector<double>>> ranked;
        auto consider = [&](std::vector<double> q) {
            if (problem.Stopped() || !solveLinear(problem, linear, q, sample)) return;
            const double chi2 = problem.Chi2(q, nullptr, &sample);
            if (std::isfinite(chi2)) ranked.emplace_back(chi2, std::move(q));
        };
        if (tried.empty()) {
            consider(p);
        } else if (tried.size() == 1) {
            for (const double v : values) {
                std::vector<double> q = p;
                q[tried[0]] = v;
                consider(std::move(q));
            }
        } else {
            std::mt19937_64 random(20270104);
            std::uniform_int_distribution<std::size_t> pick(0, values.size() - 1);
            const std::size_t count = std::min<std::size_t>(6000, 2000 * tried.size());
            for (std::size_t t = 0; t < count; ++t) {
                std::vector<double> q = p;
                for (const std::size_t j : tried) q[j] = values[pick(random)];
                consider(std::move(q));
            }
        }
        // Trials about as good are ranked by how near 1 their parameters are: a fit of many
        // terms through the noise, with a rate or period of 10⁻⁵, is seldom the one meant.
        auto nearly = [](const std::pair<double, std::vector<double>>& a, const std::pair<double, std::vector<double>>& b) {
            const double ka = std::round(std::log10(a.first) * 20), kb = std::round(std::log10(b.first) * 20);
            return ka != kb ? ka < kb : remoteness(a.second) < remoteness(b.second);
        };
        std::sort(ranked.begin(), ranked.end(), nearly);
        // The best trials, each a few steps down, ranked again: where χ² falls fastest at first
        // is seldom where it ends least.
        std::vector<Local> descended;
        auto fewSteps = [&](std::vector<double> from, std::int32_t before) {
            Local few = Marquardt(problem, std::move(from), 12);
            few.steps += before;
            if (std::isfinite(few.chi2)) descended.push_back(std::move(few));
        };
        auto byChi2 = [](const Local& a, const Local& b) { return a.chi2 < b.chi2; };
        for (std::size_t k = 0; k < ranked.size() && k < 48; ++k) fewSteps(ranked[k].second, 0);
        std::sort(descended.begin(), descended.end(), byChi2);
        // The best two then each tried again one parameter at a time over finer values, the
        // others held: a period or a place between the coarse values is found so.
        const std::vector<double> fine = plausible(lo, hi, 4, 64);
        for (std::size_t k = 0; k < descended.size() && k < 2; ++k) {
            std::pair<double, std::vector<double>> refined{descended[k].chi2, descended[k].p};
            for (const std::size_t j : tried)
                for (const double v : fine) {
                    std::vector<double> q = refined.second;
                    q[j] = v;
                    if (problem.Stopped() || !solveLinear(problem, linear, q, sample)) continue;
                    if (const double chi2 = problem.Chi2(q, nullptr, &sample); chi2 < refined.first) refined = {chi2, std::move(q)};
                }
            fewSteps(std::move(refined.second), descended[k].steps);
        }
        std::sort(descended.begin(), descended.end(), byChi2);
        if (descended.size() > 8) descended.resize(8);
        return descended;
    };
    // Each start with the steps taken to it, which the answer's count of steps takes in.
    std::vector<Local> starts(1);
    starts[0].p = p;
    if (!unstarted.empty())
        for (Local& found : search(unstarted)) starts.push_back(std::move(found));

    // The least χ² reached from any start; where none converged from the starts given, from the
    // trials as if none were given.
    Local best;
    std::size_t bad = points.Size();
    // The points' indices in order of x, one for each x, over the sample: where two answers
    // fit alike, which of them swings between the points.
    std::vector<std::size_t> byX = sample;
    std::sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return points.x[a] < points.x[b]; });
    byX.erase(std::unique(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return points.x[a] == points.x[b]; }), byX.end());
    auto descend = [&](const std::vector<Local>& from) {
        for (const Local& start : from) {
            Local local = Marquardt(problem, start.p, request.mostSteps);
            local.steps += start.steps;
            if (!std::isfinite(local.chi2) && bad == points.Size()) problem.Chi2(start.p, &bad);
            if (preferred(problem, byX, local, best)) best = std::move(local);
        }
    };
    // A formula linear in every free parameter (a polynomial) is a linear least-squares problem:
    // its QR solution is the answer, with no iteration. Errors in x make it nonlinear.
    std::vector<double> solved = p;
    if (linear.size() == free.size() && !anySx && solveLinear(problem, linear, solved, everyPoint())) {
        best.p = std::move(solved);
        best.chi2 = problem.Chi2(best.p);
        best.converged = std::isfinite(best.chi2);
        best.steps = 1;
    }
    // With every start given, the starts with the linear parameters solved for too, unless the
    // fit from them ended at once (the last answer, at a keystroke); then the trials where none
    // converged.
    if (!best.converged) descend(starts);
    if ((!best.converged || best.steps > 3) && unstarted.empty() && !linear.empty()) {
        Local solvedStart;
        solvedStart.p = p;
        if (solveLinear(problem, linear, solvedStart.p, everyPoint())) descend({solvedStart});
    }
    if (!best.converged && unstarted.size() < free.size()) descend(search(free));
    // A fit whose residuals are below 10⁻⁷ of the values goes on with them in extended precision.
    double size = 0;
    for (std::size_t i = 0; i < points.Size(); ++i) size += (problem.Weight(i) * points.y[i]) * (problem.Weight(i) * points.y[i]);
    const bool close = best.converged && best.steps > 1 && best.chi2 < 1e-14 * size;
    if (close) {
        problem.SetPrecise(true);
        Local polished = Marquardt(problem, best.p, request.mostSteps);
        if (polished.converged && polished.chi2 <= best.chi2) polished.steps += best.steps, best = std::move(polished);
    }
    out.iterations = best.steps;
    if (problem.Stopped()) {
        out.why = FitResult::Why::stopped;
        return out;
    }
    if (!std::isfinite(best.chi2)) {
        if (bad < points.Size()) {
            out.why = FitResult::Why::notDefined;
            out.at = points.position[bad];
            out.x = points.x[bad];
        } else {
            out.why = FitResult::Why::noMinimum;
        }
        return out;
    }
    if (!best.converged) {
        out.why = FitResult::Why::noConvergence;
        return out;
    }

    // A parameter the model is even in (a peak's width, squared) is as good either sign: it is
    // given as the positive one, the curve and χ² the same. The sample tells first, so that a
    // parameter below 0 of another model costs no pass over every point.
    for (const std::size_t j : free) {
        if (!(best.p[j] < 0)) continue;
        std::vector<double> flipped = best.p;
        flipped[j] = -flipped[j];
        if (problem.Chi2(flipped, nullptr, &sample) != problem.Chi2(best.p, nullptr, &sample)) continue;
        if (problem.Chi2(flipped) == best.chi2) best.p = std::move(flipped), best.factors.reset();
    }

    // The errors at the answer.
    const std::size_t m = free.size();
    // The factors the search ended on, and without the weights: where every point weighs the
    // same, those are the same scaled.
    RowQR weighted = best.factors ? std::move(*best.factors) : RowQR(m);
    if (!best.factors) problem.Factors(best.p, weighted, true);
    const bool uniform = !anySx && std::all_of(weights.begin(), weights.end(), [&](double w) { return w == weights.front(); });
    RowQR plain(m);
    if (uniform) {
        plain = weighted;
        for (double& r : plain.R) r /= weights.front();
    } else {
        problem.Factors(best.p, plain, false);
    }
    double largest = 0;
    for (std::size_t j = 0; j < m; ++j) largest = std::max(largest, std::fabs(weighted.R[j * m + j]));
    for (std::size_t j = 0; j < m; ++j)
        if (std::fabs(weighted.R[j * m + j]) <= 1e-14 * largest * static_cast<double>(m)) out.names.push_back(names[free[j]]);
    if (!out.names.empty()) {
        out.why = FitResult::Why::undetermined;
        return out;
    }
    const std::vector<double> cw = weighted.Covariance(), cu = plain.Covariance();
    // The residuals: from χ² where every point weighs the same; else, or at a close fit, a pass of
    // their own, then in extended precision, since they are far smaller than the values there
    // (10⁻¹³ of them in NIST's Lanczos1) and a double's rounding of the values would be most of them.
    long double rss = 0, chi2 = best.chi2;
    double meanY = 0, spread = 0;
    if (uniform && !close) {
        rss = best.chi2 / (weights.front() * weights.front());
    } else {
        chi2 = 0;
        std::vector<double> dp(all);
        for (std::size_t i = 0; i < points.Size(); ++i) {
            const long double r = close ? points.y[i] - formula.PreciseValue(points.x[i], best.p.data()) : points.y[i] - formula.Value(points.x[i], best.p.data());
            double dx = 0;
            if (problem.ErrorsInX()) formula.Derivatives(points.x[i], best.p.data(), dp.data(), dx);
            const double w = problem.WeightAt(i, dx);
            rss += r * r;
            chi2 += r * r * w * w;
        }
    }
    for (const double y : points.y) meanY += y;
    meanY /= static_cast<double>(points.Size());
    for (const double y : points.y) spread += (y - meanY) * (y - meanY);
    out.rss = static_cast<double>(rss);
    if (spread > 0) out.r2 = static_cast<double>(1 - rss / spread);
    else out.whyNoR2 = FitResult::Missing::sameY;
    const double nu = static_cast<double>(out.nu);
    if (out.nu > 0) {
        out.s = static_cast<double>(std::sqrt(rss / nu));
    } else {
        out.whyNoScatter = out.whyNoChi2 = FitResult::Missing::fewPoints;
    }
    if (out.stated && out.nu > 0) {
        out.chi2 = static_cast<double>(chi2);
        out.chi2nu = *out.chi2 / nu;
        out.q = FitQuality::Probability(nu, *out.chi2);
    } else if (!out.stated) {
        out.whyNoChi2 = FitResult::Missing::noS0;
    }
    // Held parameters have no error and no covariance; the free ones take their places.
    out.covariance.assign(all * all, 0.0);
    if (out.s) out.covarianceScatter.assign(all * all, 0.0);
    for (std::size_t a = 0; a < m; ++a)
        for (std::size_t b = 0; b < m; ++b) {
            out.covariance[free[a] * all + free[b]] = out.stated ? cw[a * m + b] : 0;
            if (out.s) out.covarianceScatter[free[a] * all + free[b]] = *out.s * *out.s * cu[a * m + b];
        }
    out.scatterShown = !out.stated && out.s.has_value();
    for (std::size_t j = 0; j < all; ++j) {
        FitResult::Parameter parameter{names[j], best.p[j], 0, 0, std::nullopt, std::nullopt, false, {}};
        const auto at = std::find(free.begin(), free.end(), j);
        if (at == free.end()) {
            parameter.held = true;
        } else {
            const std::size_t k = static_cast<std::size_t>(at - free.begin());
            if (out.stated) parameter.error = std::sqrt(cw[k * m + k]);
            if (out.s) parameter.scatter = *out.s * std::sqrt(cu[k * m + k]);
            if (out.stated && out.chi2nu) parameter.scaled = parameter.error * std::sqrt(*out.chi2nu);
            parameter.shown = out.scatterShown ? *parameter.scatter : parameter.error;
        }
        out.parameters.push_back(std::move(parameter));
    }
    const auto shared = std::make_shared<const Formula::Parsed>(formula);
    out.curve = [f = shared, q = best.p](double x) { return f->Value(x, q.data()); };
    std::vector<double> shownCovariance(all * all);
    for (std::size_t i = 0; i < all * all; ++i) shownCovariance[i] = out.scatterShown ? out.covarianceScatter[i] : out.covariance[i];
    out.curveError = [f = shared, q = best.p, c = std::move(shownCovariance)](double x) {
        const std::size_t n = q.size();
        std::vector<double> g(n);
        double dx = 0;
        f->Derivatives(x, q.data(), g.data(), dx);
        double variance = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) variance += g[i] * c[i * n + j] * g[j];
        return std::sqrt(std::max(variance, 0.0));
    };
    return out;
}

}  // namespace

FitResult::Result Fit(const Formula::Parsed& formula, const Points& points, const Request& request) {
    FitResult::Result out = fitOnce(formula, points, request);
    const auto held = static_cast<std::int32_t>(std::count_if(request.hold.begin(), request.hold.end(), [](const auto& v) { return v.has_value(); }));
    if (held == 0 || !out.ok()) return out;
    // The same fit with every parameter free, from where the held one ended: what holding costs.
    Request free;
    for (const FitResult::Parameter& p : out.parameters) free.start.emplace_back(p.value);
    free.s0 = request.s0;
    free.mostSteps = request.mostSteps;
    free.stop = request.stop;
    out.freed = HeldTest::Of(out, fitOnce(formula, points, free), held);
    return out;
}

}  // namespace FormulaFit
