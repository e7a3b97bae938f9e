/*
 * Stores each message first, logs it, then opens a box that does not block the caller and deletes
 * itself on closing; without a QApplication only the box is skipped.
 */
#include "framework/Trap.h"

#include <QApplication>
#include <QMessageBox>
#include <QtGlobal>

namespace Trap {

namespace {
std::string last;
}

void Report(const std::string& message) {
    last = message;
    qWarning("vell: %s", message.c_str());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Trap"), QString::fromStdString(message));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

const std::string& Last() { return last; }

}  // namespace Trap
