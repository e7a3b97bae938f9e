// Several series in one document, driven as a user drives them: Points › New Series, typing
// into the new series, the series list (naming, hiding, choosing the current one), the plot of
// them all in their colours, the comparison in the list and in Copy Results, saving and
// opening, and undo.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "app/files/Files.h"
#include "app/files/Recovery.h"
#include "app/points/PointTable.h"
#include "app/series/SeriesList.h"
#include "app/shell/Startup.h"
#include "framework/Host.h"
#include "plot/SeriesStyle.h"
#include "tests/Answer.h"
#include "tests/Driving.h"
#include "tests/RecordingFrame.h"

namespace {

// The calls of a paint of the plot in a colour: the markers and lines of one series.
std::size_t paintedIn(Ports::Color colour) {
    RecordingFrame f(true);
    VellMain::view->Restore(f, 0, 0, 0, 0);
    return static_cast<std::size_t>(std::count_if(f.calls.begin(), f.calls.end(), [colour](const Call& c) { return c.col == colour && c.op != Call::String; }));
}

std::vector<double> xsOf(std::size_t s) {
    VellData::Columns c;
    Document::The().AllSeries()[s].points->Values(c);
    return c.x;
}

}  // namespace

class SeriesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QDir(Recovery::Folder()).removeRecursively();
        Startup::BuildHost();
    }

    void seriesAddedTypedShownComparedKeptAndUndone() {
        Document& document = Document::The();
        typePoints({{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}});
        type(field("VellMain.out.s0"), QStringLiteral("0.1"));
        const Ports::Color blue = SeriesStyle::Colour(1);
        QCOMPARE(paintedIn(blue), 0u);

        // A new series is current, fitted as the first is, with one point to type over.
        choose("&New Series");
        QCOMPARE(document.AllSeries().size(), 2u);
        QCOMPARE(document.CurrentIndex(), 1u);
        QCOMPARE(VellMain::out.mn, 1);
        QCOMPARE(VellMain::out.s0, 0.1);
        QCOMPARE(document.SeriesName(1), QStringLiteral("Series 2"));
        typePoints({{1, 1.1}, {2, 1.9}, {3, 3.2}});
        QCOMPARE(VellMain::out.mn, 3);
        QCOMPARE(document.AllSeries()[0].points->mn, 4);
        // Both on the plot: the current series in blue circles over the first's black squares.
        QVERIFY(paintedIn(blue) > 3 * 3);
        QCOMPARE(VellMain::view->others.size(), 1u);

        // The list: named in place, the first hidden, then chosen.
        SeriesList::Open();
        QTableWidget* list = SeriesList::List();
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->currentRow(), 1);
        list->item(1, 1)->setText(QStringLiteral("hot"));
        QCOMPARE(document.SeriesName(1), QStringLiteral("hot"));
        list->item(0, 0)->setCheckState(Qt::Unchecked);
        QVERIFY(!document.AllSeries()[0].shown);
        QVERIFY(VellMain::view->others.empty());
        list->setCurrentCell(0, 1);
        QCOMPARE(document.CurrentIndex(), 0u);
        QCOMPARE(VellMain::out.mn, 4);
        // The point table and its panel follow, to a series of as many points too.
        PointTable::Open();
        QCOMPARE(PointTable::Table()->model()->rowCount(), 4);
        QCOMPARE(PointTable::Table()->model()->index(3, 3).data().toString(), QStringLiteral("7.8"));
        QCOMPARE(VellMain::view->others.size(), 1u);  // the current one is drawn, hidden or not
        QVERIFY2(SeriesList::Window()->findChild<QLabel*>()->text().startsWith(QStringLiteral("Series 1 – hot: slopes differ by ")),
                 qPrintable(SeriesList::Window()->findChild<QLabel*>()->text()));
        choose("Copy R&esults");
        QVERIFY2(QApplication::clipboard()->text().contains(QStringLiteral("\nSeries 1 – hot: slopes differ by ")), qPrintable(QApplication::clipboard()->text()));

        // Saved and opened again: both series, their names, points and switches.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("two.tsv"));
        QVERIFY(Files::SaveTo(file));
        Files::New();
        QCOMPARE(document.AllSeries().size(), 1u);
        QVERIFY(Files::OpenPath(file));
        QCOMPARE(document.AllSeries().size(), 2u);
        QCOMPARE(document.SeriesName(1), QStringLiteral("hot"));
        QVERIFY(!document.AllSeries()[0].shown);
        QCOMPARE(xsOf(0), (std::vector<double>{1, 2, 3, 4}));
        QCOMPARE(xsOf(1), (std::vector<double>{1, 2, 3}));
        QCOMPARE(document.AllSeries()[1].request.s0, 0.1);

        // Removed, and undone: back in its place with its points; redone, gone again.
        list->setCurrentCell(0, 1);
        choose("&Remove Series");
        QCOMPARE(document.AllSeries().size(), 1u);
        QCOMPARE(document.SeriesName(0), QStringLiteral("hot"));
        QCOMPARE(list->rowCount(), 1);
        Undo::Stack().undo();
        QCOMPARE(document.AllSeries().size(), 2u);
        QCOMPARE(xsOf(0), (std::vector<double>{1, 2, 3, 4}));
        QCOMPARE(document.CurrentIndex(), 0u);
        Undo::Stack().redo();
        QCOMPARE(document.AllSeries().size(), 1u);
        // A step on a series not current makes it current when undone.
        Undo::Stack().undo();
        list->setCurrentCell(1, 1);
        typePoints({{9, 9}});
        list->setCurrentCell(0, 1);
        Undo::Stack().undo();
        QCOMPARE(document.CurrentIndex(), 1u);
        QCOMPARE(VellMain::out.x, 1.0);
        QVERIFY(!Files::Modified());  // back to the file as opened
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }

    // Two series of as many points, each typed alike: the table shows the current one's.
    void theTableFollowsTheCurrentSeries() {
        typePoints({{1, 2}, {2, 4}});
        choose("&New Series");
        typePoints({{1, 5}, {2, 9}});
        PointTable::Open();
        auto cell = [](int row) { return PointTable::Table()->model()->index(row, 3).data().toString(); };
        QCOMPARE(cell(1), QStringLiteral("9.0"));
        Document::The().SetCurrent(0);
        QCOMPARE(cell(1), QStringLiteral("4.0"));
        Document::The().SetCurrent(1);
        QCOMPARE(cell(1), QStringLiteral("9.0"));
        QVERIFY(Files::Modified());
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }

    // A series whose file names a formula of one's own is fitted by it with no start values,
    // aside, the windows going on meanwhile, and refitted from the last answer at once as a
    // point is typed; the plot draws its curve, the legend names its parameters; Fit › a law puts
    // the law in its place, and undo brings it back.
    void aFormulaFromAFileIsFittedAndDrawn() {
        PointsText::Sheet sheet;
        for (int i = 0; i < 30; ++i) sheet.x.push_back(0.3 * i), sheet.y.push_back(3.2 * std::exp(-0.3 * i / 2.4) + 0.8 + (i % 2 == 0 ? 0.01 : -0.01));
        sheet.s0 = 0.01;
        sheet.formula = "A*exp(-x/tau) + C";
        Document& document = Document::The();
        document.Replace(sheet);
        QVERIFY(document.Current().refitting);
        QTRY_VERIFY_WITH_TIMEOUT(!document.Current().refitting, 20000);
        const FitResult::Result& fit = document.Current().fit;
        QVERIFY2(fit.ok(), "no fit");
        QVERIFY(std::fabs(fit.Value("A") - 3.2) < 0.05 && std::fabs(fit.Value("tau") - 2.4) < 0.05 && std::fabs(fit.Value("C") - 0.8) < 0.05);
        QVERIFY(std::isinf(VellMain::out.a));  // the dialog's A and B are the line's
        VellMain::view->look.report = true;
        const std::vector<std::string> legend = VellMain::view->LegendLines();
        QCOMPARE(legend.front(), std::string("y = A*exp(-x/tau) + C"));
        QVERIFY(legend[2].rfind("tau = ", 0) == 0);
        VellMain::view->look.report = false;
        QVERIFY(paintedIn(Ports::black) > 30);  // the points, and the curve in short chords
        // The classic results name the formula's parameters in the line's A and B's place.
        RecordingFrame classic(true);
        VellMain::view->Restore(classic, 0, 0, 0, 0);
        const auto drawn = [&](const char* start) {
            return std::any_of(classic.calls.begin(), classic.calls.end(), [&](const Call& c) { return c.op == Call::String && c.text.rfind(start, 0) == 0; });
        };
        QVERIFY(drawn("A = 3.") && drawn("R² = ") && !drawn("A = inf"));
        const double tau = fit.Value("tau");
        Undo::SetPoint(1, 0, 4.5);
        QVERIFY(!document.Current().refitting);
        QVERIFY(document.Current().fit.ok() && document.Current().fit.Value("tau") != tau);
        Undo::SetModel(LineFit::Model::line);
        QVERIFY(document.Current().formula.empty());
        Undo::Stack().undo();
        QCOMPARE(document.Current().formula, std::string("A*exp(-x/tau) + C"));
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }

    // At most 16 series: the seventeenth is not added, and the user is told.
    void sixteenSeriesAtMost() {
        for (int i = 1; i < PointsText::kMostSeries; ++i) choose("&New Series");
        QCOMPARE(Document::The().AllSeries().size(), std::size_t{PointsText::kMostSeries});
        QString seen;
        answerNextBox(QStringLiteral("OK"), &seen);
        choose("&New Series");
        QVERIFY2(seen.contains(QStringLiteral("at most 16 series")), qPrintable(seen));
        QCOMPARE(Document::The().AllSeries().size(), std::size_t{PointsText::kMostSeries});
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }
};

QTEST_MAIN(SeriesTest)
#include "SeriesTest.moc"
