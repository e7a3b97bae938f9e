// A full paint of the plot into an offscreen 96-dpi image, and the keystroke path: the
// notifier refits, refreshes and the plot repaints.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "app/Config.h"
#include "app/VellMain.h"
#include "data/VellVell.h"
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

// Typing one character into Y with 1 000 points: Notif, the fit, Update, and the repaint that
// Update asks for.
void BM_KeystrokePath(benchmark::State& state) {
    static bool started = false;
    if (!started) {
        Config::Setup();
        started = true;
    }
    while (VellMain::out.mn < state.range(0)) {
        VellMain::AddPoint();
        VellMain::out.x = VellMain::out.mn;
        VellMain::out.y = 0.5 * VellMain::out.mn + VellMain::out.mn % 7;
        VellMain::Notif(Dialog::changed, 0, 0);
    }
    double y = 0;
    for (auto _ : state) {
        VellMain::out.y = (y += 1);
        VellMain::Notif(Dialog::changed, 0, 0);
        benchmark::DoNotOptimize(Pictures::Image(*VellMain::view, 96));
    }
}

}  // namespace

BENCHMARK(BM_PaintOffscreen96dpi)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokePath)->Arg(1000)->Unit(benchmark::kMillisecond);
