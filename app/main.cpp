/*
 * Builds the host before the event loop starts and returns the loop's exit code.
 */
#include <QApplication>

#include "app/Startup.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vell"));
    Startup::BuildHost();
    return QApplication::exec();
}
