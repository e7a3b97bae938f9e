// Measuring live from a device on a serial port, with a pseudo-terminal for the device: the
// lines devices write, recorded by "vell --live" and by File › Measure Live…; a banner, a half
// line and the wrong speed; a device that goes away; a thousand lines a second kept whole and in
// order; a kill that loses nothing written.

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <csignal>

#include "app/document/Document.h"
#include "app/document/Undo.h"
#include "app/files/Files.h"
#include "app/files/Recovery.h"
#include "app/live/LiveWindow.h"
#include "app/shell/Startup.h"
#include "data/text/PointsText.h"
#include "framework/Host.h"
#include "tests/Answer.h"
#include "tests/FakeDevice.h"

namespace {

// "vell --live" on the device, recording into `out`, once it says it records.
class Recording {
public:
    Recording(const FakeDevice& device, const QString& out, const QStringList& more) {
        process_.start(QStringLiteral(VELL_PROGRAM), QStringList{QStringLiteral("--live"), device.Port(), QStringLiteral("--out"), out} + more);
        QElapsedTimer waited;
        waited.start();
        while (!err_.contains("recording") && waited.elapsed() < 20000 && process_.state() != QProcess::NotRunning) {
            process_.waitForReadyRead(100);
            err_ += process_.readAllStandardError();
        }
    }
    ~Recording() {
        if (process_.state() != QProcess::NotRunning) Kill();
    }
    bool Started() const { return err_.contains("recording"); }
    // Waits for the end: the status, and all it said.
    int Finish(int milliseconds = 60000) {
        process_.waitForFinished(milliseconds);
        err_ += process_.readAllStandardError();
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    void Kill() {
        process_.kill();
        process_.waitForFinished();
    }
    QString Said() const { return QString::fromUtf8(err_); }

private:
    QProcess process_;
    QByteArray err_;
};

// The points a recording wrote, read as vell reads its own files.
PointsText::Sheet recorded(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = f.readAll();
    return PointsText::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), "recorded").sheet;
}

// The rows a recording has written so far.
qsizetype rowsIn(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = f.readAll();
    qsizetype rows = 0;
    for (const QByteArray& line : text.split('\n'))
        if (!line.isEmpty() && line[0] != '#' && line != "x\ty") ++rows;
    return rows;
}

}  // namespace

class LiveTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString out(const char* name) const { return dir.filePath(QLatin1String(name)); }

private slots:
    void initTestCase() {
        QDir(Recovery::Folder()).removeRecursively();
        Startup::BuildHost();
    }

    // The lines as devices write them, recorded to a file, with the names of the columns as the
    // axes' titles; a reset's banner and the header are no points.
    void theLinesDevicesWrite() {
        struct Case {
            const char* name;
            QByteArray text;
            std::vector<double> x, y;
            const char* xTitle;
        };
        const Case cases[] = {
            {"tabs", "0\t1.5\n1\t2.5\n2\t3.5\n", {0, 1, 2}, {1.5, 2.5, 3.5}, ""},
            {"a banner, then a header with units", "Booting...\r\nt/s, U/V\r\n0.1, 3.3\r\n0.2, 3.1\r\n0.3, 2.9\r\n", {0.1, 0.2, 0.3}, {3.3, 3.1, 2.9}, "t/s"},
            {"semicolons and decimal commas", "0,5;1,25\n1,5;2,25\n2,5;3,25\n", {0.5, 1.5, 2.5}, {1.25, 2.25, 3.25}, ""},
        };
        for (const Case& c : cases) {
            FakeDevice device;
            QVERIFY(device.Ok());
            const QString file = out("lines.tsv");
            Recording r(device, file, {QStringLiteral("--points"), QString::number(c.x.size())});
            QVERIFY2(r.Started(), qPrintable(r.Said()));
            QVERIFY(device.Write(c.text));
            QCOMPARE(r.Finish(), 0);
            const PointsText::Sheet sheet = recorded(file);
            QCOMPARE(sheet.x, c.x);
            QCOMPARE(sheet.y, c.y);
            QCOMPARE(QString::fromStdString(sheet.xTitle), QLatin1String(c.xTitle));
        }
        // Values alone, or the plotter's labelled ones, are against the time they came.
        FakeDevice device;
        const QString file = out("plotter.tsv");
        Recording r(device, file, {QStringLiteral("--points"), QStringLiteral("3")});
        QVERIFY(r.Started());
        for (const char* line : {"U:1.25 I:0.3\n", "U:1.5 I:0.35\n", "U:1.75 I:0.4\n"}) {
            QVERIFY(device.Write(line));
            QTest::qWait(50);
        }
        QCOMPARE(r.Finish(), 0);
        const PointsText::Sheet sheet = recorded(file);
        QCOMPARE(sheet.y, (std::vector<double>{1.25, 1.5, 1.75}));
        QVERIFY(sheet.x[0] >= 0 && sheet.x[0] < sheet.x[1] && sheet.x[1] < sheet.x[2] && sheet.x[2] < 30);
        QCOMPARE(sheet.xTitle, std::string("t, s"));
        QCOMPARE(sheet.yTitle, std::string("U"));
    }

    // What waits in the port as it opens may begin inside a line: that piece is no point.
    void aHalfFirstLineIsNoPoint() {
        FakeDevice device;
        QVERIFY(device.Write(".25 7.1\n1024.5 8.2\n1025.5 8.3\n"));
        const QString file = out("half.tsv");
        Recording r(device, file, {QStringLiteral("--points"), QStringLiteral("2")});
        QCOMPARE(r.Finish(), 0);
        QCOMPARE(recorded(file).x, (std::vector<double>{1024.5, 1025.5}));
    }

    // Bytes of another speed than the port's are said, and are never points.
    void theWrongSpeedIsSaid() {
        FakeDevice device;
        const QString file = out("garbage.tsv");
        Recording r(device, file, {QStringLiteral("--seconds"), QStringLiteral("1")});
        QVERIFY(r.Started());
        QByteArray garbage;
        for (int i = 0; i < 600; ++i) garbage += static_cast<char>(0x80 | ((i * 37) & 0x7F));
        QVERIFY(device.Write(garbage));
        QCOMPARE(r.Finish(), 0);
        QVERIFY2(r.Said().contains(QStringLiteral("The lines do not read at 9600 baud; is the speed right?")), qPrintable(r.Said()));
        QCOMPARE(rowsIn(file), 0);
    }

    // A device that goes away mid-run is said; every point read before stays.
    void aDeviceThatGoesAwayKeepsItsPoints() {
        FakeDevice device;
        const QString file = out("gone.tsv");
        Recording r(device, file, {});
        QVERIFY(r.Started());
        QVERIFY(device.Write("1 10\n2 20\n3 30\n4 40\n5 50\n"));
        QTRY_COMPARE_WITH_TIMEOUT(rowsIn(file), 5, 10000);
        device.Unplug();
        QCOMPARE(r.Finish(), 1);
        QVERIFY2(r.Said().contains(QStringLiteral("went away")), qPrintable(r.Said()));
        QCOMPARE(recorded(file).y, (std::vector<double>{10, 20, 30, 40, 50}));
        // No device there at all is said as plainly.
        QProcess missing;
        missing.start(QStringLiteral(VELL_PROGRAM), {QStringLiteral("--live"), QStringLiteral("/dev/ttyNOSUCH9")});
        QVERIFY(missing.waitForFinished(20000));
        QCOMPARE(missing.exitCode(), 1);
        QVERIFY(QString::fromUtf8(missing.readAllStandardError()).contains(QStringLiteral("There is no device at /dev/ttyNOSUCH9")));
    }

    // A thousand lines a second for a minute (VELL_LIVE_SECONDS shortens it): every point kept,
    // in order.
    void aThousandLinesASecondAreAllKept() {
        const int seconds = qEnvironmentVariableIntValue("VELL_LIVE_SECONDS") > 0 ? qEnvironmentVariableIntValue("VELL_LIVE_SECONDS") : 60;
        const int lines = 1000 * seconds;
        FakeDevice device;
        const QString file = out("fast.tsv");
        Recording r(device, file, {QStringLiteral("--points"), QString::number(lines), QStringLiteral("--baud"), QStringLiteral("115200")});
        QVERIFY(r.Started());
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < lines;) {
            // A tenth of a second's lines at a time, on the clock.
            QByteArray batch;
            for (const int end = std::min(lines, i + 100); i < end; ++i) batch += QByteArray::number(i) + '\t' + QByteArray::number(i % 1000 * 0.001, 'g', 17) + "\r\n";
            QVERIFY(device.Write(batch));
            const qint64 due = static_cast<qint64>(i);  // ms, at a thousand a second
            if (const qint64 ahead = due - clock.elapsed(); ahead > 0) QThread::msleep(static_cast<unsigned long>(ahead));
        }
        QCOMPARE(r.Finish(), 0);
        const PointsText::Sheet sheet = recorded(file);
        QCOMPARE(static_cast<int>(sheet.x.size()), lines);
        for (int i = 0; i < lines; ++i)
            if (sheet.x[static_cast<std::size_t>(i)] != i) QFAIL(qPrintable(QStringLiteral("point %1 is x = %2").arg(i + 1).arg(sheet.x[static_cast<std::size_t>(i)])));
    }

    // Killed while it records, the recording has every line the device wrote before.
    void aKillLosesNoLineWritten() {
        FakeDevice device;
        const QString file = out("killed.tsv");
        Recording r(device, file, {});
        QVERIFY(r.Started());
        QByteArray text;
        for (int i = 1; i <= 300; ++i) text += QByteArray::number(i) + ' ' + QByteArray::number(i * 2) + '\n';
        QVERIFY(device.Write(text));
        QTRY_COMPARE_WITH_TIMEOUT(rowsIn(file), 300, 10000);
        r.Kill();
        QCOMPARE(recorded(file).x.size(), 300u);
    }

    // A run is fitted as the current series is, by a formula that searches for its starts too:
    // the search goes on while the readings come, and each fit after it starts from its answer.
    void aFormulaFollowsTheRun() {
        Document& document = Document::The();
        document.Replace({});
        Undo::Clear();
        Undo::SetFormula("A*exp(-x/tau) + C", {}, {}, false);
        bool fittedWhileRunning = false;
        document.OnChange([&](unsigned) {
            const Document::Series& s = document.Current();
            if (LiveWindow::Running() && s.name == "Run 1" && !s.refitting && s.fit.ok() && s.fit.n > 20000) fittedWhileRunning = true;
        });
        FakeDevice device;
        QVERIFY(LiveWindow::Start(device.Port(), 9600));
        // Enough readings at once that a search takes longer than the readings take to come.
        auto lines = [](int from, int to) {
            QByteArray text;
            for (int i = from; i < to; ++i) {
                const double t = i * 0.002;
                text += QByteArray::number(t, 'g', 17) + ' ' + QByteArray::number(4 * std::exp(-t / 1.5) + 0.5, 'g', 17) + '\n';
            }
            return text;
        };
        // Written a little at a time: the program reads on this same thread.
        for (int i = 0; i < 20000; i += 100) {
            QVERIFY(device.Write(lines(i, i + 100)));
            QCoreApplication::processEvents();
        }
        for (int i = 20000; i < 40000 && !fittedWhileRunning; i += 20) {
            QVERIFY(device.Write(lines(i, i + 20)));
            QTest::qWait(10);
        }
        QVERIFY(fittedWhileRunning);
        LiveWindow::Stop();
        QTRY_VERIFY_WITH_TIMEOUT(!document.Refitting(), 20000);
        QCOMPARE(document.Current().name, std::string("Run 1"));
        QCOMPARE(document.Current().formula, std::string("A*exp(-x/tau) + C"));
        QVERIFY(std::fabs(document.Current().fit.Value("tau") - 1.5) < 1e-6);
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }

    // The window: a run begins a series of its own beside the points typed, follows the device,
    // names its axes by the columns, takes another choice of columns whole, and keeps its points
    // when the device goes away; Undo takes the run back.
    void theWindowFollowsTheDevice() {
        Document& document = Document::The();
        PointsText::Sheet typed;
        typed.x = {1, 2};
        typed.y = {3, 4};
        document.Replace(typed);
        Undo::Clear();
        FakeDevice device;
        QVERIFY(LiveWindow::Start(device.Port(), 9600));
        QVERIFY(LiveWindow::Running());
        QVERIFY(device.Write("t;U;I\n0;5,0;0,1\n1;4,0;0,2\n"));
        QTRY_COMPARE_WITH_TIMEOUT(document.AllSeries().size(), 2u, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(document.Current().points->mn, 2, 10000);
        QCOMPARE(document.Current().name, std::string("Run 1"));
        QCOMPARE(document.CurrentIndex(), 1u);
        QCOMPARE(document.GetTitles().x, std::string("t"));
        QCOMPARE(document.GetTitles().y, std::string("U"));
        QVERIFY(device.Write("2;3,0;0,3\n"));
        QTRY_COMPARE_WITH_TIMEOUT(document.Current().points->mn, 3, 10000);
        QCOMPARE(Undo::Stack().count(), 2);  // the run, and the titles it gave the axes

        // I against U: the run again, all of it, in those columns.
        QWidget* window = LiveWindow::Window();
        auto* x = window->findChild<QComboBox*>(QStringLiteral("LiveX"));
        auto* y = window->findChild<QComboBox*>(QStringLiteral("LiveY"));
        QCOMPARE(x->currentText(), QStringLiteral("t"));
        x->setCurrentIndex(x->findText(QStringLiteral("U")));
        emit x->activated(x->currentIndex());
        y->setCurrentIndex(y->findText(QStringLiteral("I")));
        emit y->activated(y->currentIndex());
        QCOMPARE(document.AllSeries().size(), 2u);
        PointsText::Sheet run = document.SeriesSheet(document.CurrentIndex());
        QCOMPARE(run.x, (std::vector<double>{5, 4, 3}));
        QCOMPARE(run.y, (std::vector<double>{0.1, 0.2, 0.3}));
        QVERIFY(device.Write("3;2,0;0,4\n"));
        QTRY_COMPARE_WITH_TIMEOUT(document.Current().points->mn, 4, 10000);

        device.Unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!LiveWindow::Running(), 10000);
        const QString said = window->findChild<QLabel*>(QStringLiteral("LiveState"))->text();
        QVERIFY2(said.contains(QStringLiteral("went away")) && said.contains(QStringLiteral("Run 1: 4 points")), qPrintable(said));
        QCOMPARE(document.Current().points->mn, 4);
        while (Undo::Stack().canUndo()) Undo::Stack().undo();
        QCOMPARE(document.AllSeries().size(), 1u);
        QCOMPARE(document.Current().points->mn, 2);
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
    }
};

QTEST_MAIN(LiveTest)
#include "LiveTest.moc"
