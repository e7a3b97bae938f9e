// Reading a points text of 10^6 lines, next to the floor of any reader: a bare std::from_chars
// loop over the same bytes, which only converts the numbers and skips one separator each.

#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>

#include "data/PointsText.h"

namespace {

// A logger's file: times and readings with full precision, as the writer writes them.
const std::string& fileOf(std::size_t n) {
    static std::string text;
    if (!text.empty()) return text;
    std::mt19937_64 rng(3);
    std::normal_distribution<double> noise(0, 0.05);
    PointsText::Sheet sheet;
    for (std::size_t i = 0; i < n; ++i) {
        sheet.x.push_back(static_cast<double>(i) * 0.001);
        sheet.y.push_back(2.5 * sheet.x.back() + 1 + noise(rng));
    }
    sheet.s0 = 0.05;
    text = PointsText::Write(sheet);
    return text;
}

void BM_ReadPointsText(benchmark::State& state) {
    const std::string& text = fileOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const PointsText::Result r = PointsText::Read(text, "bench");
        if (!r.ok() || r.sheet.x.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("not read");
        benchmark::DoNotOptimize(r.sheet.x.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_BareFromChars(benchmark::State& state) {
    const std::string& text = fileOf(static_cast<std::size_t>(state.range(0)));
    const std::size_t header = text.find("x\ty\n") + 4;
    for (auto _ : state) {
        double sum = 0, v = 0;
        const char* p = text.data() + header;
        const char* end = text.data() + text.size();
        while (p < end) {
            p = std::from_chars(p, end, v).ptr + 1;  // the number, then its tab or line end
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

BENCHMARK(BM_ReadPointsText)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFromChars)->Arg(1000000)->Unit(benchmark::kMillisecond);
