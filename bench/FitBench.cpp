// The fit over a linked list, next to GSL's gsl_fit_linear over arrays and the time of two
// plain streaming passes over the same arrays (the floor of any two-pass fit).

#include <benchmark/benchmark.h>
#include <gsl/gsl_fit.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "data/fit/CommonFit.h"
#include "data/fit/ListPoints.h"
#include "data/fit/VellVell.h"
#include "data/fit/WeightedFit.h"
#include "data/fit/YorkFit.h"

namespace {

struct Points {
    std::vector<double> x, y;
    std::shared_ptr<VellData::Data> list;
};

// Points near a line, entered as a user enters them: each after the last.
const Points& pointsOf(std::size_t n) {
    static std::map<std::size_t, Points> cache;
    auto [it, fresh] = cache.try_emplace(n);
    if (!fresh) return it->second;
    Points& p = it->second;
    std::mt19937_64 rng(42);
    std::normal_distribution<double> noise(0, 0.5);
    p.list = VellData::NewData();
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) * 0.1, y = 1.7 * x - 3 + noise(rng);
        p.x.push_back(x);
        p.y.push_back(y);
        if (i > 0) p.list->AddPoint();
        p.list->p->x = x;
        p.list->p->y = y;
    }
    return p;
}

// How far our fit and GSL's lie from each other and from a fit in extended precision.
struct Agreement {
    double apart = 0;          // largest relative difference, A or B
    double oursOff = 0;        // largest relative error of ours
    double gslOff = 0;         // largest relative error of GSL's
};

Agreement agreement(std::size_t n) {
    const Points& p = pointsOf(n);
    double a, b, sa, sb, k;
    VellVell::VellCalc(*p.list, a, b, sa, sb, k, 1);
    double c0, c1, cov00, cov01, cov11, sumsq;
    gsl_fit_linear(p.x.data(), 1, p.y.data(), 1, n, &c0, &c1, &cov00, &cov01, &cov11, &sumsq);
    long double sx = 0, sy = 0;
    for (std::size_t i = 0; i < n; ++i) sx += p.x[i], sy += p.y[i];
    const long double mx = sx / n, my = sy / n;
    long double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < n; ++i) sxy += (p.x[i] - mx) * (p.y[i] - my), sxx += (p.x[i] - mx) * (p.x[i] - mx);
    const long double refA = sxy / sxx, refB = my - refA * mx;
    auto rel = [](long double v, long double ref) { return static_cast<double>(fabsl(v - ref) / fabsl(ref)); };
    return {std::max(rel(a, c1), rel(b, c0)), std::max(rel(a, refA), rel(b, refB)), std::max(rel(c1, refA), rel(c0, refB))};
}

void BM_VellCalc(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const Points& p = pointsOf(n);
    const Agreement agree = agreement(n);
    state.counters["apart_from_gsl"] = agree.apart;
    state.counters["ours_off"] = agree.oursOff;
    state.counters["gsl_off"] = agree.gslOff;
    double a, b, sa, sb, k;
    for (auto _ : state) {
        VellVell::VellCalc(*p.list, a, b, sa, sb, k, 1);
        benchmark::DoNotOptimize(a);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The keystroke's fit and the panel's quality figures: the fit's two passes and one more.
void BM_FitAndQuality(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const Points& p = pointsOf(n);
    for (auto _ : state) {
        const LineFit::Result q = CommonFit::Of(VellVell::FitOf(FitPoints::ListPoints(*p.list), 1), 1);
        benchmark::DoNotOptimize(q.q);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The fit this program had before its sums became exact: two passes over the list in doubles,
// the second with centred sums. The yardstick of what exactness may cost per keystroke.
void BM_RoundedTwoPassFit(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const Points& p = pointsOf(n);
    const VellData::Point* const first = p.list->fp->next;
    for (auto _ : state) {
        double sx = 0, sy = 0, sxx = 0;
        for (const VellData::Point* q = first; q != nullptr; q = q->next) sx += q->x, sy += q->y, sxx += q->x * q->x;
        const double N = static_cast<double>(n), xm = sx / N, ym = sy / N;
        double dxdy = 0, dxdx = 0, dydy = 0;
        for (const VellData::Point* q = first; q != nullptr; q = q->next) {
            const double dx = q->x - xm, dy = q->y - ym;
            dxdy += dx * dy, dxdx += dx * dx, dydy += dy * dy;
        }
        const double a = dxdy / dxdx, b = (dxdx * ym - dxdy * xm) / dxdx;
        const double sa = std::sqrt(1 / dxdx), sb = std::sqrt(sxx / (N * dxdx)), k = dxdy / std::sqrt(dxdx * dydy);
        benchmark::DoNotOptimize(a + b + sa + sb + k);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_GslFitLinear(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const Points& p = pointsOf(n);
    double c0, c1, cov00, cov01, cov11, sumsq;
    for (auto _ : state) {
        gsl_fit_linear(p.x.data(), 1, p.y.data(), 1, n, &c0, &c1, &cov00, &cov01, &cov11, &sumsq);
        benchmark::DoNotOptimize(c1);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A list of 10^6 points whose errors vary from point to point: σy on every point, σx on every
// point when asked.
VellData::Data& listWithErrors(bool withSx) {
    static std::unique_ptr<VellData::Data> lists[2];
    std::unique_ptr<VellData::Data>& list = lists[withSx ? 1 : 0];
    if (!list) {
        std::mt19937_64 random(23);
        std::uniform_real_distribution<double> factor(0.5, 2);
        std::normal_distribution<double> noise(0, 1);
        std::vector<double> x, y, sy, sx;
        for (int i = 0; i < 1000000; ++i) {
            x.push_back(i * 1e-3);
            sy.push_back(0.05 * factor(random));
            y.push_back(2.5 * x.back() + 1 + sy.back() * noise(random));
            if (withSx) sx.push_back(1e-3 * factor(random));
        }
        list = std::make_unique<VellData::Data>();
        list->Replace({x, y, sy, sx});
    }
    return *list;
}

void BM_WeightedFit(benchmark::State& state) {
    const VellData::Data& d = listWithErrors(false);
    for (auto _ : state) benchmark::DoNotOptimize(WeightedFit::Of(FitPoints::ListPoints(d), 0).a);
    state.SetItemsProcessed(state.iterations() * d.mn);
}

// With the argument 1, the point in the middle is left out of the fit: each pass tests the points.
void BM_YorkFit(benchmark::State& state) {
    VellData::Data& d = listWithErrors(true);
    d.SetPos(d.mn / 2);
    d.SetIn(state.range(0) == 0);
    std::int32_t iterations = 0;
    for (auto _ : state) {
        const LineFit::Result r = YorkFit::Of(FitPoints::ListPoints(d), 0);
        iterations = r.iterations;
        benchmark::DoNotOptimize(r.a);
    }
    state.counters["passes"] = iterations;
    state.SetItemsProcessed(state.iterations() * d.mn);
}

void BM_TwoStreamingPasses(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const Points& p = pointsOf(n);
    for (auto _ : state) {
        double sx = 0, sy = 0;
        for (std::size_t i = 0; i < n; ++i) sx += p.x[i], sy += p.y[i];
        const double mx = sx / n, my = sy / n;
        double sxy = 0, sxx = 0;
        for (std::size_t i = 0; i < n; ++i) sxy += (p.x[i] - mx) * (p.y[i] - my), sxx += (p.x[i] - mx) * (p.x[i] - mx);
        benchmark::DoNotOptimize(sxy);
        benchmark::DoNotOptimize(sxx);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_VellCalc)->Arg(10)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_FitAndQuality)->Arg(1000000);
BENCHMARK(BM_RoundedTwoPassFit)->Arg(1000)->Arg(1000000);
BENCHMARK(BM_GslFitLinear)->Arg(10)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_WeightedFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YorkFit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoStreamingPasses)->Arg(10)->Arg(1000)->Arg(100000)->Arg(1000000);
