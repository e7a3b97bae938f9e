// Reading a points text of 10^6 lines, next to the floor of any reader: a bare std::from_chars
// loop over the same bytes, which only converts the numbers and skips one separator each; and
// opening an oscilloscope's export of 10^6 rows, sniffing included.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "data/text/PointsText.h"
#include "data/text/TableSniffer.h"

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

// An oscilloscope's export: twelve lines of settings, names and units, then time and two
// channels, as Siglent and Rigol write them.
std::string scopeExport(std::size_t n) {
    std::string text =
        "Record Length,Analog:" + std::to_string(n) + "\nSample Interval,CH1:0.0000020000000\nVertical Units,CH1:V,,,\n"
        "Vertical Scale,CH1:0.50,,,\nVertical Offset,CH1:0.00,,,\nHorizontal Units,us,,,\nHorizontal Scale,20000.0000000000,,,\n"
        "Model Number,SDS1202X-E,,,\nSerial Number,SDS1EDEC5R2457,,,\nSoftware Version,1.3.26,,,\nTime,CH1,CH2\nSecond,Volt,Volt\n";
    std::mt19937_64 rng(11);
    std::normal_distribution<double> noise(0, 0.02);
    char row[96];
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) * 2e-6;
        const int length = std::snprintf(row, sizeof row, "%.11f,%.5f,%.5f\n", t, 1.16 + noise(rng), -0.4 + noise(rng));
        text.append(row, static_cast<std::size_t>(length));
    }
    return text;
}

const std::string& scopeExportOf(std::size_t n) {
    static std::map<std::size_t, std::string> texts;
    std::string& text = texts[n];
    if (text.empty()) text = scopeExport(n);
    return text;
}

// Sniffing and reading the export: the whole of opening it, next to reading vell's own file.
void BM_ReadScopeExport(benchmark::State& state) {
    const std::string& text = scopeExportOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const PointsText::Result r = PointsText::Read(text, "bench");
        if (!r.ok() || r.sheet.x.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("not read");
        benchmark::DoNotOptimize(r.sheet.x.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Sniffing alone, which looks at a bounded prefix: the same for ten thousand rows as for a million.
void BM_Sniff(benchmark::State& state) {
    const std::string& text = scopeExportOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const TextEncoding::Decoded decoded(text);
        const TextTable::Format format = TableSniffer::Sniff(decoded);
        if (format.firstLine != 13) state.SkipWithError("not found");
        benchmark::DoNotOptimize(format.columns.data());
    }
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
BENCHMARK(BM_ReadScopeExport)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sniff)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFromChars)->Arg(1000000)->Unit(benchmark::kMillisecond);
