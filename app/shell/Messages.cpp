/*
 * Shows a modal warning over the active window, or over the main window when none is active; Warn
 * returns only after the box is closed.
 */
#include "app/shell/Messages.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "framework/Host.h"

namespace Messages {

QWidget* Parent() { return QApplication::activeWindow() ? QApplication::activeWindow() : Host::MainWindow(); }

void Warn(const QString& title, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, Parent());
    if (!details.isEmpty()) box.setInformativeText(details);
    box.exec();
}

}  // namespace Messages
