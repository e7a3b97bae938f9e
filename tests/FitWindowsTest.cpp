// The windows of a fit driven as a user drives them. Fit › Formula…: a formula typed, with a
// mistake on the way; the fit running aside and its results in the table; a parameter held; a
// model chosen from the catalogue; Escape stopping a long fit; and undo taking each step back.
// The quantities typed under the results: worked out with their units and verdicts, in the
// legend, and undone.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <cmath>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "app/files/Files.h"
#include "app/files/Recovery.h"
#include "app/formula/FormulaWindow.h"
#include "app/points/PointTable.h"
#include "app/shell/Startup.h"
#include "framework/Host.h"
#include "tests/Answer.h"
#include "tests/Driving.h"

namespace {

QWidget* pane() { return FormulaWindow::Window(); }
template <class T>
T* part(const char* name) {
    return pane()->findChild<T*>(QLatin1String(name));
}
QString cell(int row, int column) {
    const QTableWidgetItem* item = part<QTableWidget>("FormulaParameters")->item(row, column);
    return item ? item->text() : QString();
}

// Whether the menu item shown as `label` bears its tick as its menu opens.
bool ticked(const char* label) {
    const QString shown = QCoreApplication::translate("Menus", label);
    for (QAction* menu : Host::MainWindow()->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (item->text() == shown) {
                emit menu->menu()->aboutToShow();
                return item->isChecked();
            }
    return false;
}

// A decay to an offset, sampled `n` times, with a small noise that repeats nowhere.
PointsText::Sheet decay(int n) {
    PointsText::Sheet sheet;
    for (int i = 0; i < n; ++i) {
        const double x = 6.0 * i / n;
        sheet.x.push_back(x);
        sheet.y.push_back(3.2 * std::exp(-x / 1.7) + 0.8 + 0.01 * std::sin(0.7 * i * i));
    }
    return sheet;
}

}  // namespace

class FitWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QDir(Recovery::Folder()).removeRecursively();
        Startup::BuildHost();
    }

    void aFormulaTypedIsFittedHeldAndUndone() {
        Document& document = Document::The();
        document.Replace(decay(40));
        Undo::Clear();
        choose("&Formula...");
        QVERIFY(pane() != nullptr && pane()->isVisible());
        QLineEdit* formula = part<QLineEdit>("Formula");
        QTRY_VERIFY(formula->hasFocus());

        // Each keystroke's formula that reads is fitted; half a formula is a mistake, said with
        // its place, the last one that read staying fitted meanwhile.
        QTest::keyClicks(formula, QStringLiteral("A*exp(-x/tau"));
        QCOMPARE(part<QLabel>("FormulaMistake")->text(), QStringLiteral("a ')' is missing after position 12"));
        QVERIFY(document.Current().formula.find("exp(") == std::string::npos);
        QTest::keyClicks(formula, QStringLiteral(") + C"));
        QVERIFY(part<QLabel>("FormulaMistake")->text().isEmpty());
        QCOMPARE(document.Current().formula, std::string("A*exp(-x/tau) + C"));
        QTRY_VERIFY_WITH_TIMEOUT(!document.Current().refitting, 20000);
        QVERIFY(ticked("&Formula...") && !ticked("&Line  y = A·x + B"));
        const FitResult::Result& fit = document.Current().fit;
        QVERIFY(fit.ok());
        QVERIFY(std::fabs(fit.Value("tau") - 1.7) < 0.01);
        QCOMPARE(part<QTableWidget>("FormulaParameters")->rowCount(), 3);
        QCOMPARE(cell(1, 0), QStringLiteral("tau"));
        QVERIFY2(cell(1, 3).contains(QStringLiteral(" ± ")), qPrintable(cell(1, 3)));
        QVERIFY2(part<QLabel>("FormulaState")->text().startsWith(QStringLiteral("converged in")), qPrintable(part<QLabel>("FormulaState")->text()));
        QCOMPARE(part<QTableWidget>("FormulaCorrelations")->rowCount(), 3);

        // C held where the fit put it: one parameter fewer, and said so in the table.
        const std::int64_t nu = fit.nu;
        part<QTableWidget>("FormulaParameters")->item(2, 2)->setCheckState(Qt::Checked);
        QVERIFY(!document.Current().refitting);
        QCOMPARE(document.Current().fit.nu, nu + 1);
        QVERIFY2(cell(2, 3).endsWith(QStringLiteral("(held)")), qPrintable(cell(2, 3)));
        QCOMPARE(part<QTableWidget>("FormulaCorrelations")->rowCount(), 2);
        // Held where the free fit has it, holding costs nothing the points would not allow.
        QVERIFY2(part<QLabel>("FormulaState")->text().contains(QStringLiteral("holding C: χ² rises by ")) &&
                     part<QLabel>("FormulaState")->text().endsWith(QStringLiteral("the points allow it")),
                 qPrintable(part<QLabel>("FormulaState")->text()));
        // A start typed for a held parameter is the value it is held at.
        part<QTableWidget>("FormulaParameters")->item(2, 1)->setText(QStringLiteral("0.75"));
        QCOMPARE(document.Current().hold, (ParameterList::Values{{"C", 0.75}}));
        QCOMPARE(document.Current().fit.Value("C"), 0.75);

        // Undo takes back the held value, the holding, then the whole formula typed.
        Undo::Stack().undo();
        QCOMPARE(document.Current().hold.size(), 1u);
        Undo::Stack().undo();
        QVERIFY(document.Current().hold.empty());
        Undo::Stack().undo();
        QVERIFY(document.Current().formula.empty());
        QVERIFY(ticked("&Line  y = A·x + B") && !ticked("&Formula..."));
        QVERIFY(part<QTableWidget>("FormulaParameters")->rowCount() == 0);
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }

    // A model of the catalogue is its formula in the field; a fit over many points that runs
    // long stops at Escape, and says so, the windows never having waited.
    void aModelChosenAndAFitStopped() {
        Document& document = Document::The();
        document.Replace(decay(200000));
        FormulaWindow::Open();
        auto* models = part<QComboBox>("FormulaModels");
        const int gauss = models->findData(QStringLiteral("A*exp(-(x-x0)^2/(2*s^2)) + B + C*x"));
        QVERIFY(gauss > 0);
        models->setCurrentIndex(gauss);
        emit models->activated(gauss);
        QCOMPARE(part<QLineEdit>("Formula")->text(), QStringLiteral("A*exp(-(x-x0)^2/(2*s^2)) + B + C*x"));
        QVERIFY(document.Current().refitting);
        QVERIFY(part<QLabel>("FormulaState")->text().contains(QStringLiteral("Escape")));
        QTest::keyClick(part<QLineEdit>("Formula"), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!document.Current().refitting, 20000);
        QCOMPARE(document.Current().fit.why, FitResult::Why::stopped);
        QVERIFY(pane()->isVisible());  // the Escape stopped the fit, and closed nothing
        QCOMPARE(part<QLabel>("FormulaState")->text(), QStringLiteral("No result: the fit was stopped before it ended."));
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }

    // The pendulum end to end: L and T typed with S0 their error, the line through the origin
    // in Y = y^2 chosen in Fit › Coordinates…, and g = 4*pi^2/A typed under the results: g with
    // its error carried from T's, its unit m/s² and its verdict against 9.81, as worked out by
    // hand to 1e-12; undone, the points are fitted as measured again.
    void thePendulumEndToEnd() {
        Document& document = Document::The();
        const std::vector<std::pair<double, double>> measured{{0.2, 0.899}, {0.4, 1.270}, {0.6, 1.553}, {0.8, 1.797}, {1.0, 2.008}};
        typePoints(measured);
        type(field("VellMain.out.s0"), QStringLiteral("0.005"));
        type(Host::FindWindow(QStringLiteral("Plot Options"))->findChild<QLineEdit*>(QStringLiteral("VellMain.view.xTitle")), QStringLiteral("L, m"));
        type(Host::FindWindow(QStringLiteral("Plot Options"))->findChild<QLineEdit*>(QStringLiteral("VellMain.view.yTitle")), QStringLiteral("T, s"));
        choose("Through the &Origin  y = A·x");
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            type(dialog->findChild<QLineEdit*>(QStringLiteral("CoordinateY")), QStringLiteral("y^2"));
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("CoordinatesSaid"))->text(), QStringLiteral("The plot: T², s² against L, m."));
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        choose("&Coordinates...");
        QCOMPARE(document.Current().coordinates.y, std::string("y^2"));
        QCOMPARE(document.Current().points->mn, 5);  // the points stay as measured
        QWidget* panel = Host::FindWindow(QStringLiteral("Point Table"));
        auto* quantities = panel->findChild<QLineEdit*>(QStringLiteral("Quantities"));
        quantities->setFocus();
        QTest::keyClicks(quantities, QStringLiteral("g = 4*pi^2/A vs 9.81"));

        // By hand: T² against L through the origin, each point weighed by 1/σ(T²)², σ(T²) = 2·T·σT.
        double sxx = 0, sxy = 0;
        for (const auto& [l, t] : measured) {
            const double w = 1 / std::pow(2 * t * 0.005, 2);
            sxx += w * l * l, sxy += w * l * t * t;
        }
        const double a = sxy / sxx, g = 4 * M_PI * M_PI / a, sg = g / a / std::sqrt(sxx);
        const Quantity::Value v = Quantity::Of(document.Current().quantities.at(0), document.Current().fit, {{"A", "s²/m"}});
        QVERIFY(std::fabs(v.value - g) <= 1e-12 * g && std::fabs(v.error - sg) <= 1e-12 * sg);
        QCOMPARE(v.unit, std::string("m/s²"));
        const QString results = panel->findChild<QLabel*>(QStringLiteral("RoundedResults"))->text();
        QVERIFY2(results.contains(QStringLiteral("A = (4.031 ± 0.012) s²/m")) && results.contains(QStringLiteral("g = (9.793 ± 0.028) m/s², agrees with 9.81 within 0.6 σ (p = 0.54)")),
                 qPrintable(results));
        QCOMPARE(QString::fromStdString(VellMain::view->YAxis()), QStringLiteral("T², s²"));
        // Through the origin B is held, with no error to round it to, and R² is of T² about 0.
        QVERIFY2(results.contains(QStringLiteral("B = 0.0 (held)")) && !results.contains(QStringLiteral("not rounded")), qPrintable(results));
        QStringList labels;
        for (const QLabel* label : panel->findChildren<QLabel*>()) labels << label->text();
        QVERIFY(labels.contains(QStringLiteral("R²")) && !labels.contains(QStringLiteral("R² = K²")));
        // The table shows T² beside T, headed as the axis is; X is as measured and has no column.
        QTableView* table = PointTable::Table();
        QVERIFY(table->isColumnHidden(6) && !table->isColumnHidden(7));
        QCOMPARE(table->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("T², s²"));
        QCOMPARE(table->model()->index(1, 3).data().toString(), QStringLiteral("1.27"));
        QCOMPARE(table->model()->index(1, 7).data().toDouble(), 1.270 * 1.270);
        Undo::Stack().undo();  // the quantity
        Undo::Stack().undo();  // the coordinates
        QVERIFY(!document.Current().coordinates.Any());
        QCOMPARE(document.Current().drawn, document.Current().points);
        QVERIFY(table->isColumnHidden(7));
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }

    // A discharge fitted by the exponential law; τ = −1/k typed under the results is worked out
    // in the unit of x, set against the value it should have, shown in the report legend, and
    // undone as one step; what does not read is said and changes nothing.
    void quantitiesTypedUnderTheResults() {
        Document& document = Document::The();
        PointsText::Sheet sheet = decay(30);
        for (double& y : sheet.y) y -= 0.8;  // no offset: the law's own curve
        sheet.model = LineFit::Model::exp;
        sheet.s0 = 0.01;
        sheet.xTitle = "t, s";
        sheet.yTitle = "U, V";
        document.Replace(sheet);
        Undo::Clear();
        QWidget* panel = Host::FindWindow(QStringLiteral("Point Table"));
        QVERIFY(panel != nullptr);
        auto* field = panel->findChild<QLineEdit*>(QStringLiteral("Quantities"));
        QVERIFY(field != nullptr);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("tau = -1/k vs 1.7 ± 0.01"));
        QCOMPARE(document.Current().quantities.size(), 1u);
        const QString results = panel->findChild<QLabel*>(QStringLiteral("RoundedResults"))->text();
        QVERIFY2(results.contains(QRegularExpression(QStringLiteral("tau = \\(?1\\.\\d+ ± 0\\.\\d+\\)? s, (agrees with|differs from) 1.7 "))), qPrintable(results));
        VellMain::view->look.report = true;
        const std::vector<std::string> legend = VellMain::view->LegendLines();
        VellMain::view->look.report = false;
        QVERIFY(std::any_of(legend.begin(), legend.end(), [](const std::string& line) { return line.rfind("tau = ", 0) == 0; }));
        QTest::keyClicks(field, QStringLiteral("; R = "));
        QVERIFY(panel->findChild<QLabel*>(QStringLiteral("QuantityMistake"))->isVisible());
        QCOMPARE(document.Current().quantities.size(), 1u);
        Undo::Stack().undo();
        QVERIFY(document.Current().quantities.empty());
        QVERIFY(field->text().isEmpty() || !field->hasFocus());
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }
};

QTEST_MAIN(FitWindowsTest)
#include "FitWindowsTest.moc"
