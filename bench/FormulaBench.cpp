// A formula of one's own refitted at a keystroke, from the last answer with one point changed,
// next to one pass of the model and its derivatives over the same points (the floor of any
// Jacobian of it).

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "data/fit/FormulaFit.h"
#include "data/formula/Catalogue.h"
#include "data/formula/Formula.h"

namespace {

struct Setup {
    Formula::Parsed formula;
    FormulaFit::Points points;
    std::vector<double> answer;
};

// n points of the catalogue's model `key` with the parameters `p`, noise of 1 % of its span.
Setup setUp(const char* key, std::vector<double> p, std::size_t n, double step) {
    Formula::Mistake mistake;
    Setup s{*Formula::Parse(Catalogue::Find(key)->formula, mistake), {}, {}};
    std::mt19937_64 rng(7);
    std::normal_distribution<double> noise(0, 0.01);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) * step;
        s.points.x.push_back(x);
        s.points.y.push_back(s.formula.Value(x, p.data()) + noise(rng));
        s.points.position.push_back(static_cast<std::int32_t>(i + 1));
    }
    FormulaFit::Request request;
    request.s0 = 0.01;
    request.start.assign(p.begin(), p.end());
    const FitResult::Result r = FormulaFit::Fit(s.formula, s.points, request);
    for (const FitResult::Parameter& q : r.parameters) s.answer.push_back(q.value);
    return s;
}

void refit(benchmark::State& state, Setup& s) {
    FormulaFit::Request request;
    request.s0 = 0.01;
    request.start.assign(s.answer.begin(), s.answer.end());
    double y = s.points.y[s.points.Size() / 2];
    std::int32_t steps = 0;
    for (auto _ : state) {
        // A keystroke: the middle point's y changes a little.
        s.points.y[s.points.Size() / 2] = (y += 1e-4);
        const FitResult::Result r = FormulaFit::Fit(s.formula, s.points, request);
        benchmark::DoNotOptimize(r.parameters.data());
        steps = r.iterations;
        if (!r.ok()) state.SkipWithError("no fit");
    }
    state.counters["steps"] = steps;
}

void pass(benchmark::State& state, const Setup& s) {
    std::vector<double> dp(s.answer.size());
    for (auto _ : state) {
        double sum = 0, dx = 0;
        for (std::size_t i = 0; i < s.points.Size(); ++i) sum += s.formula.Derivatives(s.points.x[i], s.answer.data(), dp.data(), dx) + dp[0];
        benchmark::DoNotOptimize(sum);
    }
}

Setup& damped() {
    static Setup s = setUp("damped", {2, 50, 0.5, 0.3, 0.1}, 100000, 0.01);
    return s;
}
Setup& gauss() {
    static Setup s = setUp("gauss+line", {3, 500, 40, 1, 0.001}, 1000000, 0.001);
    return s;
}

void BM_FormulaRefitDamped(benchmark::State& state) { refit(state, damped()); }
void BM_FormulaPassDamped(benchmark::State& state) { pass(state, damped()); }
void BM_FormulaRefitGauss(benchmark::State& state) { refit(state, gauss()); }
void BM_FormulaPassGauss(benchmark::State& state) { pass(state, gauss()); }

}  // namespace

BENCHMARK(BM_FormulaRefitDamped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaPassDamped)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaRefitGauss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormulaPassGauss)->Unit(benchmark::kMillisecond);
