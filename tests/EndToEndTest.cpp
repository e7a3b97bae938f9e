// The program as a user runs it: start-up through the host, the three windows and the menu
// bar, ten points typed into the Points dialog, the results in the dialog and in the plot's
// legend, a copy of the plot, the About document, and "Exit".

#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QScreen>
#include <QScrollBar>
#include <QGuiApplication>
#include <QtTest>

#include "app/shell/Startup.h"
#include "app/document/VellMain.h"
#include "framework/Host.h"
#include "framework/ViewWindow.h"
#include "tests/Answer.h"
#include "tests/RecordingFrame.h"

namespace {

// A menu text as shown, without the "&" before the letter that opens it.
QString shown(const QAction* a) { return a->text().remove(QLatin1Char('&')); }

QAction* menuItem(QMainWindow* main, const QString& menu, const QString& item) {
    for (QAction* m : main->menuBar()->actions())
        if (shown(m) == menu)
            for (QAction* a : m->menu()->actions())
                if (shown(a) == item) return a;
    return nullptr;
}

}  // namespace

class EndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void aSessionFromStartToExit() {
        QMainWindow* main = Startup::BuildHost();
        QWidget* points = Host::FindWindow(QStringLiteral("Points"));
        QVERIFY(points && Host::FindWindow(QStringLiteral("Plot Options")) && Host::FindWindow(QStringLiteral("Untitled 1")));
        QStringList menus;
        for (QAction* m : main->menuBar()->actions()) menus << shown(m);
        QCOMPARE(menus, (QStringList{"File", "Edit", "Fit", "Points", "Windows", "Help"}));

        // Ten points near y = 0.5 x + 2, typed as a user types them: X, Tab, Y, Enter.
        const double ys[] = {2.1, 2.4, 3.1, 3.4, 4.1, 4.4, 5.0, 5.6, 5.9, 6.6};
        auto* x = points->findChild<QLineEdit*>(QStringLiteral("VellMain.out.x"));
        x->setFocus();
        for (int i = 0; i < 10; ++i) {
            if (i > 0) QTest::keyClick(points->focusWidget(), Qt::Key_Return);
            x->setFocus();
            QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(x, QString::number(i));
            QTest::keyClick(x, Qt::Key_Tab);
            QTest::keyClick(points->focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(points->focusWidget(), QString::number(ys[i]));
        }
        QCOMPARE(points->findChild<QLineEdit*>(QStringLiteral("VellMain.out.mn"))->text(), QStringLiteral("10"));
        const QString a = points->findChild<QLineEdit*>(QStringLiteral("VellMain.out.a"))->text();
        QVERIFY2(a.startsWith(QStringLiteral("0.50")), qPrintable(a));

        // The plot window paints, and its legend shows what the dialog shows.
        auto* plot = main->findChild<ViewWindow*>();
        QVERIFY(plot);
        const QImage picture = plot->grab().toImage();
        QVERIFY(picture.pixelColor(picture.width() / 2, picture.height() / 3) != QColor(Qt::black));
        RecordingFrame f;
        VellMain::view->Restore(f, 0, 0, 0, 0);
        const auto legend = std::find_if(f.calls.begin(), f.calls.end(), [](const Call& c) { return c.text.rfind("A = ", 0) == 0; });
        QVERIFY(legend != f.calls.end());
        QVERIFY2(QString::fromStdString(legend->text).startsWith(QStringLiteral("A = ") + a + QStringLiteral(" error = ")),
                 legend->text.c_str());

        // Copy the plot: a picture in two formats, a snapshot of this moment.
        plot->setFocus();
        QTest::keySequence(plot, QKeySequence::Copy);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasFormat(QStringLiteral("image/png")) && copied->hasFormat(QStringLiteral("image/svg+xml")));
        const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
        QVERIFY(svg.contains("VELL results"));
        QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(x, QStringLiteral("100"));
        QCOMPARE(QApplication::clipboard()->mimeData()->data(QStringLiteral("image/svg+xml")), svg);

        // Help, About...: a document window of its own; the dialogs stay.
        menuItem(main, QStringLiteral("Help"), QStringLiteral("About..."))->trigger();
        auto* about = main->findChild<QTextBrowser*>();
        QVERIFY(about && about->isReadOnly());
        QVERIFY(about->toPlainText().contains(QStringLiteral("Диалог Точки")));
        // A window of its own, not one inside the main window, its text's width within the screen.
        QVERIFY(about->isWindow());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(about->frameGeometry()));
        QVERIFY(about->width() >= std::min(about->document()->idealWidth(), screen.width() * 0.8));
        QVERIFY(!about->horizontalScrollBar()->isVisible());
        QCOMPARE(about->document()->firstBlock().layout()->lineCount(), 1);  // the heading on one line
        QVERIFY(Host::FindWindow(QStringLiteral("Points")));

        // Windows, Poinst Input while open: no second window.
        menuItem(main, QStringLiteral("Windows"), QStringLiteral("Poinst Input"))->trigger();
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) open += w->isVisible() && w->windowTitle() == QLatin1String("Points");
        QCOMPARE(open, 1);

        // File, Exit asks about the unsaved points first; Discard ends the event loop.
        QString question;
        answerNextBox(QStringLiteral("Discard"), &question);
        QTimer::singleShot(0, menuItem(main, QStringLiteral("File"), QStringLiteral("Exit")), &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(question, QStringLiteral("Save changes to Untitled 1?"));
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
