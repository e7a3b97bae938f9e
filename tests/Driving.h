#pragma once
// Driving the program's windows as a user does: typing into the Points dialog's fields and
// choosing menu items by their shown text.

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "framework/Host.h"

// The Points dialog's field bound to `link` ("VellMain.out.x").
inline QLineEdit* field(const char* link) { return Host::FindWindow(QStringLiteral("Points"))->findChild<QLineEdit*>(QLatin1String(link)); }

// Types the text over what the field holds.
inline void type(QLineEdit* f, const QString& text) {
    f->setFocus();
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f, text);
}

// Triggers the menu item shown as `label` in the windows' language.
inline void choose(const char* label) {
    const QString shown = QCoreApplication::translate("Menus", label);
    for (QAction* menu : Host::MainWindow()->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == shown) return item->trigger();
    QFAIL(label);
}
