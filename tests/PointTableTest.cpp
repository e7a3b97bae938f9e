// The point table with real key and mouse events: in step with the Points dialog both ways,
// cell edits, deleting rows, rows through the clipboard, undo and redo across every kind of
// change, the outlier mark, and a random history undone and redone bit for bit.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QMimeData>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>
#include <bit>
#include <random>

#include "app/files/Files.h"
#include "app/points/PointTable.h"
#include "app/points/PointsClipboard.h"
#include "app/files/Recovery.h"
#include "app/shell/Startup.h"
#include "app/document/Undo.h"
#include "app/document/Document.h"
#include "app/document/VellMain.h"
#include "data/fit/ColumnPoints.h"
#include "data/fit/LineFit.h"
#include "data/fit/ListPoints.h"
#include "framework/Dialog.h"
#include "framework/Host.h"
#include "framework/Strings.h"
#include "tests/Answer.h"
#include "tests/Driving.h"
#include "tests/Lists.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

Points points() {
    VellData::Columns points;
    Document::The().Points().Values(points);
    const std::vector<double>&x = points.x, &y = points.y;
    Points p;
    for (std::size_t i = 0; i < x.size(); ++i) p.push_back({x[i], y[i]});
    return p;
}

bool sameBits(const Points& a, const Points& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<quint64>(a[i].first) != std::bit_cast<quint64>(b[i].first) ||
            std::bit_cast<quint64>(a[i].second) != std::bit_cast<quint64>(b[i].second))
            return false;
    return true;
}

QTableView* table() { return PointTable::Table(); }

PointsText::Sheet rowsOf(std::vector<double> x, std::vector<double> y) {
    PointsText::Sheet rows;
    rows.x = std::move(x);
    rows.y = std::move(y);
    return rows;
}
QString cell(int row, int column) { return table()->model()->index(row, column).data().toString(); }

// A click on a row's cell, as a user selects a point.
void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    table()->scrollTo(table()->model()->index(row, 2));
    const QRect r = table()->visualRect(table()->model()->index(row, 2));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, modifiers, r.center());
}

// Keys as the window system delivers them, through the program's shortcuts, into the focus
// widget `w` of its active window.
void keys(QWidget* w, const QKeySequence& sequence) {
    QWidget* top = w->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    w->setFocus();
    QTest::keySequence(top->windowHandle(), sequence);
}

// Chooses a menu item of the main window by its label, as the menu shows it.
// Each point's flag in the document, by position.
std::vector<bool> flags() { return flagsOf(Document::The().Points()); }

void press(const char* link) {
    QTest::mouseClick(Host::FindWindow(QStringLiteral("Points"))->findChild<QPushButton*>(QLatin1String(link)), Qt::LeftButton);
}

}  // namespace

class PointTableTest : public QObject {
    Q_OBJECT

    // A fresh list of the given points, typed into the Points dialog, with an empty history.
    void start(const Points& p, double s0 = 0) {
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
        for (std::size_t i = 0; i < p.size(); ++i) {
            if (i > 0) QTest::keyClick(field("VellMain.out.y"), Qt::Key_Return);
            type(field("VellMain.out.x"), QString::number(p[i].first, 'G', 17));
            type(field("VellMain.out.y"), QString::number(p[i].second, 'G', 17));
        }
        type(field("VellMain.out.s0"), QString::number(s0, 'G', 17));
        Undo::Clear();
    }

private slots:
    void initTestCase() {
        QDir(Recovery::Folder()).removeRecursively();
        Startup::BuildHost();
        QVERIFY(Host::FindWindow(QStringLiteral("Point Table")));
        QStringList columns;
        for (int c = 0; c < table()->model()->columnCount(); ++c) columns << table()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(columns, (QStringList{"№", QCoreApplication::translate("PointTable", "in fit"), "X", "Y", "σy", "σx", "", "", "A·X+B", "Y − (A·X+B)", "(Y − (A·X+B))/S0"}));
    }

    // "2 %" in the S0 field is an error of 2 % of each point's |y|: the fit is weighted by
    // them, as by the same errors typed into the σy cells; it is one step, the field shows it
    // back, a file keeps it; a σy cell takes "2%" of its own point's y.
    void s0AsAShareOfY() {
        start({{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}, {5, 10.1}});
        const int steps = Undo::Stack().count();
        type(field("VellMain.out.s0"), QStringLiteral("2 %"));
        QCOMPARE(Document::The().Current().s0percent, 2.0);
        QCOMPARE(Document::The().Current().request.s0, 0.0);
        QCOMPARE(Undo::Stack().count(), steps + 1);
        const FitResult::Result& fit = Document::The().Current().fit;
        QCOMPARE(fit.weights, FitResult::Weights::weighted);
        const double a = fit.parameters[0].value, sa = fit.parameters[0].error;
        QCOMPARE(VellMain::out.a, a);
        field("VellMain.out.x")->setFocus();
        QCOMPARE(field("VellMain.out.s0")->text(), QStringLiteral("2 %"));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("share.tsv"));
        QVERIFY(Files::SaveTo(file));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("# s0 = 2%\n"));
        Undo::Stack().undo();
        QCOMPARE(Document::The().Current().s0percent, 0.0);
        QCOMPARE(field("VellMain.out.s0")->text(), QStringLiteral("0.0"));
        Undo::Clear();
        QVERIFY(Files::OpenPath(file));
        QCOMPARE(Document::The().Current().s0percent, 2.0);
        QCOMPARE(Document::The().Current().fit.parameters[0].value, a);

        // The same errors in the cells, each 2 % of its y.
        type(field("VellMain.out.s0"), QStringLiteral("0"));
        for (int row = 0; row < 5; ++row) QVERIFY(table()->model()->setData(table()->model()->index(row, 4), QStringLiteral("2%"), Qt::EditRole));
        QCOMPARE(Document::The().Current().points->fp->next->sy, 0.02 * 10.1);
        QCOMPARE(Document::The().Current().fit.parameters[0].value, a);
        QCOMPARE(Document::The().Current().fit.parameters[0].error, sa);
        QVERIFY(!table()->model()->setData(table()->model()->index(0, 4), QStringLiteral("-2%"), Qt::EditRole));
    }

    // Ctrl+Home and Ctrl+End move the selection with the current point: Delete removes the row
    // that is current, never one left selected elsewhere.
    void ctrlHomeSelectsTheRowItMovesTo() {
        start({{0, 1}, {1, 3}, {2, 5}, {3, 7.5}, {4, 9}});
        clickRow(4);
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(VellMain::out.n, 1);
        const QModelIndexList selected = table()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.front().row(), 0);
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(points(), (Points{{1, 3}, {2, 5}, {3, 7.5}, {4, 9}}));
        QTest::keyClick(table(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(table()->selectionModel()->selectedRows().front().row(), 3);
    }

    void theTableAndTheDialogMoveTogether() {
        start({{0, 1}, {1, 3}, {2, 5}, {3, 7.5}});
        QCOMPARE(table()->model()->rowCount(), 4);
        QCOMPARE(table()->currentIndex().row(), 3);  // the last typed point is current
        QCOMPARE(cell(3, 2), QStringLiteral("3.0"));
        QCOMPARE(cell(3, 3), QStringLiteral("7.5"));
        clickRow(1);
        QCOMPARE(VellMain::out.n, 2);
        QCOMPARE(field("VellMain.out.x")->text(), QStringLiteral("1.0"));
        press("VellMain.Goto(3)");
        QCOMPARE(table()->currentIndex().row(), 3);
        QCOMPARE(table()->selectionModel()->selectedRows().size(), 1);
        type(field("VellMain.out.n"), "1");
        QCOMPARE(table()->currentIndex().row(), 0);
        // A typed value shows in its row at once, with the fit's columns.
        type(field("VellMain.out.y"), "1.5");
        QCOMPARE(cell(0, 3), QStringLiteral("1.5"));
        QVERIFY(!cell(0, 8).isEmpty());
        QVERIFY(cell(0, 10).isEmpty());  // S0 is 0
    }

    void editingACellRefitsAndMovesDown() {
        start({{0, 1}, {1, 3}, {2, 5}});
        clickRow(0);
        table()->setFocus();
        table()->setCurrentIndex(table()->model()->index(0, 3));
        QTest::keyClick(table(), Qt::Key_F2);
        auto* editor = table()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("3.9.1"));
        const auto beeps = Dialog::BeepCount();
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(Dialog::BeepCount(), beeps + 1);  // refused as the dialog's fields refuse it
        QCOMPARE(points()[0].second, 1.0);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("-1"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(points()[0].second, -1.0);
        QCOMPARE(table()->currentIndex().row(), 1);
        QCOMPARE(VellMain::out.n, 2);
        QCOMPARE(VellMain::out.a, 3.0);  // (0,-1), (1,3), (2,5)
        // Escape cancels.
        QTest::keyClick(table(), Qt::Key_F2);
        editor = table()->findChild<QLineEdit*>();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("100"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(points()[1].second, 3.0);
    }

    // σy and σx are typed into their cells like x and y: empty is none, below 0 is refused;
    // Delete on such a cell empties it; each edit is a step of its own. With σy the fit is
    // the weighted one and residuals are measured in each point's own σ.
    void errorsAreTypedIntoTheirCells() {
        start({{0, 1}, {1, 3}, {2, 5.5}, {3, 7}}, 0.5);
        const double commonA = VellMain::out.a;
        auto typeInto = [](int row, int column, const QString& text) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last editor goes
            table()->setFocus();
            table()->setCurrentIndex(table()->model()->index(row, column));
            QTest::keyClick(table(), Qt::Key_F2);
            auto* editor = table()->findChild<QLineEdit*>();
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        };
        typeInto(0, 4, QStringLiteral("0.1"));
        QCOMPARE(Document::The().Points().WithSy(), 1);
        QVERIFY(Document::The().Current().result.kind == LineFit::Kind::weighted);
        QVERIFY(VellMain::out.a != commonA);
        QCOMPARE(table()->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("(Y − (A·X+B))/σ"));
        const double residual = 1 - VellMain::out.b;
        QCOMPARE(table()->model()->index(0, 10).data(Qt::ToolTipRole).toString(), QString::fromStdString(Strings::ShortestText(residual / 0.1)));
        QCOMPARE(cell(0, 4), QStringLiteral("0.1"));

        const auto beeps = Dialog::BeepCount();
        typeInto(1, 5, QStringLiteral("-0.2"));
        QCOMPARE(Dialog::BeepCount(), beeps + 1);
        QCOMPARE(Document::The().Points().WithSx(), 0);
        QTest::keyClick(table()->findChild<QLineEdit*>(), Qt::Key_Escape);
        typeInto(1, 5, QStringLiteral("0.2"));
        QVERIFY(Document::The().Current().result.kind == LineFit::Kind::york);

        table()->setCurrentIndex(table()->model()->index(0, 4));
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(VellMain::out.mn, 4);  // the point stays
        QCOMPARE(Document::The().Points().WithSy(), 0);
        QVERIFY(cell(0, 4).isEmpty());
        keys(table(), QKeySequence::Undo);
        QCOMPARE(Document::The().Points().WithSy(), 1);
        keys(table(), QKeySequence::Undo);
        keys(table(), QKeySequence::Undo);
        QVERIFY(!Document::The().Points().AnyErrors());
        QVERIFY(Document::The().Current().result.kind == LineFit::Kind::common);
        QCOMPARE(VellMain::out.a, commonA);
        QCOMPARE(table()->model()->headerData(10, Qt::Horizontal).toString(), QStringLiteral("(Y − (A·X+B))/S0"));
    }

    void deleteRemovesTheSelectedRowsButNeverTheLastPoint() {
        start({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
        clickRow(1);
        clickRow(3, Qt::ControlModifier);
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(points(), (Points{{1, 1}, {3, 3}, {5, 5}}));
        QCOMPARE(VellMain::out.mn, 3);
        table()->selectAll();
        QTest::keyClick(table(), Qt::Key_Delete);
        QCOMPARE(points(), (Points{{1, 1}}));
        QTest::keyClick(table(), Qt::Key_Insert);
        QCOMPARE(points(), (Points{{1, 1}, {0, 0}}));
        QCOMPARE(VellMain::out.n, 2);
    }

    void copiedRowsPasteIntoAFreshList() {
        const Points typed{{0.1, 0.30000000000000004}, {1e-300, -2.5}, {123456789.123, 1.0 / 3}};
        start(typed);
        table()->setFocus();
        table()->selectAll();
        keys(table(), QKeySequence::Copy);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("x\ty\n0.1\t0.30000000000000004\n")));
        start({{0, 0}});
        table()->setFocus();
        keys(table(), QKeySequence::Paste);
        // The fresh list's start point (0, 0) is no measurement: the rows take its place.
        QVERIFY(sameBits(points(), typed));
        QCOMPARE(VellMain::out.n, 3);  // the last pasted point is current
        QCOMPARE(Host::MainWindow()->statusBar()->currentMessage(), QStringLiteral("Pasted 3 points"));
        // Text that is mostly not a table says how little of it was points.
        QVERIFY(PointsClipboard::PasteText(QStringLiteral("Kilroy was here\nand here\n1\t2\n")));
        QCOMPARE(Host::MainWindow()->statusBar()->currentMessage(), QStringLiteral("Pasted 1 point; lines passed over as no points: 2"));
    }

    // Copy Points with Residuals gives a spreadsheet every column the table shows, each number
    // whole: the line's value and the residuals of the rows selected.
    void theFitTravelsThroughTheClipboard() {
        start({{1, 2}, {2, 4.5}, {3, 5.5}});
        table()->setFocus();
        table()->selectAll();
        PointsClipboard::CopyWithFit();
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("№\tin fit\tX\tY\tA·X+B\tY − (A·X+B)\t(Y − (A·X+B))/S0"));
        // A = 1.75, B = 0.5 exactly: the line through these points.
        QCOMPARE(lines[2], QStringLiteral("2\t1\t2.0\t4.5\t4.0\t0.5\t"));
    }

    // Copied rows keep their errors; pasted columns are errors by their names, never by their places.
    void errorsTravelThroughTheClipboard() {
        start({{0, 1}, {1, 3}});
        Undo::SetErrors(2, 0.25, VellData::kNoError);
        table()->setFocus();
        table()->selectAll();
        keys(table(), QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x\ty\tsy\tsx\n0\t1\t\t\n1\t3\t0.25\t\n"));
        start({{0, 0}});
        QApplication::clipboard()->setText(QStringLiteral("1\t2\t0.1\t0.01\n2\t4.5\t0.2\t0.02\n"));
        table()->setFocus();
        keys(table(), QKeySequence::Paste);
        QCOMPARE(VellMain::out.mn, 2);  // in the start point's place
        QVERIFY(!Document::The().Points().AnyErrors());  // four numbers may as well be two runs
        start({{0, 0}});
        table()->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("U, V\tI, mA\tσI, mA\tσU, V\n1\t2\t0.1\t0.01\n2\t4.5\t0.2\t0.02\n"));
        keys(table(), QKeySequence::Paste);
        QCOMPARE(VellMain::out.mn, 2);
        QCOMPARE(Document::The().Points().WithSy(), 2);
        QCOMPARE(Document::The().Points().WithSx(), 2);
        QCOMPARE(cell(1, 4), QStringLiteral("0.2"));  // σI is y's error, σU x's
        QCOMPARE(cell(1, 5), QStringLiteral("0.02"));
        keys(table(), QKeySequence::Undo);
        QVERIFY(!Document::The().Points().AnyErrors());
    }

    void spreadsheetColumnsWithDecimalCommasPasteIntoTheXField() {
        start({{0, 0}});
        QApplication::clipboard()->setText(QStringLiteral("Время, с\tU, В\r\n1,5\t2,25\r\n3,0\t-4,5\r\n"));
        field("VellMain.out.x")->setFocus();
        keys(field("VellMain.out.x"), QKeySequence::Paste);
        QCOMPARE(points(), (Points{{1.5, 2.25}, {3, -4.5}}));  // in the start point's place
        // A single cell is an ordinary paste, without its line end.
        QApplication::clipboard()->setText(QStringLiteral("7.25\n"));
        type(field("VellMain.out.x"), QString());
        keys(field("VellMain.out.x"), QKeySequence::Paste);
        QCOMPARE(field("VellMain.out.x")->text(), QStringLiteral("7.25"));
        QCOMPARE(points().back().first, 7.25);
        // A bad line inserts nothing and says where.
        QApplication::clipboard()->setText(QStringLiteral("1\t2\n3\tx\n"));
        QString shown;
        answerNextBox(QStringLiteral("OK"), &shown);
        const Points before = points();
        table()->setFocus();
        keys(table(), QKeySequence::Paste);
        QCOMPARE(points(), before);
        QCOMPARE(shown, QStringLiteral("The clipboard's points could not be pasted; nothing was inserted."));
    }

    void undoAndRedoEveryKindOfChange() {
        start({{0, 1}, {1, 3}});
        const Points begin = points();
        type(field("VellMain.out.y"), "3.25");            // a visit to Y: one step
        QTest::keyClick(field("VellMain.out.y"), Qt::Key_Return);  // Add
        type(field("VellMain.out.s0"), "0.5");           // S0
        press("VellMain.DelPoint");                      // Remove
        clickRow(0);
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Delete);         // a table delete
        QApplication::clipboard()->setText(QStringLiteral("5\t6\n7\t8\n"));
        keys(table(), QKeySequence::Paste);  // a paste
        const Points end = points();
        QCOMPARE(Undo::Stack().count(), 6);
        for (int i = 0; i < 6; ++i) keys(table(), QKeySequence::Undo);
        QVERIFY(sameBits(points(), begin));
        QCOMPARE(VellMain::out.s0, 0.0);
        QVERIFY(!Files::Modified() || Undo::Stack().isClean());
        for (int i = 0; i < 5; ++i) keys(table(), QKeySequence::Redo);
        keys(table(), QKeySequence(QStringLiteral("Ctrl+Y")));  // redoes as well
        QVERIFY(sameBits(points(), end));
        QCOMPARE(VellMain::out.s0, 0.5);
        // Undo makes the changed point current.
        keys(table(), QKeySequence::Undo);
        keys(table(), QKeySequence::Undo);
        QCOMPARE(VellMain::out.n, 1);
    }

    void theUnsavedMarkFollowsTheHistory() {
        start({{0, 1}, {1, 3}});
        const QString file = QDir::temp().filePath(QStringLiteral("vell-table-test.tsv"));
        QVERIFY(Files::SaveTo(file));
        type(field("VellMain.out.x"), "9");
        QVERIFY(Files::Modified());
        keys(field("VellMain.out.x"), QKeySequence::Undo);
        QVERIFY(!Files::Modified());
        QCOMPARE(field("VellMain.out.x")->text(), QStringLiteral("1.0"));
        QFile::remove(file);
    }

    // Tab leaves the table for the panel below, so that "Use s as S0" is reached from the
    // keyboard; Shift+Tab comes back.
    void tabReachesThePanelsButtons() {
        start({{0, 0}, {1, 1.2}, {2, 1.9}, {3, 3.3}}, 1);
        QPushButton* use = nullptr;
        for (QPushButton* b : table()->window()->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')) == QLatin1String("Use s as S0")) use = b;
        QVERIFY(use != nullptr && use->isEnabled());
        QApplication::setActiveWindow(table()->window());
        table()->setFocus();
        QVERIFY(table()->hasFocus());
        const int row = table()->currentIndex().row();
        int presses = 0;
        while (QApplication::focusWidget() != use && presses++ < 6) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), use);
        QCOMPARE(table()->currentIndex().row(), row);
        while (QApplication::focusWidget() != table() && presses++ < 12) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), table());
    }

    void outliersAreMarked() {
        // y = x but for one point 8 above; its residual is 7.2, the others at most 1.1.
        start({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 12}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}, 1);
        int marked = 0;
        for (int row = 0; row < table()->model()->rowCount(); ++row) {
            const QVariant colour = table()->model()->index(row, 9).data(Qt::ForegroundRole);
            if (!colour.isValid()) continue;
            ++marked;
            QCOMPARE(row, 4);
            QCOMPARE(colour.value<QBrush>().color(), QColor(Qt::red));
            QVERIFY(table()->model()->index(row, 10).data(Qt::ToolTipRole).toString().contains(QStringLiteral("outlier")));
        }
        QCOMPARE(marked, 1);
        // A residual shows 5 significant digits; its tooltip has it whole.
        const QModelIndex residual = table()->model()->index(4, 9);
        const double whole = residual.data(Qt::UserRole).toDouble();
        QCOMPARE(residual.data(Qt::DisplayRole).toString(), QString::fromStdString(Strings::RealToStringForm(whole, 5, 0, 0, ' ')));
        QVERIFY(residual.data(Qt::DisplayRole).toString().size() <= 8);
        QVERIFY(residual.data(Qt::ToolTipRole).toString().startsWith(QString::fromStdString(Strings::ShortestText(whole))));
        type(field("VellMain.out.s0"), "0");
        QVERIFY(!table()->model()->index(4, 9).data(Qt::ForegroundRole).isValid());
        QVERIFY(cell(4, 10).isEmpty());
    }

    void theFitsQualityAndUseSAsS0() {
        start({{0, 0}, {1, 1.5}, {2, 1.5}, {3, 3}}, 0);
        QWidget* panel = PointTable::Window();
        auto* use = panel->findChild<QPushButton*>(QStringLiteral("UseScatterAsS0"));
        QVERIFY(use && use->isEnabled());
        QStringList texts;
        for (QLabel* l : panel->findChildren<QLabel*>()) texts << l->text();
        QVERIFY(texts.contains(QStringLiteral("4")));  // N
        QVERIFY(texts.contains(QStringLiteral("2")));  // ν
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith(QStringLiteral("SA from the scatter (s = ")); }));
        QTest::mouseClick(use, Qt::LeftButton);
        const double s = VellMain::out.s0;
        QVERIFY(s > 0);
        QCOMPARE(field("VellMain.out.s0")->text().toDouble(), s);
        // One step: Undo brings S0 = 0 back.
        QCOMPARE(Undo::Stack().count(), 1);
        Undo::Stack().undo();
        QCOMPARE(VellMain::out.s0, 0.0);
    }

    void resultsRoundedToTheirErrorsGoToTheClipboard() {
        // Points on y = 2x + 1 give A = 2 and B = 1; with S0 = 0.1 the errors are 0.1·√(1/10) and 0.1·√(30/50).
        start({{0, 1}, {1, 3}, {2, 5}, {3, 7}, {4, 9}}, 0.1);
        auto* shown = PointTable::Window()->findChild<QLabel*>(QStringLiteral("RoundedResults"));
        QVERIFY(shown);
        QCOMPARE(shown->text(), QStringLiteral("A = 2.000 ± 0.032\nB = 1.00 ± 0.08"));
        QTest::mouseClick(PointTable::Window()->findChild<QPushButton*>(QStringLiteral("CopyResults")), Qt::LeftButton);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied->text().startsWith(QStringLiteral("A = 2.000 ± 0.032\nB = 1.00 ± 0.08\nN = 5\nS0 = 0.1\nK = 1.0\nR² = 1.0\ns = 0.0\n")));
        QVERIFY(copied->html().contains(QStringLiteral("<td>A</td><td>2.000 ± 0.032</td>")));
    }

    // With S0 = 0 the rounded results take the errors from the scatter, and say so; without a
    // fit the panel says why in words.
    void resultsSayWhichErrorsOrWhyNone() {
        auto* shown = PointTable::Window()->findChild<QLabel*>(QStringLiteral("RoundedResults"));
        start({{0, 1}, {1, 3.1}, {2, 4.9}, {3, 7.2}}, 0);
        QVERIFY2(shown->text().contains(QStringLiteral(" (scatter)\nB = ")), qPrintable(shown->text()));
        QVERIFY(!shown->text().contains(QStringLiteral("not rounded")));
        QTest::mouseClick(PointTable::Window()->findChild<QPushButton*>(QStringLiteral("CopyResults")), Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0).endsWith(QStringLiteral(" (scatter)")));
        const QList<QLabel*> labels = PointTable::Window()->findChildren<QLabel*>();
        for (int i = 0; i + 1 < labels.size(); ++i)
            if (labels[i]->text() == QStringLiteral("χ² with S0")) QCOMPARE(labels[i + 1]->text(), QStringLiteral("S0 is 0"));
        start({{2, 1}, {2, 3}, {2, 5}}, 0.1);
        QCOMPARE(shown->text(), QStringLiteral("No result: all x are equal, so no line can be fitted."));
        start({{2, 1}}, 0.1);
        QCOMPARE(shown->text(), QStringLiteral("No result: one point; a line needs two."));
    }

    // Numbers outside the Points dialog show no spurious digits: the table the shortest text
    // of each, the panel five significant digits with the full value in the tooltip.
    void numbersShowNoSpuriousDigits() {
        start({{1, 0.009}, {2, 9.21}, {3, 12.5}, {4, 17.125}}, 0.1);
        QCOMPARE(cell(0, 3), QStringLiteral("0.009"));
        QCOMPARE(cell(1, 3), QStringLiteral("9.21"));
        QLabel* chi2nu = nullptr;
        const QList<QLabel*> labels = PointTable::Window()->findChildren<QLabel*>();
        for (int i = 0; i + 1 < labels.size(); ++i)
            if (labels[i]->text() == QStringLiteral("χ²/ν")) chi2nu = labels[i + 1];
        QVERIFY(chi2nu);
        const LineFit::Result& q = Document::The().Current().result;
        QCOMPARE(chi2nu->text(), QString::fromStdString(Strings::RealToStringForm(*q.chi2nu, 5, 0, 0, ' ')));
        QVERIFY(chi2nu->text().size() <= 7);
        QVERIFY(chi2nu->toolTip().endsWith(QStringLiteral("= ") + QString::fromStdString(Strings::ShortestText(*q.chi2nu))));
    }

    // The "in fit" column and Space on the selected rows leave points out of the fit and bring
    // them back, as do Edit › Leave Out and Bring Back; each is one step. A point out of the fit
    // is grey and the fit is that of the points without it; Copy Results counts it.
    void pointsLeaveTheFitAndComeBack() {
        start({{1, 2}, {2, 4.1}, {3, 5.9}, {4, 8.2}, {5, 30}});
        const VellData::Columns firstFour({1, 2, 3, 4}, {2, 4.1, 5.9, 8.2});
        const LineFit::Result without = LineFit::Of(FitPoints::ColumnPoints(firstFour), {});
        clickRow(4);
        table()->setFocus();
        QTest::keyClick(table(), Qt::Key_Space);
        QCOMPARE(flags(), (std::vector<bool>{true, true, true, true, false}));
        QCOMPARE(VellMain::out.a, without.a);
        QCOMPARE(VellMain::out.sb, without.sb);
        QCOMPARE(table()->model()->index(4, 1).data(Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Unchecked));
        QCOMPARE(table()->model()->index(4, 3).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
        choose("Copy R&esults");
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("N = ") + QCoreApplication::translate("Results", "%1 of %2").arg(4).arg(5)));
        QTest::keyClick(table(), Qt::Key_Space);  // back
        QCOMPARE(flags(), std::vector<bool>(5, true));

        // The check box, ticked off and on by the model as a click does.
        QVERIFY(table()->model()->setData(table()->model()->index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(flags(), (std::vector<bool>{false, true, true, true, true}));
        // Two rows selected: the menu leaves both out, then brings both back.
        clickRow(2);
        clickRow(3, Qt::ShiftModifier);
        choose("&Leave Out");
        QCOMPARE(flags(), (std::vector<bool>{false, true, false, false, true}));
        QCOMPARE(Document::The().Current().result.n, 2);
        choose("&Bring Back");
        QCOMPARE(flags(), (std::vector<bool>{false, true, true, true, true}));
        QCOMPARE(Undo::Stack().count(), 5);
        for (int i = 0; i < 5; ++i) keys(table(), QKeySequence::Undo);
        QCOMPARE(flags(), std::vector<bool>(5, true));
        QCOMPARE(VellMain::out.a, LineFit::Of(FitPoints::ListPoints(Document::The().Points()), {}).a);
    }

    // Edit › Fit Range… takes the ends as typed, refuses them backwards, and Every X clears them.
    void aFitRangeTypedIn() {
        start({{1, 2}, {2, 4.1}, {3, 5.9}, {4, 8.2}, {5, 30}});
        // Answers the range dialog with the ends given, pressing the button named.
        auto answer = [](const char* from, const char* to, const char* button, QString* said = nullptr) {
            QTimer::singleShot(0, [=] {
                QWidget* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                dialog->findChild<QLineEdit*>(QStringLiteral("from"))->setText(QLatin1String(from));
                dialog->findChild<QLineEdit*>(QStringLiteral("to"))->setText(QLatin1String(to));
                if (said != nullptr) {
                    QTest::keyClick(dialog, Qt::Key_Return);
                    *said = dialog->findChild<QLabel*>(QStringLiteral("why"))->text();
                }
                const QLatin1String pressed(button);
                if (pressed == QLatin1String("every")) QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("every")), Qt::LeftButton);
                else QTest::keyClick(dialog, pressed == QLatin1String("ok") ? Qt::Key_Return : Qt::Key_Escape);
            });
        };
        answer("", "4.5", "ok");
        choose("&Fit Range...");
        QCOMPARE(Document::The().Current().range, (VellData::FitRange{-VellData::FitRange::kOpen, 4.5}));
        QCOMPARE(Document::The().Current().result.n, 4);
        QCOMPARE(cell(4, 1), QCoreApplication::translate("PointTable", "outside"));
        QString said;
        answer("5", "1", "cancel", &said);
        choose("&Fit Range...");
        QVERIFY(!said.isEmpty());
        QCOMPARE(Document::The().Current().range.to, 4.5);
        answer("", "", "every");
        choose("&Fit Range...");
        QVERIFY(Document::The().Current().range.Whole());
        QCOMPARE(Document::The().Current().result.n, 5);
        QCOMPARE(Undo::Stack().count(), 2);
    }

    // Axis titles with units give A and B theirs, in the panel and in Copy Results; a law's A
    // and B, of its own coordinates, have none.
    void unitsFromTheAxisTitles() {
        start({{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}}, 0.1);
        Undo::SetTitles(Document::The().GetTitles(), {"", "U, V", "I (mA)"});
        auto panelText = [] {
            for (QLabel* label : table()->window()->findChildren<QLabel*>())
                if (label->text().startsWith(QStringLiteral("A = "))) return label->text();
            return QString();
        };
        static const QRegularExpression a(QStringLiteral("^A = \\([0-9.]+ ± [0-9.]+\\) mA/V$")), b(QStringLiteral("^B = \\([0-9.−-]+ ± [0-9.]+\\) mA$"));
        const QStringList shown = panelText().split(QLatin1Char('\n'));
        QVERIFY2(shown.size() >= 2 && a.match(shown[0]).hasMatch() && b.match(shown[1]).hasMatch(), qPrintable(panelText()));
        choose("Copy R&esults");
        const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QVERIFY2(a.match(copied[0]).hasMatch() && b.match(copied[1]).hasMatch(), qPrintable(copied.join(QLatin1Char('|'))));
        // χ²/ν and Q as the panel rounds them, to five significant digits, not to the last one.
        const QStringList quality = copied.filter(QRegularExpression(QStringLiteral("^(χ²/ν|Q) = ")));
        QCOMPARE(quality.size(), 2);
        for (const QString& line : quality) {
            // The digits of the number, its leading zeros not counted.
            const QString digits = line.section(QStringLiteral(" = "), 1).section(QLatin1Char('E'), 0, 0).remove(QLatin1Char('.')).remove(QRegularExpression(QStringLiteral("^0+")));
            QVERIFY2(digits.size() <= 5, qPrintable(line));
        }
        // A and B alone to paste: as the panel shows them, character for character, in ASCII and for siunitx.
        choose("Copy A and B as Te&xt");
        QCOMPARE(QApplication::clipboard()->text(), shown[0] + QLatin1Char('\n') + shown[1] + QLatin1Char('\n'));
        choose("Copy A and B as &ASCII");
        static const QRegularExpression ascii(QStringLiteral("^A = \\([0-9.]+ \\+/- [0-9.]+\\) mA/V\nB = \\([0-9.-]+ \\+/- [0-9.]+\\) mA\n$"));
        QVERIFY2(ascii.match(QApplication::clipboard()->text()).hasMatch(), qPrintable(QApplication::clipboard()->text()));
        choose("Copy A and B for La&TeX");
        static const QRegularExpression latex(QStringLiteral("^\\$A = \\\\qty\\{[0-9.]+ \\\\pm [0-9.]+\\}\\{mA/V\\}\\$\n\\$B = \\\\qty\\{[0-9.-]+ \\\\pm [0-9.]+\\}\\{mA\\}\\$\n$"));
        QVERIFY2(latex.match(QApplication::clipboard()->text()).hasMatch(), qPrintable(QApplication::clipboard()->text()));
        choose("&Exponential  y = C·e^(k·x)");
        QVERIFY2(!panelText().contains(QStringLiteral("mA")), qPrintable(panelText()));
    }

    // The Fit menu chooses the law, ticks it, refits, shows its constants in Copy Results, and is
    // one step; the law goes with the points into the file's text.
    void theFitMenuChoosesTheLaw() {
        start({{0, 5}, {1, 2.5}, {2, 1.25}, {3, 0.625}});
        auto item = [](const char* label) {
            const QString shown = QCoreApplication::translate("Menus", label);
            for (QAction* menu : Host::MainWindow()->menuBar()->actions())
                for (QAction* a : menu->menu()->actions())
                    if (a->text() == shown) {
                        emit menu->menu()->aboutToShow();
                        return a;
                    }
            return static_cast<QAction*>(nullptr);
        };
        QVERIFY(item("&Line  y = A·x + B")->isChecked());
        choose("&Exponential  y = C·e^(k·x)");
        QCOMPARE(Document::The().Current().request.model, LineFit::Model::exp);
        QVERIFY(item("&Exponential  y = C·e^(k·x)")->isChecked());
        QVERIFY(!item("&Line  y = A·x + B")->isChecked());
        QVERIFY(std::fabs(VellMain::out.a + std::log(2.0)) < 1e-12);
        QVERIFY(std::fabs(Document::The().Current().result.c - 5) < 1e-12);
        // Typing into a point mends the law's kept coordinates: the fit is the one made anew,
        // bit for bit, the point leaving the law's coordinates and coming back included.
        const int before = Undo::Stack().index();
        for (const double y : {1.4, -1.0, 1.25}) {
            Undo::SetPointOnce(3, 2, y);
            const Document::Series& series = Document::The().Current();
            const LineFit::Result fresh = LineFit::Of(FitPoints::ListPoints(*series.points, series.range), series.request);
            QVERIFY2(std::bit_cast<std::uint64_t>(series.result.a) == std::bit_cast<std::uint64_t>(fresh.a) &&
                         std::bit_cast<std::uint64_t>(series.result.sb) == std::bit_cast<std::uint64_t>(fresh.sb) &&
                         series.result.undefined == fresh.undefined,
                     qPrintable(QString::number(y)));
            // A point the law cannot take is grey and says so, its tick the user's still.
            const QModelIndex in = table()->model()->index(2, 1);
            QCOMPARE(in.data(Qt::ForegroundRole).isValid(), y < 0);
            QCOMPARE(in.data(Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Checked));
            QCOMPARE(!in.data(Qt::ToolTipRole).toString().isEmpty(), y < 0);
        }
        QCOMPARE(Document::The().Current().result.undefined, 0);
        Undo::Stack().setIndex(before);
        // The table's fitted column is the law's y, its residual y less it.
        QCOMPARE(table()->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("C·e^(k·X)"));
        QCOMPARE(table()->model()->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Y − (C·e^(k·X))"));
        QVERIFY2(std::fabs(cell(2, 8).toDouble() - 1.25) < 1e-12, qPrintable(cell(2, 8)));
        QVERIFY2(std::fabs(cell(2, 9).toDouble()) < 1e-12, qPrintable(cell(2, 9)));
        choose("Copy R&esults");
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.contains(QCoreApplication::translate("Results", "law = %1").arg(QStringLiteral("y = C·e^(k·x)"))), qPrintable(copied));
        QVERIFY2(copied.contains(QStringLiteral("\nC = ")) && copied.contains(QStringLiteral("\nk = ")), qPrintable(copied));
        QVERIFY(Document::The().Sheet().model == LineFit::Model::exp);
        choose("Through the &Origin  y = A·x");
        QCOMPARE(Document::The().Current().result.b, 0.0);
        QCOMPARE(Undo::Stack().count(), 2);
        keys(table(), QKeySequence::Undo);
        keys(table(), QKeySequence::Undo);
        QCOMPARE(Document::The().Current().request.model, LineFit::Model::line);
        QCOMPARE(VellMain::out.a, LineFit::Of(FitPoints::ListPoints(Document::The().Points()), {}).a);
    }

    void aRandomHistoryUndoesAndRedoesBitForBit() {
        const auto seed = std::random_device{}();
        qInfo("seed %u", seed);
        std::mt19937 rng(seed);
        start({{0.5, 1.25}, {2, 4}, {3, 5}});
        const Points begin = points();
        for (int step = 0; step < 120; ++step) {
            const double v = std::ldexp(static_cast<double>(rng() % 100000) - 50000, static_cast<int>(rng() % 40) - 20);
            switch (rng() % 7) {
                case 0: Undo::SetPointOnce(1 + static_cast<std::int32_t>(rng() % VellMain::out.mn), v, -v); break;
                case 1: Undo::InsertPoints(static_cast<std::int32_t>(rng() % (VellMain::out.mn + 1)), rowsOf({v, v / 3}, {1, 2})); break;
                case 2: Undo::RemovePoints({1 + static_cast<std::int32_t>(rng() % VellMain::out.mn)}); break;
                case 3: Undo::SetS0({v}); break;
                case 4: VellMain::AddPoint(); break;
                case 5: Undo::ToggleIn({1 + static_cast<std::int32_t>(rng() % VellMain::out.mn)}); break;
                case 6: Undo::SetRange(rng() % 3 == 0 ? VellData::FitRange{} : VellData::FitRange{std::min(v, 0.0), std::max(v, 0.0)}); break;
            }
        }
        const Points end = points();
        const std::vector<bool> endFlags = flags();
        const VellData::FitRange endRange = Document::The().Current().range;
        const double endS0 = VellMain::out.s0;
        while (Undo::Stack().canUndo()) Undo::Stack().undo();
        QVERIFY2(sameBits(points(), begin), qPrintable(QStringLiteral("seed %1").arg(seed)));
        QVERIFY(flags() == std::vector<bool>(begin.size(), true));
        QVERIFY(Document::The().Current().range.Whole());
        while (Undo::Stack().canRedo()) Undo::Stack().redo();
        QVERIFY2(sameBits(points(), end), qPrintable(QStringLiteral("seed %1").arg(seed)));
        QVERIFY2(flags() == endFlags, qPrintable(QStringLiteral("seed %1").arg(seed)));
        QVERIFY(Document::The().Current().range == endRange);
        QCOMPARE(std::bit_cast<quint64>(VellMain::out.s0), std::bit_cast<quint64>(endS0));
    }
};

QTEST_MAIN(PointTableTest)
#include "PointTableTest.moc"
