// Peak resident memory of the program after start-up, after 10 000 points entered through its
// commands (each followed by the repaint it asks for), and with 10^6 points opened from a file,
// shown in the plot and the table. The last line is the figure bench/run checks.

#include <QApplication>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/files/Files.h"
#include "app/shell/Startup.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "framework/Dialog.h"

namespace {

long peakKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Startup::BuildHost();
    QApplication::processEvents();
    std::printf("peak resident memory after start-up: %.1f MB\n", peakKiB() / 1024.0);
    for (int i = 1; i < 10000; ++i) {
        VellMain::AddPoint();
        VellMain::out.x = i;
        VellMain::out.y = 0.5 * i + i % 7;
        Dialog::Notify(&VellMain::out.y, VellMain::Notif);
        if (i % 100 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    std::printf("peak resident memory with %d points: %.1f MB\n", VellMain::out.mn, peakKiB() / 1024.0);
    if (argc > 1) {
        Undo::Stack().setClean();  // the typed points go unasked: no question waits for an answer
        if (!Files::OpenPath(QString::fromLocal8Bit(argv[1]))) return 1;
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        std::printf("peak resident memory with %d points opened: %.1f MB\n", VellMain::out.mn, peakKiB() / 1024.0);
    }
    return 0;
}
