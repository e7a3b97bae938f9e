// The running application: start-up state, the commands and notifiers driven through the real
// Points and Plot Options dialogs with key and mouse events, and what the plot shows.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <limits>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/document/VellMain.h"
#include "app/shell/Config.h"
#include "framework/Dialog.h"
#include "framework/Host.h"
#include "framework/StdCmds.h"
#include "framework/ViewWindow.h"
#include "tests/Lists.h"
#include "tests/RecordingFrame.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

QWidget* window(const char* title) { return Host::FindWindow(QString::fromUtf8(title)); }

template <class W = QLineEdit>
W* control(const char* title, const char* link) {
    QWidget* w = window(title);
    return w ? w->findChild<W*>(QString::fromLatin1(link)) : nullptr;
}

QLineEdit* pointsField(const char* link) { return control("Points", link); }
QLineEdit* optionsField(const char* link) { return control("Plot Options", link); }

// Replaces a field's text by typing, as a user selecting all and typing over it.
void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// What the framework does when it repaints the plot.
std::vector<Call> paintPlot() {
    RecordingFrame f;
    VellMain::view->Restore(f, 0, 0, 0, 0);
    return f.calls;
}

// The plot's window, and the place in it of a point given in data units.
ViewWindow* plotWindow() { return ViewWindow::Showing(*VellMain::view); }
QPoint placeOf(double x, double y, bool onStrip = false) {
    const VellPlot::Layout lay = VellMain::view->LayOut();
    const VellPlot::Mapping m = onStrip ? lay.Strip() : lay.main;
    const double scale = plotWindow()->Scale();
    const double perUnitX = scale * plotWindow()->logicalDpiX() / (25.4 * Ports::mm), perUnitY = scale * plotWindow()->logicalDpiY() / (25.4 * Ports::mm);
    return QPoint(static_cast<int>(std::lround(m.x.Map(x) * perUnitX)), static_cast<int>(std::lround(m.y.Map(y) * perUnitY)));
}

// A drag across the plot with a button held, as a hand makes it: pressed, moved on the way, let go.
void drag(QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* w = plotWindow();
    QTest::mousePress(w, button, modifiers, from);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(from + (to - from) * step / 4), w->mapToGlobal(QPointF(from + (to - from) * step / 4)), Qt::NoButton,
                         button, modifiers);
        QApplication::sendEvent(w, &move);
    }
    QTest::mouseRelease(w, button, modifiers, to);
}

// Each point's flag in the document, by position.
std::vector<bool> flags() { return flagsOf(Document::The().Points()); }

bool hasLegend(const std::vector<Call>& calls) {
    return std::any_of(calls.begin(), calls.end(), [](const Call& c) { return c.text == "VELL results :"; });
}

}  // namespace

class AppTest : public QObject {
    Q_OBJECT

    // Back to one point (0, 0) with s0 = 0 and automatic scaling.
    void reset() {
        QTest::mouseClick(control<QPushButton>("Points", "VellMain.Goto(3)"), Qt::LeftButton);
        while (VellMain::out.mn > 1) QTest::mouseClick(control<QPushButton>("Points", "VellMain.DelPoint"), Qt::LeftButton);
        type(pointsField("VellMain.out.x"), "0");
        type(pointsField("VellMain.out.y"), "0");
        type(pointsField("VellMain.out.s0"), "0");
        VellMain::view->au = true;
        VellMain::drawVell = true;
        VellMain::Notif(Dialog::changed, 0, 0);
        paintPlot();
    }

    // Types the points in order as a user does: the first over the start point, then Enter, ...
    void enter(const std::vector<std::pair<const char*, const char*>>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0) QTest::keyClick(pointsField("VellMain.out.y"), Qt::Key_Return);
            type(pointsField("VellMain.out.x"), points[i].first);
            type(pointsField("VellMain.out.y"), points[i].second);
        }
    }

private slots:
    void initTestCase() {
        Host::CreateMainWindow();
        Config::Setup();
        QVERIFY(window("Points"));
        QVERIFY(window("Plot Options"));
        QVERIFY(window("Untitled 1"));
    }

    void startUpState() {
        QCOMPARE(VellMain::out.n, 1);
        QCOMPARE(VellMain::out.mn, 1);
        for (double v : {VellMain::out.a, VellMain::out.sa, VellMain::out.b, VellMain::out.sb, VellMain::out.k}) QCOMPARE(v, kInf);
        QVERIFY(VellMain::view->velldraw);
        QCOMPARE(pointsField("VellMain.out.n")->text(), QStringLiteral("1"));
        QCOMPARE(pointsField("VellMain.out.mn")->text(), QStringLiteral("1"));
        for (const char* link : {"VellMain.out.x", "VellMain.out.y", "VellMain.out.s0"})
            QCOMPARE(pointsField(link)->text(), QStringLiteral("0.0"));
        for (const char* link : {"VellMain.out.a", "VellMain.out.sa", "VellMain.out.b", "VellMain.out.sb", "VellMain.out.k"})
            QCOMPARE(pointsField(link)->text(), QStringLiteral("inf"));
        QCOMPARE(control<QPushButton>("Plot Options", "VellMain.RevalidateView")->text(), QStringLiteral("Р В"));
        QCOMPARE(control<QPushButton>("Plot Options", "VellMain.Print")->text(), QStringLiteral("Печать"));
        QStringList captions;
        for (QLabel* label : window("Points")->findChildren<QLabel*>()) captions << label->text();
        QVERIFY(captions.contains(QStringLiteral("Point №")) && captions.contains(QStringLiteral("из")));
        QVERIFY(control<QCheckBox>("Plot Options", "VellMain.view.au")->isChecked());
        QVERIFY(control<QCheckBox>("Plot Options", "VellMain.drawVell")->isChecked());
        paintPlot();
        QCOMPARE(optionsField("VellMain.view.xmin")->text(), QStringLiteral("-1.0"));
        QCOMPARE(optionsField("VellMain.view.xnd")->text(), QStringLiteral("0.5"));
    }

    void typingAPointFitsAtEveryKeystroke() {
        reset();
        enter({{"0", "1"}, {"1", "3"}, {"2", "5"}});
        QCOMPARE(VellMain::out.mn, 3);
        QCOMPARE(VellMain::out.n, 3);
        QCOMPARE(VellMain::out.a, 2.0);
        QCOMPARE(VellMain::out.b, 1.0);
        QCOMPARE(pointsField("VellMain.out.a")->text(), QStringLiteral("2.0"));
        QCOMPARE(pointsField("VellMain.out.k")->text(), QStringLiteral("1.0"));
        QCOMPARE(pointsField("VellMain.out.y")->text(), QStringLiteral("5"));  // as typed
        type(pointsField("VellMain.out.s0"), "1");
        QCOMPARE(VellMain::out.sa, std::sqrt(0.5));
        type(pointsField("VellMain.out.s0"), "2");
        QCOMPARE(VellMain::out.sa, 2 * std::sqrt(0.5));
        QCOMPARE(VellMain::out.a, 2.0);
        QCOMPARE(VellMain::out.k, 1.0);
        QCOMPARE(VellMain::view->s0, 2.0);
        QCOMPARE(VellMain::view->a, 2.0);
        // A minus before a number is no error: S0 stays, and so do the errors of A and B.
        type(pointsField("VellMain.out.s0"), "-5");
        QCOMPARE(Document::The().Current().request.s0, 0.0);  // the lone minus on the way stood for 0
        QVERIFY(VellMain::out.sa >= 0 && VellMain::out.s0 >= 0);
    }

    void enterAddsAPointAfterTheCurrentOne() {
        reset();
        enter({{"0", "1"}, {"1", "3"}, {"2", "5"}});
        type(pointsField("VellMain.out.n"), "2");
        QCOMPARE(pointsField("VellMain.out.x")->text(), QStringLiteral("1.0"));
        for (int i = 0; i < 3; ++i) QTest::keyClick(pointsField("VellMain.out.x"), Qt::Key_Enter);
        QCOMPARE(VellMain::out.mn, 6);
        QCOMPARE(VellMain::out.n, 5);
        QCOMPARE(VellMain::out.x, 0.0);
        QCOMPARE(pointsField("VellMain.out.mn")->text(), QStringLiteral("6"));
    }

    // A point just added stays out of the fit until its X or Y is typed, even as the 0 it has:
    // the figures do not jump to a fit through (0, 0). Undo makes it new again.
    void aNewPointStaysOutUntilTyped() {
        reset();
        enter({{"1", "2"}, {"2", "4.1"}, {"3", "5.9"}});
        const double a = VellMain::out.a, sa = VellMain::out.sa;
        QTest::keyClick(pointsField("VellMain.out.y"), Qt::Key_Return);
        QCOMPARE(VellMain::out.mn, 4);
        QCOMPARE(VellMain::out.a, a);
        QCOMPARE(VellMain::out.sa, sa);
        QCOMPARE(Document::The().Current().result.n, 3);
        QVERIFY(VellMain::view->SomeOut());
        type(pointsField("VellMain.out.x"), "0");
        QCOMPARE(Document::The().Current().result.n, 4);
        QVERIFY(VellMain::out.a != a);
        Undo::Stack().undo();
        QCOMPARE(Document::The().Current().result.n, 3);
        QVERIFY(Document::The().Points().p->fresh);
        Undo::Stack().redo();
        QCOMPARE(Document::The().Current().result.n, 4);
        // Typed Y alone takes it in too.
        QTest::keyClick(pointsField("VellMain.out.y"), Qt::Key_Return);
        QCOMPARE(Document::The().Current().result.n, 4);
        type(pointsField("VellMain.out.y"), "7");
        QCOMPARE(Document::The().Current().result.n, 5);
    }

    void pointNumbersOutOfRangeAreRefused() {
        reset();
        enter({{"0", "1"}, {"1", "3"}, {"2", "5"}});
        type(pointsField("VellMain.out.n"), "2");
        const double a = VellMain::out.a;
        for (const char* number : {"0", "-1", "4"}) {
            type(pointsField("VellMain.out.n"), number);
            QCOMPARE(VellMain::out.n, 2);
            QCOMPARE(pointsField("VellMain.out.n")->text(), QStringLiteral("2"));
        }
        type(pointsField("VellMain.out.n"), "1");
        QCOMPARE(VellMain::out.y, 1.0);
        QCOMPARE(VellMain::out.a, a);
    }

    void navigationAndRemoval() {
        reset();
        enter({{"0", "1"}, {"1", "3"}, {"2", "5"}});
        auto press = [](const char* link) { QTest::mouseClick(control<QPushButton>("Points", link), Qt::LeftButton); };
        press("VellMain.Goto(0)");
        QCOMPARE(VellMain::out.n, 1);
        press("VellMain.Goto(1)");
        QCOMPARE(VellMain::out.n, 1);
        press("VellMain.Goto(2)");
        QCOMPARE(VellMain::out.n, 2);
        press("VellMain.Goto(3)");
        press("VellMain.Goto(2)");
        QCOMPARE(VellMain::out.n, 3);
        VellMain::Goto(7);
        QCOMPARE(VellMain::out.n, 3);
        press("VellMain.DelPoint");
        QCOMPARE(VellMain::out.mn, 2);
        QCOMPARE(VellMain::out.n, 2);
        press("VellMain.DelPoint");
        press("VellMain.DelPoint");
        QCOMPARE(VellMain::out.mn, 1);
        QCOMPARE(VellMain::out.a, kInf);
        QCOMPARE(pointsField("VellMain.out.a")->text(), QStringLiteral("inf"));
    }

    // "1e-3" typed over X (a small e is refused): the "1" applied at the first keystroke does
    // not stay when the field is left holding the refused text; the point keeps its value from
    // before the edit, and the edit leaves no undo step behind.
    void aRefusedTextLeftBehindKeepsThePointsValue() {
        reset();
        enter({{"-0.05", "1"}, {"1", "3"}, {"2", "5"}});
        // The focus moves with clicks and keys in the active window only.
        window("Points")->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window("Points")));
        auto press = [](const char* link) { QTest::mouseClick(control<QPushButton>("Points", link), Qt::LeftButton); };
        press("VellMain.Goto(0)");
        const double a = VellMain::out.a;
        const int steps = Undo::Stack().count();
        QLineEdit* x = pointsField("VellMain.out.x");
        type(x, "1e-3");
        QCOMPARE(VellMain::out.x, 1.0);
        QCOMPARE(x->text(), QStringLiteral("1e-3"));
        press("VellMain.Goto(2)");
        press("VellMain.Goto(1)");
        QCOMPARE(VellMain::out.n, 1);
        QCOMPARE(VellMain::out.x, -0.05);
        QCOMPARE(VellMain::out.a, a);
        QCOMPARE(Undo::Stack().count(), steps);
        // Leaving by Tab does the same; a text that converts stays.
        type(x, "2e");
        QTest::keyClick(x, Qt::Key_Tab);
        QCOMPARE(VellMain::out.x, -0.05);
        type(x, "0.5");
        QTest::keyClick(x, Qt::Key_Tab);
        QCOMPARE(VellMain::out.x, 0.5);
    }

    void tabOrderInBothDialogs_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Points") << "Points"
                                << QStringList{"VellMain.out.n", "VellMain.Goto(0)", "VellMain.Goto(1)", "VellMain.Goto(2)",
                                               "VellMain.Goto(3)", "VellMain.out.x", "VellMain.out.y", "VellMain.out.s0",
                                               "VellMain.DelPoint", "VellMain.AddPoint", "VellMain.out.n"};
        QTest::newRow("Plot Options") << "Plot Options"
                                      << QStringList{"VellMain.view.xmin", "VellMain.view.xmax", "VellMain.view.xd",
                                                     "VellMain.view.xnd", "VellMain.view.ymin", "VellMain.view.ymax",
                                                     "VellMain.view.yd", "VellMain.view.ynd", "VellMain.view.au",
                                                     "VellMain.drawVell", "VellMain.RevalidateView", "VellMain.Print",
                                                     // the title fields and the report look below the Part's controls join the cycle
                                                     "VellMain.view.title", "VellMain.view.xTitle", "VellMain.view.yTitle",
                                                     "VellMain.view.report", "VellMain.view.widthMm", "VellMain.view.line",
                                                     "VellMain.view.legend", "VellMain.view.band", "VellMain.view.residuals",
                                                     "VellMain.view.logAxes", "VellMain.view.quantities", "VellMain.view.legendAt", "VellMain.view.xmin"};
    }
    void tabOrderInBothDialogs() {
        QFETCH(QString, title);
        QFETCH(QStringList, order);
        QWidget* w = Host::FindWindow(title);
        QVERIFY(w);
        // The window's own focus widget: the offscreen platform activates only one window.
        w->findChild<QWidget*>(order.front())->setFocus();
        QVERIFY(w->focusWidget());
        QStringList seen{w->focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            seen << w->focusWidget()->objectName();
        }
        QCOMPARE(seen, order);
        QTest::keyClick(w->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(w->focusWidget()->objectName(), order[order.size() - 2]);
    }

    void autoScaleOverridesTypedRanges() {
        reset();
        enter({{"0", "0"}, {"10", "20"}});
        paintPlot();
        QCOMPARE(optionsField("VellMain.view.xmax")->text(), QStringLiteral("11.0"));
        type(optionsField("VellMain.view.xmax"), "50");
        paintPlot();
        QCOMPARE(VellMain::view->xmax, 11.0);
        QCOMPARE(optionsField("VellMain.view.xmax")->text(), QStringLiteral("11.0"));

        QTest::mouseClick(control<QCheckBox>("Plot Options", "VellMain.view.au"), Qt::LeftButton);
        QVERIFY(!VellMain::view->au);
        type(optionsField("VellMain.view.xmin"), "0");
        type(optionsField("VellMain.view.xmax"), "10");
        paintPlot();
        QCOMPARE(VellMain::view->xmin, 0.0);
        QCOMPARE(VellMain::view->xmax, 10.0);
        QCOMPARE(VellMain::out.mn, 2);  // the points and results stay
        QCOMPARE(VellMain::out.a, 2.0);

        // An empty range shows the error line; ticking Auto Scale again restores the plot.
        type(optionsField("VellMain.view.xmax"), "0");
        auto calls = paintPlot();
        QCOMPARE(calls.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(calls[0].text), QStringLiteral(" ERROR : xmin = xmax OR ymin = ymax "));
        QTest::mouseClick(control<QCheckBox>("Plot Options", "VellMain.view.au"), Qt::LeftButton);
        calls = paintPlot();
        QVERIFY(calls.size() > 1);
    }

    void drawVellDataTogglesLineAndLegend() {
        reset();
        enter({{"0", "1"}, {"1", "3"}});
        QVERIFY(hasLegend(paintPlot()));
        auto* box = control<QCheckBox>("Plot Options", "VellMain.drawVell");
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!VellMain::drawVell);
        QVERIFY(!VellMain::view->velldraw);
        QVERIFY(!hasLegend(paintPlot()));
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(hasLegend(paintPlot()));
    }

    // The plot's own options change no result: the plot repaints unrefitted, and its look goes
    // into the document, which keeps it for the file: a change of it is a step Undo takes back.
    // A point or S0 refits.
    void theLookRepaintsWithoutARefit() {
        reset();
        enter({{"0", "1"}, {"1", "3"}, {"2", "5"}});
        const std::uint64_t fits = Document::The().FitCount();
        const char* const boxes[] = {"VellMain.view.report", "VellMain.view.band", "VellMain.view.residuals", "VellMain.view.au",
                                     "VellMain.drawVell"};
        for (const char* link : boxes) QTest::mouseClick(control<QCheckBox>("Plot Options", link), Qt::LeftButton);
        type(optionsField("VellMain.view.xmax"), "10");
        auto* place = control<QComboBox>("Plot Options", "VellMain.view.legendAt");
        QTest::keyClick(place, Qt::Key_End);  // the last place: under the plot area
        QCOMPARE(Document::The().FitCount(), fits);
        const PointsText::Look look = Document::The().GetLook();
        QVERIFY(look.report && look.band && look.residuals);
        QCOMPARE(look.legendAt, PointsText::LegendAt::below);
        QTest::keyClick(place, Qt::Key_Home);
        QVERIFY(!hasLegend(paintPlot()));  // the report look's legend stands in the plot, without the Draw VELL Data switch
        for (const char* link : boxes) QTest::mouseClick(control<QCheckBox>("Plot Options", link), Qt::LeftButton);
        QCOMPARE(Document::The().GetLook(), PointsText::Look{});
        QCOMPARE(Document::The().FitCount(), fits);
        // A width is 40 to 400 mm: one on the way there, or beyond, leaves the document the last
        // that was one (100 of 100000), never what a file would not read back.
        type(optionsField("VellMain.view.widthMm"), "100000");
        QCOMPARE(Document::The().GetLook().widthMm, 100);
        type(optionsField("VellMain.view.widthMm"), "1");
        QCOMPARE(Document::The().GetLook().widthMm, 100);
        QTest::mouseClick(control<QCheckBox>("Plot Options", "VellMain.view.band"), Qt::LeftButton);
        QCOMPARE(Document::The().GetLook().widthMm, 100);  // another switch takes no width on the way
        QTest::mouseClick(control<QCheckBox>("Plot Options", "VellMain.view.band"), Qt::LeftButton);
        type(optionsField("VellMain.view.widthMm"), "120");
        QCOMPARE(Document::The().GetLook().widthMm, 120);
        type(optionsField("VellMain.view.widthMm"), "150");
        QTest::mouseClick(control<QCheckBox>("Plot Options", "VellMain.view.band"), Qt::LeftButton);
        QVERIFY(Document::The().GetLook().band && !Undo::Stack().isClean());
        Undo::Stack().undo();
        QVERIFY(!Document::The().GetLook().band);
        QVERIFY(!control<QCheckBox>("Plot Options", "VellMain.view.band")->isChecked());
        type(pointsField("VellMain.out.s0"), "3");
        QCOMPARE(Document::The().FitCount(), fits + 1);
    }

    // A click on a point or on its residual leaves it out of the fit and brings it back; a drag
    // with the right button or Shift sets the fit's range, its bracket drags an end, Escape and
    // a double click clear it; each is one undo step.
    void theMouseChoosesWhatIsFitted() {
        reset();
        Document::The().SetRange(0, {});
        enter({{"1", "2.1"}, {"2", "3.9"}, {"3", "6.2"}, {"4", "7.8"}, {"5", "10.1"}, {"6", "30"}});
        Document::The().SetIn(0, {1}, {true});
        paintPlot();
        const int steps = Undo::Stack().count();
        QTest::mouseClick(plotWindow(), Qt::LeftButton, Qt::NoModifier, placeOf(6, 30));
        QCOMPARE(flags(), (std::vector<bool>{true, true, true, true, true, false}));
        QCOMPARE(Document::The().Current().result.n, 5);
        QTest::mouseClick(plotWindow(), Qt::LeftButton, Qt::NoModifier, placeOf(6, 30));
        QCOMPARE(flags(), std::vector<bool>(6, true));
        QTest::mouseClick(plotWindow(), Qt::LeftButton, Qt::NoModifier, placeOf(3.5, 20));  // no point there
        QCOMPARE(flags(), std::vector<bool>(6, true));

        // On the residuals' strip of the report look: the residual of point 2.
        PointsText::Look look = Document::The().GetLook();
        look.report = look.residuals = true;
        Document::The().SetLook(look);
        const double a = VellMain::out.a, b = VellMain::out.b;
        QTest::mouseClick(plotWindow(), Qt::LeftButton, Qt::NoModifier, placeOf(2, 3.9 - (a * 2 + b), true));
        QCOMPARE(flags(), (std::vector<bool>{true, false, true, true, true, true}));
        Document::The().SetLook({});
        QCOMPARE(Undo::Stack().count(), steps + 3);
        Undo::Stack().undo();

        // The range: dragged with the right button, then with Shift, then its end dragged.
        drag(placeOf(1.5, 5), placeOf(5.5, 5), Qt::RightButton);
        const VellData::FitRange dragged = Document::The().Current().range;
        QVERIFY2(std::fabs(dragged.from - 1.5) < 0.05 && std::fabs(dragged.to - 5.5) < 0.05, qPrintable(QString::number(dragged.from)));
        QCOMPARE(Document::The().Current().result.n, 4);
        QCOMPARE(VellMain::view->fitRange, dragged);
        drag(placeOf(0.7, 5), placeOf(4.5, 5), Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(Document::The().Current().result.n, 4);
        QVERIFY(Document::The().Current().range.from < 1);
        drag(placeOf(Document::The().Current().range.to, 5), placeOf(6.5, 5), Qt::LeftButton);
        QCOMPARE(Document::The().Current().result.n, 6);
        QVERIFY(Document::The().Current().range.to > 6);
        QTest::mouseDClick(plotWindow(), Qt::LeftButton, Qt::NoModifier, placeOf(3.5, 5));
        QVERIFY(Document::The().Current().range.Whole());
        Undo::Stack().undo();
        QVERIFY(!Document::The().Current().range.Whole());
        plotWindow()->setFocus();
        QTest::keyClick(plotWindow(), Qt::Key_Escape);
        QVERIFY(Document::The().Current().range.Whole());
        // Two clicks and three ranges; the double click's clearing, undone, gave way to Escape's.
        QCOMPARE(Undo::Stack().count(), steps + 6);
    }

    // A drag with the left button zooms into its rectangle and the wheel about the pointer,
    // the middle button pans, Home goes back to automatic scaling; the fit stays. The point
    // under the pointer is read out in the status bar.
    void theMouseZoomsPansAndReads() {
        reset();
        Document::The().SetRange(0, {});
        enter({{"1", "2.1"}, {"2", "3.9"}, {"3", "6.2"}, {"4", "7.8"}, {"5", "10.1"}});
        paintPlot();
        const double a = VellMain::out.a;
        drag(placeOf(1.5, 2), placeOf(3.5, 7), Qt::LeftButton);
        QVERIFY(!VellMain::view->au);
        QVERIFY2(std::fabs(VellMain::view->xmin - 1.5) < 0.05 && std::fabs(VellMain::view->xmax - 3.5) < 0.05, qPrintable(QString::number(VellMain::view->xmin)));
        QVERIFY(std::fabs(VellMain::view->ymin - 2) < 0.1 && std::fabs(VellMain::view->ymax - 7) < 0.1);
        // Plot Options shows the range zoomed to with 15 significant digits at most: no
        // spurious last digit of a computed number.
        const QString shown = optionsField("VellMain.view.xmin")->text();
        QVERIFY2(std::fabs(shown.toDouble() - VellMain::view->xmin) <= 1e-14 * std::fabs(VellMain::view->xmin), qPrintable(shown));
        QVERIFY2(QString(shown).remove(QRegularExpression(QStringLiteral("[^0-9]"))).remove(QRegularExpression(QStringLiteral("^0+"))).size() <= 15, qPrintable(shown));
        QCOMPARE(VellMain::out.a, a);
        QCOMPARE(flags(), std::vector<bool>(5, true));
        const double width = VellMain::view->xmax - VellMain::view->xmin;
        QWheelEvent wheel(QPointF(placeOf(2.5, 4)), plotWindow()->mapToGlobal(QPointF(placeOf(2.5, 4))), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(plotWindow(), &wheel);
        paintPlot();
        QVERIFY(VellMain::view->xmax - VellMain::view->xmin < width);
        const double left = VellMain::view->xmin;
        drag(placeOf(2.5, 4), placeOf(3, 4), Qt::MiddleButton);
        paintPlot();
        QVERIFY(VellMain::view->xmin < left);
        plotWindow()->setFocus();
        QTest::keyClick(plotWindow(), Qt::Key_Home);
        paintPlot();
        QVERIFY(VellMain::view->au);
        QTest::keyClick(plotWindow(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(!VellMain::view->au);
        QTest::keyClick(plotWindow(), Qt::Key_Home);
        QCOMPARE(VellMain::out.a, a);

        paintPlot();
        QTest::mouseMove(plotWindow(), placeOf(3, 6.2));
        QVERIFY2(Host::MainWindow()->statusBar()->currentMessage().contains(QStringLiteral("3: x = 3.0, y = 6.2")),
                 qPrintable(Host::MainWindow()->statusBar()->currentMessage()));
    }

    // What changes in the document, from wherever, shows in the dialog and the plot.
    void theFaceFollowsTheDocument() {
        reset();
        enter({{"0", "1"}, {"1", "3"}, {"2", "5"}});
        Document::The().SetS0(Document::The().CurrentIndex(), {0.5});
        QCOMPARE(VellMain::out.s0, 0.5);
        QCOMPARE(VellMain::out.sa, 0.5 * std::sqrt(0.5));
        QCOMPARE(pointsField("VellMain.out.s0")->text(), QStringLiteral("0.5"));
        QCOMPARE(VellMain::view->s0, 0.5);
        Document::The().SetTitles({"Ohm", "I, mA", "U, V"});
        QCOMPARE(optionsField("VellMain.view.title")->text(), QStringLiteral("Ohm"));
        QCOMPARE(VellMain::view->yTitle, std::string("U, V"));
        Document::The().SetTitles({});
    }

    void dialogsOpenOnceAndReopenWithTheirValues() {
        reset();
        enter({{"0", "1"}, {"4", "3"}});
        StdCmds::OpenAuxDialog("vell/Rsrc/vell.odc", "Points");
        int points = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) points += w->isVisible() && w->windowTitle() == QLatin1String("Points");
        QCOMPARE(points, 1);
        window("Points")->close();
        QApplication::processEvents();
        QVERIFY(window("Points") == nullptr);
        StdCmds::OpenAuxDialog("vell/Rsrc/vell.odc", "Points");
        QVERIFY(window("Points"));
        QCOMPARE(pointsField("VellMain.out.x")->text(), QStringLiteral("4.0"));
        QCOMPARE(pointsField("VellMain.out.mn")->text(), QStringLiteral("2"));
    }

    void unknownFormsAreReported() {
        StdCmds::OpenAuxDialog("vell/Rsrc/none.odc", "Nothing");
        QVERIFY(window("Nothing") == nullptr);
    }
};

QTEST_MAIN(AppTest)
#include "AppTest.moc"
