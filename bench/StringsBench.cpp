// The number text rule for the four argument sets, next to snprintf("%.15e") and
// std::to_chars on the same values.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "framework/Strings.h"

namespace {

// One set of 1024 values serves every benchmark here, so their times compare like with like. The
// fixed seed repeats the sequence from run to run, and each benchmark asks for the set before its
// timed loop, which keeps the filling out of the measurement.
const std::vector<double>& mixedMagnitudes() {
    static const std::vector<double> values = [] {
        std::mt19937_64 rng(7);
        std::uniform_real_distribution<double> unit(-1, 1);
        std::vector<double> v;
        // The powers run from 10^-20 to 10^19. The cast to int comes before the subtraction,
        // because the remainder is unsigned and 0 - 20 would wrap.
        for (int i = 0; i < 1024; ++i) v.push_back(unit(rng) * std::pow(10.0, static_cast<int>(rng() % 40) - 20));
        return v;
    }();
    return values;
}

void BM_RealToStringForm(benchmark::State& state, std::int32_t precision, std::int32_t minW, std::int32_t expW) {
    const auto& values = mixedMagnitudes();
    std::size_t i = 0;
    // The mask stands in for a modulo and holds only while the set has 1024 values, a power of
    // two.
    for (auto _ : state) benchmark::DoNotOptimize(Strings::RealToStringForm(values[i++ & 1023], precision, minW, expW, ' '));
}

void BM_Snprintf15e(benchmark::State& state) {
    const auto& values = mixedMagnitudes();
    char buf[32];
    std::size_t i = 0;
    for (auto _ : state) {
        std::snprintf(buf, sizeof buf, "%.15e", values[i++ & 1023]);
        benchmark::DoNotOptimize(buf);
    }
}

void BM_ToChars(benchmark::State& state) {
    const auto& values = mixedMagnitudes();
    char buf[32];
    std::size_t i = 0;
    for (auto _ : state) {
        // Scientific format with 15 decimals gives the same form as "%.15e", but no terminating
        // null is written.
        benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, values[i++ & 1023], std::chars_format::scientific, 15));
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_RealToStringForm, axis_4_0_0, 4, 0, 0);
BENCHMARK_CAPTURE(BM_RealToStringForm, result_16_1_0, 16, 1, 0);
BENCHMARK_CAPTURE(BM_RealToStringForm, correlation_16_1_m4, 16, 1, -4);
BENCHMARK_CAPTURE(BM_RealToStringForm, field_16_0_0, 16, 0, 0);
BENCHMARK(BM_Snprintf15e);
BENCHMARK(BM_ToChars);
