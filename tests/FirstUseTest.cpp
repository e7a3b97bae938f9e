// What a new user trips on, tried with real key and mouse events: refused texts are marked,
// pasted cells lose their line ends, the caret goes where the next point is typed, no window is
// lost, and the dialogs are wide enough for every text they show.

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QMap>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QDialog>
#include <QTableView>
#include <QtTest>

#include "app/files/Recovery.h"
#include "app/files/Files.h"
#include "app/points/PointTable.h"
#include "app/points/PointsClipboard.h"
#include "app/shell/Startup.h"
#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "tests/Answer.h"
#include "app/document/VellMain.h"
#include "app/shell/Windows.h"
#include "framework/Dialog.h"
#include "framework/FormControls.h"
#include "framework/Host.h"
#include "framework/StdCmds.h"
#include "framework/ViewWindow.h"

namespace {

QWidget* window(const char* title) { return Host::FindWindow(QString::fromUtf8(title)); }

template <class W = FieldControl>
W* control(const char* title, const char* link) {
    return window(title)->findChild<W*>(QLatin1String(link));
}

FieldControl* pointsField(const char* link) { return control("Points", link); }

void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Focus events come only to the active window, as on a desktop.
void activate(const char* title) {
    QWidget* w = window(title);
    w->activateWindow();
    QApplication::setActiveWindow(w);
}

QWidget* plotWindow() {
    QWidget* plot = ViewWindow::Showing(*VellMain::view);
    return plot->parentWidget() ? plot->parentWidget() : plot;
}

}  // namespace

class FirstUseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QDir(Recovery::Folder()).removeRecursively();
        Startup::BuildHost();
    }

    // At start the caret waits in X with its text selected, and the status bar says what to do;
    // later it says what an action did.
    void theStartSaysWhereToBegin() {
        FieldControl* x = pointsField("VellMain.out.x");
        QCOMPARE(window("Points")->focusWidget(), x);
        QCOMPARE(x->selectedText(), x->text());
        QStatusBar* bar = Host::MainWindow()->statusBar();
        QCOMPARE(bar->currentMessage(), QStringLiteral("Type x and y; Enter adds a point; File › Open reads a file"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("three.tsv"));
        QVERIFY(Files::SaveTo(file));
        QCOMPARE(bar->currentMessage(), QStringLiteral("Saved three.tsv"));
        QVERIFY(Files::OpenPath(file));
        QCOMPARE(bar->currentMessage(), QStringLiteral("Opened 1 point from three.tsv"));
    }

    void aRefusedTextIsMarkedUntilItConverts() {
        struct Case {
            const char* title;
            const char* link;
            const char* good;
            const char* bad;
            const char* tip;
        };
        const Case cases[] = {
            {"Points", "VellMain.out.y", "3", "3,,9", "not a number; still using 3.0 (write a number, such as 3.9, exponent as 2.5E3)"},
            {"Points", "VellMain.out.x", "2.5", "2.5e3", "not a number; still using 2.5 (write 2.5E3, exponent as 2.5E3)"},
            {"Points", "VellMain.out.s0", "0.1", "abc", "not a number; still using 0.1 (write a number, such as 3.9, exponent as 2.5E3, or a share of the value, such as 2 %)"},
            {"Points", "VellMain.out.s0", "2 %", "2 %%", "not a number; still using 2.0 % (write a number, such as 3.9, exponent as 2.5E3, or a share of the value, such as 2 %)"},
        };
        for (const Case& c : cases) {
            FieldControl* f = control(c.title, c.link);
            type(f, QLatin1String(c.good));
            const auto beeps = Dialog::BeepCount();
            type(f, QLatin1String(c.bad));
            QVERIFY2(Dialog::BeepCount() > beeps, c.bad);  // the beep stays
            QVERIFY2(f->Marked(), c.bad);
            QCOMPARE(f->toolTip(), QLatin1String(c.tip));
            QVERIFY(f->styleSheet().contains(QStringLiteral("border")));
            type(f, QLatin1String(c.good));
            QVERIFY2(!f->Marked(), c.good);
            QVERIFY(f->toolTip().isEmpty());
        }
        // A refresh that rewrites the field takes the mark away too.
        type(pointsField("VellMain.out.y"), "x");
        QVERIFY(pointsField("VellMain.out.y")->Marked());
        QTest::mouseClick(control<QPushButton>("Points", "VellMain.Goto(0)"), Qt::LeftButton);
        QVERIFY(!pointsField("VellMain.out.y")->Marked());
        QCOMPARE(pointsField("VellMain.out.y")->text(), QStringLiteral("3.0"));
        // In the plot options too.
        QCheckBox* au = control<QCheckBox>("Plot Options", "VellMain.view.au");
        if (au->isChecked()) QTest::mouseClick(au, Qt::LeftButton);
        type(control("Plot Options", "VellMain.view.xd"), "abc");
        QVERIFY(control("Plot Options", "VellMain.view.xd")->Marked());
        QTest::mouseClick(au, Qt::LeftButton);
    }

    void aPastedCellLosesItsLineEnd() {
        QApplication::clipboard()->setText(QStringLiteral(" 7.25\r\n"));
        FieldControl* s0 = pointsField("VellMain.out.s0");
        type(s0, QString());
        QTest::keySequence(s0, QKeySequence::Paste);
        QCOMPARE(s0->text(), QStringLiteral("7.25"));
        QCOMPARE(VellMain::out.s0, 7.25);
        type(s0, "0.1");
    }

    void afterAddTheCaretIsInXWithItsTextSelected() {
        activate("Points");
        QLineEdit* y = pointsField("VellMain.out.y");
        type(y, "5");
        const auto before = VellMain::out.mn;
        QTest::keyClick(y, Qt::Key_Return);
        QCOMPARE(VellMain::out.mn, before + 1);
        QLineEdit* x = pointsField("VellMain.out.x");
        QCOMPARE(window("Points")->focusWidget(), x);
        QCOMPARE(x->selectedText(), x->text());
        // So "x Tab y" types the next point, and S0 stays.
        QTest::keyClicks(x, QStringLiteral("14"));
        QTest::keyClick(x, Qt::Key_Tab);
        QTest::keyClicks(window("Points")->focusWidget(), QStringLiteral("7"));
        QCOMPARE(VellMain::out.x, 14.0);
        QCOMPARE(VellMain::out.y, 7.0);
        QCOMPARE(VellMain::out.s0, 0.1);
        // The button does the same, and Enter still adds one point a press.
        QTest::mouseClick(control<QPushButton>("Points", "VellMain.AddPoint"), Qt::LeftButton);
        QCOMPARE(window("Points")->focusWidget(), x);
        QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(VellMain::out.mn, before + 3);
    }

    void aClickIntoAFieldSelectsItsText() {
        activate("Points");
        QLineEdit* s0 = pointsField("VellMain.out.s0");
        pointsField("VellMain.out.x")->setFocus();
        QTest::mouseClick(s0, Qt::LeftButton, Qt::NoModifier, QPoint(4, s0->height() / 2));
        QCOMPARE(s0->selectedText(), s0->text());
        QTest::keyClicks(s0, QStringLiteral("1"));
        QCOMPARE(s0->text(), QStringLiteral("1"));  // not "10.1"
    }

    void theClosedPlotWindowComesBack() {
        QWidget* plot = plotWindow();
        const QPoint at = plot->pos();
        plot->close();
        QApplication::processEvents();
        QVERIFY(!plot->isVisible());
        QVERIFY(ViewWindow::Showing(*VellMain::view));  // hidden, not gone
        Windows::ShowPlot();
        QVERIFY(plotWindow()->isVisible());
        QCOMPARE(plotWindow(), plot);
        QCOMPARE(plot->pos(), at);
    }

    void aReopenedDialogComesBackWhereItWas() {
        for (int round = 0; round < 3; ++round) {
            QWidget* dialog = window("Plot Options");
            const QPoint at = dialog->pos();
            dialog->close();
            QApplication::processEvents();
            StdCmds::OpenAuxDialog("vell/Rsrc/plot.odc", "Plot Options");
            QCOMPARE(window("Plot Options")->pos(), at);
        }
    }

    // The main window grows to show the whole plot above its status bar, in either look.
    void theWholePlotShowsAboveTheStatusBar() {
        auto* area = qobject_cast<QMdiArea*>(Host::MainWindow()->centralWidget());
        QTRY_VERIFY(Host::MainWindow()->statusBar()->isVisible());
        auto shown = [&] {
            const QRect plot = plotWindow()->geometry(), room = area->viewport()->rect();
            return QStringLiteral("the plot %1x%2 at %3,%4 in %5x%6").arg(plot.width()).arg(plot.height()).arg(plot.x()).arg(plot.y())
                .arg(room.width()).arg(room.height());
        };
        auto whole = [&] { return area->viewport()->rect().contains(plotWindow()->geometry()); };
        QTRY_VERIFY2(whole(), qPrintable(shown()));
        // The report look with its residuals is taller; narrower, it fits the test's screen.
        type(control("Plot Options", "VellMain.view.widthMm"), "120");
        auto* report = control<QAbstractButton>("Plot Options", "VellMain.view.report");
        auto* residuals = control<QAbstractButton>("Plot Options", "VellMain.view.residuals");
        QTest::mouseClick(report, Qt::LeftButton);
        QTest::mouseClick(residuals, Qt::LeftButton);
        QVERIFY(VellMain::view->look.report && VellMain::view->look.residuals);
        QTRY_VERIFY2(whole(), qPrintable(shown()));
        // Plot Options, put under the main window, went down with its bottom edge as far as the
        // screen lets it.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect options = window("Plot Options")->frameGeometry(), main = Host::MainWindow()->frameGeometry();
        QVERIFY2(options.top() > main.bottom() || options.bottom() == screen.bottom(),
                 qPrintable(QStringLiteral("Plot Options from %1 to %2, the main window's bottom at %3, the screen's at %4")
                                .arg(options.top()).arg(options.bottom()).arg(main.bottom()).arg(screen.bottom())));
        QTest::mouseClick(residuals, Qt::LeftButton);
        QTest::mouseClick(report, Qt::LeftButton);
        type(control("Plot Options", "VellMain.view.widthMm"), "150");
    }

    void everyWindowIsOnTheScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (const char* title : {"Points", "Plot Options", "Point Table"}) {
            const QRect frame = window(title)->frameGeometry();
            const QString where = QStringLiteral("%1 at %2,%3 %4x%5 on a screen %6x%7").arg(QLatin1String(title)).arg(frame.x()).arg(frame.y())
                                      .arg(frame.width()).arg(frame.height()).arg(screen.width()).arg(screen.height());
            QVERIFY2(screen.contains(frame) || frame.width() > screen.width() || frame.height() > screen.height(), qPrintable(where));
        }
    }

    void theMenusOpenFromTheKeyboard() {
        QStringList letters;
        for (QAction* menu : Host::MainWindow()->menuBar()->actions()) {
            const QString text = menu->text();
            QVERIFY2(text.contains(QLatin1Char('&')), qPrintable(text));
            letters << text.mid(text.indexOf(QLatin1Char('&')) + 1, 1).toLower();
            QStringList items;
            for (QAction* item : menu->menu()->actions()) {
                QVERIFY2(item->text().contains(QLatin1Char('&')), qPrintable(item->text()));
                items << item->text().mid(item->text().indexOf(QLatin1Char('&')) + 1, 1).toLower();
            }
            items.removeDuplicates();
            QCOMPARE(items.size(), menu->menu()->actions().size());
        }
        QCOMPARE(letters, (QStringList{"f", "e", "i", "p", "w", "h"}));
    }

    // Every File and Edit command the menu document gives a key has one, on any platform: the
    // usual key where the platform names none (Save As on plain X11).
    // A decimal comma reads as the point; Enter or Add with a refused text in a field adds
    // nothing, beeps and puts the caret there; the Parts' grammar holds otherwise.
    void aTypedCommaIsADecimalPointAndARefusedTextAddsNothing() {
        type(pointsField("VellMain.out.y"), "5,6");
        QVERIFY(!pointsField("VellMain.out.y")->Marked());
        QCOMPARE(VellMain::out.y, 5.6);
        type(control("Plot Options", "VellMain.view.ymax"), "7,25");
        QCOMPARE(VellMain::view->ymax, 7.25);
        const std::int32_t points = VellMain::out.mn;
        for (const char* refused : {"1.2.3", "1,5.6", "2.5e3"}) {
            type(pointsField("VellMain.out.y"), QLatin1String(refused));
            QVERIFY2(pointsField("VellMain.out.y")->Marked(), refused);
            pointsField("VellMain.out.x")->setFocus();
            const auto beeps = Dialog::BeepCount();
            QTest::keyClick(pointsField("VellMain.out.x"), Qt::Key_Return);
            QCOMPARE(VellMain::out.mn, points);
            QVERIFY2(Dialog::BeepCount() > beeps, refused);
            QCOMPARE(pointsField("VellMain.out.y")->window()->focusWidget(), pointsField("VellMain.out.y"));
            QTest::mouseClick(control<QPushButton>("Points", "VellMain.AddPoint"), Qt::LeftButton);
            QCOMPARE(VellMain::out.mn, points);
        }
        type(pointsField("VellMain.out.y"), "6,5");
        QTest::keyClick(pointsField("VellMain.out.y"), Qt::Key_Return);
        QCOMPARE(VellMain::out.mn, points + 1);
    }

    void everyStandardCommandHasItsKey() {
        QMap<QString, QKeySequence> keys;
        for (QAction* menu : Host::MainWindow()->menuBar()->actions())
            for (QAction* item : menu->menu()->actions()) keys[QString(item->text()).remove(QLatin1Char('&'))] = item->shortcut();
        const std::pair<const char*, const char*> expected[] = {{"Save As...", "Ctrl+Shift+S"}, {"Save", "Ctrl+S"}, {"Open...", "Ctrl+O"},
                                                                {"New", "Ctrl+N"},           {"Exit", "Ctrl+Q"}, {"Undo", "Ctrl+Z"}};
        for (const auto& [text, key] : expected) {
            QVERIFY2(keys.contains(QLatin1String(text)), text);
            QCOMPARE(keys[QLatin1String(text)], QKeySequence(QLatin1String(key)));
        }
        // Pressed in any of the program's windows, the keys reach their commands: Save As and
        // Open ask for a file, Copy Points fills the clipboard.
        Undo::Clear();  // nothing unsaved: Open asks for a file at once
        for (QWidget* w : {static_cast<QWidget*>(Host::MainWindow()), window("Points"), window("Plot Options"), window("Point Table")}) {
            const QString name = w->windowTitle();
            for (const char* key : {"Ctrl+Shift+S", "Ctrl+O"}) {
                bool asked = false;
                actOnNextDialog("QFileDialog", [&asked](QWidget* dialog) {
                    asked = true;
                    static_cast<QDialog*>(dialog)->reject();
                });
                w->activateWindow();
                QApplication::setActiveWindow(w);
                QTest::keySequence(w->windowHandle(), QKeySequence(QLatin1String(key)));
                QVERIFY2(asked, qPrintable(name + QStringLiteral(": ") + QLatin1String(key)));
            }
            if (w != window("Point Table")) continue;  // the dialogs' fields copy their text, the plot its picture
            QApplication::clipboard()->clear();
            QApplication::setActiveWindow(w);
            PointTable::Table()->setFocus();
            QTest::keySequence(w->windowHandle(), QKeySequence(QStringLiteral("Ctrl+C")));
            // The rows of the point just added, which is out of the fit until it is typed.
            QVERIFY2(QApplication::clipboard()->text().endsWith(QStringLiteral("x\ty\n0\t0\n")), qPrintable(name));
        }
    }

    // An S0 typed for one measurement does not follow the user into the next file: Ctrl+O,
    // the file's name put into the dialog, Enter; S0 is the file's, else 0.
    void anOpenedFileBringsItsOwnS0() {
        QTemporaryDir dir;
        struct Case {
            const char* name;
            const char* text;
            const char* s0;
        };
        const Case cases[] = {{"currents.tsv", "1\t1e-7\n2\t2e-7\n3\t3.1e-7\n", "0.0"}, {"with.tsv", "# s0 = 0.5\n1\t2\n2\t3\n", "0.5"}};
        for (const Case& c : cases) {
            QFile file(dir.filePath(QLatin1String(c.name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.text);
            file.close();
            activate("Points");
            type(pointsField("VellMain.out.s0"), QStringLiteral("0.02"));
            QTest::keyClick(pointsField("VellMain.out.s0"), Qt::Key_Tab);
            QCOMPARE(VellMain::out.s0, 0.02);
            answerNextBox(QStringLiteral("Discard"));
            actOnNextDialog("QFileDialog", [&](QWidget* dialog) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name != nullptr);
                name->setText(file.fileName());  // as pasted: typing would open the completer's list
                QTest::keyClick(name, Qt::Key_Return);
            });
            QTest::keySequence(window("Points")->windowHandle(), QKeySequence(QStringLiteral("Ctrl+O")));
            QTRY_COMPARE(pointsField("VellMain.out.s0")->text(), QLatin1String(c.s0));
            QCOMPARE(VellMain::out.s0, QString::fromLatin1(c.s0).toDouble());
            QVERIFY(!Files::Modified());
        }
    }

    void everyTextFitsItsControl() {
        type(pointsField("VellMain.out.x"), "-1.333333333333333E-17");
        for (const char* title : {"Points", "Plot Options"}) {
            for (QLineEdit* f : window(title)->findChildren<QLineEdit*>()) {
                const int needed = f->fontMetrics().horizontalAdvance(QStringLiteral("-1.333333333333333E-17"));
                // the counters and the width in mm hold short whole numbers
                QVERIFY2(f->width() >= needed + 4 || f->objectName() == QLatin1String("VellMain.out.n") ||
                             f->objectName() == QLatin1String("VellMain.out.mn") || f->objectName() == QLatin1String("VellMain.view.widthMm"),
                         qPrintable(f->objectName()));
            }
            for (QAbstractButton* b : window(title)->findChildren<QAbstractButton*>())
                QVERIFY2(b->width() >= b->fontMetrics().horizontalAdvance(b->text()), qPrintable(b->text()));
            for (QLabel* l : window(title)->findChildren<QLabel*>())
                QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()), qPrintable(l->text()));
        }
        QVERIFY(control<QCheckBox>("Plot Options", "VellMain.view.au")->width() >=
                control<QCheckBox>("Plot Options", "VellMain.view.au")->sizeHint().width());
    }

    // Points pasted into a new document take the place of its start point (0, 0), which is no
    // measurement, in one step; pasted after a point typed, they join it.
    void pointsPastedIntoANewDocumentTakeTheStartPointsPlace() {
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
        QApplication::clipboard()->setText(QStringLiteral("1\t2.1\n2\t3.9\n3\t6.2\n"));
        PointsClipboard::Paste();
        QCOMPARE(VellMain::out.mn, 3);
        QCOMPARE(Document::The().Current().fit.n, 3);
        Undo::Stack().undo();
        QCOMPARE(VellMain::out.mn, 1);
        type(pointsField("VellMain.out.x"), "0.5");
        PointsClipboard::Paste();
        QCOMPARE(VellMain::out.mn, 4);
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }
};

QTEST_MAIN(FirstUseTest)
#include "FirstUseTest.moc"
