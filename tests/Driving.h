#pragma once
// Driving the program's windows as a user does: typing into the Points dialog's fields and
// choosing menu items by their shown text.

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <utility>
#include <vector>

#include "framework/Host.h"

// The Points dialog's field bound to `link` ("VellMain.out.x").
inline QLineEdit* field(const char* link) { return Host::FindWindow(QStringLiteral("Points"))->findChild<QLineEdit*>(QLatin1String(link)); }

// Types the text over what the field holds.
inline void type(QLineEdit* f, const QString& text) {
    f->setFocus();
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f, text);
}

// Types the points into the current series, its first point over the one it has.
inline void typePoints(const std::vector<std::pair<double, double>>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) QTest::keyClick(field("VellMain.out.y"), Qt::Key_Return);
        type(field("VellMain.out.x"), QString::number(points[i].first));
        type(field("VellMain.out.y"), QString::number(points[i].second));
    }
}

// Triggers the menu item shown as `label` in the windows' language.
inline void choose(const char* label) {
    const QString shown = QCoreApplication::translate("Menus", label);
    for (QAction* menu : Host::MainWindow()->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == shown) return item->trigger();
    QFAIL(label);
}
