// A live run at a device's fastest: lines written into a pseudo-terminal at RATE a second for
// SECONDS (10^4 and 10 unless given), recorded by File › Measure Live… with the plot following.
// For every reading, the time from its line's being written to the first paint of the plot that
// shows it; and the longest the windows were busy at a time, a batch of readings taken into the
// document, refitted and painted, by the end with 10^5 points. The last line is the figure
// bench/run checks.

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/document/Document.h"
#include "app/document/VellMain.h"
#include "app/live/LiveWindow.h"
#include "app/shell/Startup.h"
#include "tests/FakeDevice.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rate = argc > 1 ? std::atoi(argv[1]) : 10000, seconds = argc > 2 ? std::atoi(argv[2]) : 10;
    const int lines = rate * seconds;
    Startup::BuildHost();
    QApplication::processEvents();
    FakeDevice device;
    if (!device.Ok() || !LiveWindow::Start(device.Port(), 115200)) return 1;

    std::vector<Clock::time_point> written(static_cast<std::size_t>(lines));
    std::atomic<int> sent{0};
    std::thread writer([&] {
        const Clock::time_point start = Clock::now();
        // A millisecond's lines at a time, on the clock.
        for (int i = 0; i < lines;) {
            QByteArray batch;
            const int end = std::min(lines, i + std::max(1, rate / 1000));
            const Clock::time_point now = Clock::now();
            for (int k = i; k < end; ++k) {
                written[static_cast<std::size_t>(k)] = now;
                batch += QByteArray::number(k) + '\t' + QByteArray::number(k % 1000 * 0.001, 'g', 17) + "\r\n";
            }
            if (!device.Write(batch)) break;
            i = end;
            sent = i;
            std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long long>(i) * 1000000 / rate));
        }
    });

    // Each paint shows the readings that came since the last one.
    std::vector<double> latency;
    latency.reserve(static_cast<std::size_t>(lines));
    std::int32_t shown = 0;
    auto paint = VellMain::view->afterPaint;
    VellMain::view->afterPaint = [&](const VellPlot::Layout& layout) {
        paint(layout);
        const Clock::time_point now = Clock::now();
        const std::int32_t points = Document::The().Current().name == "Run 1" ? Document::The().Current().points->mn : 0;
        for (; shown < points && shown < sent; ++shown) latency.push_back(ms(now - written[static_cast<std::size_t>(shown)]));
    };
    // The longest the windows were busy at a time: a batch into the document, refitted and
    // painted, the last ones a live fit of every point so far.
    double busiest = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds + 20);
    while ((shown < lines) && Clock::now() < deadline) {
        const Clock::time_point before = Clock::now();
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        busiest = std::max(busiest, ms(Clock::now() - before));
    }
    writer.join();
    LiveWindow::Stop();
    if (latency.empty()) return 1;
    std::vector<double> sorted = latency;
    std::sort(sorted.begin(), sorted.end());
    std::printf("readings written %d, shown %d\n", lines, shown);
    std::printf("the windows busy at a time, at most: %.1f ms (a batch taken, refitted and painted; %d points at the end)\n", busiest, shown);
    std::printf("line to the screen at %d lines a second: median %.1f ms, worst %.1f ms, every point %s\n", rate, sorted[sorted.size() / 2], sorted.back(),
                shown == lines ? "kept" : "NOT kept");
    return shown == lines ? 0 : 1;
}
