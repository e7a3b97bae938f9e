// A full paint of the plot into an offscreen 96-dpi image, and the keystroke path: the
// notifier refits, refreshes and the plot repaints.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <iterator>
#include <vector>

#include "app/shell/Config.h"
#include "app/files/TableInPieces.h"
#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "data/fit/VellVell.h"
#include "framework/Dialog.h"
#include "framework/PainterFrame.h"
#include "framework/Pictures.h"

namespace {

std::shared_ptr<VellPlot::View> viewWithPoints(std::int64_t n) {
    auto d = VellData::NewData();
    for (std::int64_t i = 0; i < n; ++i) {
        if (i > 0) d->AddPoint();
        d->p->x = static_cast<double>(i);
        d->p->y = 0.5 * static_cast<double>(i) + static_cast<double>(i % 7);
    }
    auto v = std::make_shared<VellPlot::View>();
    v->data = d;
    v->au = v->velldraw = true;
    v->s0 = 1;
    VellVell::VellCalc(*d, v->a, v->b, v->sa, v->sb, v->k, v->s0);
    return v;
}

void BM_PaintOffscreen96dpi(benchmark::State& state) {
    auto v = viewWithPoints(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Pictures::Image(*v, 96));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same 10^6 points in the report look with the band and the residuals: its own ranges,
// then the plot area and the strip marked on one walk, the legend's corner counted on the way.
void BM_PaintReport96dpi(benchmark::State& state) {
    auto v = viewWithPoints(state.range(0));
    v->look.report = v->look.band = v->look.residuals = true;
    v->fit.n = state.range(0);
    v->fit.shown = {v->sa, v->sb, 0, false};
    v->fit.chi2nu = 1.0;
    for (auto _ : state) benchmark::DoNotOptimize(Pictures::Image(*v, 96));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The program's document holding `count` points loaded at once, as a file brings them; with
// `errors`, each with a σy and a σx of its own, so that the fit is York's.
void loadPoints(std::int64_t count, bool errors) {
    static bool started = false;
    if (!started) {
        Config::Setup();
        started = true;
    }
    Document::The().SetRange(0, {});
    if (VellMain::out.mn != count || Document::The().Points().AnyErrors() != errors || Document::The().Points().LeftOut() > 0) {
        std::vector<double> x, y, sy, sx;
        for (std::int64_t i = 1; i <= count; ++i) {
            x.push_back(static_cast<double>(i));
            y.push_back(0.5 * static_cast<double>(i) + static_cast<double>(i % 7));
            if (errors) sy.push_back(1 + static_cast<double>(i % 3)), sx.push_back(0.5 + static_cast<double>(i % 5) / 4);
        }
        Document::The().Load({x, y, sy, sx}, std::nullopt);
    }
}

// Typing one character into Y, over and over: Notif, the fit, Update, and the repaint that
// Update asks for.
void typeIntoY(benchmark::State& state) {
    double y = 0;
    for (auto _ : state) {
        VellMain::out.y = (y += 1);
        Dialog::Notify(&VellMain::out.y, VellMain::Notif);
        benchmark::DoNotOptimize(Pictures::Image(*VellMain::view, 96));
    }
}

// The keystroke path. With the second argument 1, each point has a σy and a σx of its own.
void BM_KeystrokePath(benchmark::State& state) {
    loadPoints(state.range(0), state.range(1) != 0);
    typeIntoY(state);
}

// The keystroke path of a law, fitted in its own coordinates: y = C·e^(k·x) of points with one
// common S0, whose errors σy / y make the fit weighted.
void BM_LawKeystroke(benchmark::State& state) {
    loadPoints(state.range(0), false);
    Document::The().SetS0(0, {1});
    Document::The().SetModel(0, LineFit::Model::exp);
    typeIntoY(state);
    Undo::Clear();
    Document::The().SetModel(0, LineFit::Model::line);
    Document::The().SetS0(0, {0});
}

// Typing into one of 16 series that hold 10^6 points in all: the current series refitted, every
// series painted in its colour with its line.
void BM_SeriesKeystroke(benchmark::State& state) {
    loadPoints(1, false);
    const std::int64_t each = state.range(0) / PointsText::kMostSeries;
    std::vector<PointsText::Sheet> series(PointsText::kMostSeries);
    for (std::size_t s = 0; s < series.size(); ++s) {
        for (std::int64_t i = 1; i <= each; ++i) {
            series[s].x.push_back(static_cast<double>(i));
            series[s].y.push_back((0.5 + 0.01 * static_cast<double>(s)) * static_cast<double>(i) + static_cast<double>(i % 7));
        }
        series[s].s0 = 1;
    }
    PointsText::Sheet sheet = std::move(series[0]);
    sheet.more.assign(std::make_move_iterator(series.begin() + 1), std::make_move_iterator(series.end()));
    Document::The().Replace(sheet);
    typeIntoY(state);
    Undo::Clear();
    Document::The().Replace(PointsText::Sheet{});
}

// Choosing what is fitted, as a click or a drag does: with the third argument 0, a point in the
// middle left out and brought back by turns; with 1, the end of the fit's range moved across
// the points. Each change is an undo step, refits and repaints.
void BM_ChooseFitted(benchmark::State& state) {
    const std::int64_t count = state.range(0);
    loadPoints(count, state.range(1) != 0);
    const bool bracket = state.range(2) != 0;
    std::int64_t step = 0;
    for (auto _ : state) {
        ++step;
        if (bracket) Undo::SetRange({-1, static_cast<double>(count / 2 + step % 1000)});
        else Undo::ToggleIn({static_cast<std::int32_t>(count / 2)});
        benchmark::DoNotOptimize(Pictures::Image(*VellMain::view, 96));
    }
    Undo::Clear();
    Document::The().SetRange(0, {});
}

// A file of 10^6 points opened to a painted plot: read, loaded into the list, fitted and
// painted on a 96-dpi image, as Open does before the window repaints.
void BM_OpenToPaintedPlot(benchmark::State& state) {
    static bool started = false;
    if (!started) {
        Config::Setup();
        started = true;
    }
    const QString file = QDir::temp().filePath(QStringLiteral("vell-bench-open.tsv"));
    {
        PointsText::Sheet sheet;
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            sheet.x.push_back(static_cast<double>(i) * 0.001);
            sheet.y.push_back(2.5 * sheet.x.back() + 1 + 0.05 * std::sin(static_cast<double>(i)));
        }
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly)) state.SkipWithError("cannot write the file");
        out.write(QByteArray::fromStdString(PointsText::Write(sheet)));
    }
    for (auto _ : state) {
        QString error;
        const auto read = TableInPieces::Read(file, "bench", error);
        if (!read || !read->ok()) state.SkipWithError("not read");
        Document::The().Load(read->sheet, read->sheet.s0);
        benchmark::DoNotOptimize(Pictures::Image(*VellMain::view, 96));
    }
    QFile::remove(file);
}

// The plot of 10^6 points as a PDF and as SVG: the bytes written, and the time.
void BM_VectorPicture(benchmark::State& state) {
    auto v = viewWithPoints(1000000);
    QByteArray bytes;
    for (auto _ : state) bytes = state.range(0) == 0 ? Pictures::Pdf(*v, "bench") : Pictures::Svg(*v);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

}  // namespace

BENCHMARK(BM_PaintOffscreen96dpi)->Arg(10)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintReport96dpi)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokePath)->Args({1000, 0})->Args({1000000, 0})->Args({1000000, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LawKeystroke)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeriesKeystroke)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseFitted)->Args({1000000, 0, 0})->Args({1000000, 0, 1})->Args({1000000, 1, 0})->Args({1000000, 1, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenToPaintedPlot)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VectorPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
