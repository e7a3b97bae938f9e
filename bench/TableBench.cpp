// What a keystroke costs the point table with 10^6 points: the refresh that follows every
// change (the table's cells, its current row) and the repaint of its visible rows.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTableView>

#include "app/shell/Config.h"
#include "app/points/PointTable.h"
#include "app/document/Document.h"
#include "app/document/VellMain.h"
#include "framework/Host.h"

namespace {

void BM_TableKeystroke(benchmark::State& state) {
    static bool started = false;
    if (!started) {
        Host::CreateMainWindow();
        Config::Setup();
        PointTable::Open();
        started = true;
    }
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<double> x(n), y(n);
    for (std::size_t i = 0; i < n; ++i) x[i] = static_cast<double>(i), y[i] = 0.5 * static_cast<double>(i);
    Document::The().Load({x, y}, 0.1);
    QTableView* table = PointTable::Table();
    QImage image(table->viewport()->size(), QImage::Format_RGB32);
    std::int32_t at = static_cast<std::int32_t>(n / 2);
    for (auto _ : state) {
        VellMain::GoTo(at += 1);  // the refresh every keystroke ends in
        QPainter painter(&image);
        table->viewport()->render(&painter);
    }
}

}  // namespace

BENCHMARK(BM_TableKeystroke)->Arg(1000000)->Unit(benchmark::kMillisecond);
