/*
 * Shows modal warnings over the window in use, and puts mnemonic letters on the standard buttons
 * of a box the caller has built.
 */
#include "framework/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <utility>

#include "framework/Host.h"

namespace Messages {

QWidget* Parent() { return QApplication::activeWindow() ? QApplication::activeWindow() : Host::MainWindow(); }

void Warn(const QString& title, const QString& text, const QString& details) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, Parent());
    if (!details.isEmpty()) box.setInformativeText(details);
    box.exec();
}

void GiveKeys(QMessageBox& box) {
    // The macro only marks the texts for the translation tools; the lookup is made in the loop
    // below, in the language then in use.
    const std::pair<QMessageBox::StandardButton, const char*> keyed[] = {{QMessageBox::Save, QT_TRANSLATE_NOOP("Messages", "&Save")},
                                                                         {QMessageBox::Discard, QT_TRANSLATE_NOOP("Messages", "&Discard")},
                                                                         {QMessageBox::Cancel, QT_TRANSLATE_NOOP("Messages", "&Cancel")}};
    // A button the box does not have comes back null and is skipped.
    for (const auto& [which, text] : keyed)
        if (QAbstractButton* button = box.button(which)) button->setText(QCoreApplication::translate("Messages", text));
}

}  // namespace Messages
