// The recovery write at a list of 10^7 points, as the program does it once a second while
// there are unsaved changes: the points copied on the user's thread into the copy kept from the
// write before, then made into text and written by threads of their own. Prints the copy's time
// and the whole write's time (the best of the writes after the first), the most memory a write
// adds to the program (the first, whose copy is made in fresh memory), and the memory the list
// itself takes for the points.

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/shell/Config.h"
#include "app/files/Recovery.h"
#include "app/document/Document.h"
#include "app/document/VellMain.h"

namespace {

long statusKiB(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(std::string(key).size()));
    return -1;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const long n = argc > 1 ? std::stol(argv[1]) : 10000000;
    Config::Setup();
    {
        std::vector<double> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
        for (long i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = static_cast<double>(i) * 0.001, y[static_cast<std::size_t>(i)] = 2.5 * x[static_cast<std::size_t>(i)] + 1 + 1e-3 * static_cast<double>(i % 17);
        Document::The().Load({x, y}, 0.05);
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("recovery-1.tsv"));
    double copy = 0, total = 0;
    long extra = 0;
    // As the program does, the copy is made into the one kept from the write before.
    PointsText::Sheet sheet;
    for (int run = 0; run < 3; ++run) {
        // The peak from here on: the kernel starts it again at the resident memory of now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKiB("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        Document::The().CopySheet(sheet);
        const double copied = secondsSince(start);
        QString error;
        if (!Recovery::Write(file, QString(), sheet, error)) {
            std::fprintf(stderr, "recovery write failed: %s\n", qPrintable(error));
            return 1;
        }
        const double took = secondsSince(start);
        const long added = statusKiB("VmHWM:") - before;
        if (run == 1 || (run > 1 && took < total)) copy = copied, total = took;
        extra = std::max(extra, added);  // the first run's copy is made in fresh memory
    }
    std::printf("recovery write of %ld points: copy %.3f s, whole write %.3f s, extra peak %.1f MB, the list's points %.1f MB\n", n, copy, total,
                static_cast<double>(extra) / 1024, static_cast<double>(n) * sizeof(VellData::Point) / (1024.0 * 1024.0));
    return 0;
}
