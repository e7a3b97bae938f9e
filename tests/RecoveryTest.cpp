// Recovery for real: the program runs as a process of its own, points are typed into it, it is
// killed with SIGKILL, and the next start offers them back bit for bit (or discards them). Full
// and read-only disks are a small tmpfs where this test may mount one, else faults preloaded
// into the program; a bad recovery file is written by hand.

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <bit>
#include <set>

#include "data/text/PointsText.h"
#include "framework/Strings.h"
#include "tests/FakeDevice.h"
#include "tests/RecoveryPoints.h"

namespace {

QString hexBits(const char* text) {
    double v = 0;
    Strings::StringToReal(text, v);
    return QStringLiteral("%1").arg(std::bit_cast<quint64>(v), 16, 16, QLatin1Char('0'));
}

QStringList typedPoints() {
    QStringList lines;
    for (const TypedPoint& p : kTypedPoints) lines << hexBits(p.x) + QLatin1Char(' ') + hexBits(p.y);
    return lines;
}

const QString kQuestion = QStringLiteral("asked: vell was closed unexpectedly with %1 unsaved points. Restore them? | ");

// The program as a child process, driven one command at a time.
class Child {
public:
    Child(const QProcessEnvironment& env, const QStringList& answers) {
        process_.setProcessEnvironment(env);
        process_.start(QStringLiteral(RECOVERY_CHILD), answers);
        started_ = Until(QStringLiteral("ready"));
    }
    ~Child() {
        if (process_.state() != QProcess::NotRunning) Kill();
    }

    // The lines up to and with `last`; what came before "ready" for the first.
    QStringList Started() const { return started_; }
    QStringList Until(const QString& last, int milliseconds = 60000) {
        QStringList lines;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < milliseconds) {
            while (process_.canReadLine()) {
                lines << QString::fromUtf8(process_.readLine()).chopped(1);
                if (lines.back() == last) return lines;
            }
            if (!process_.waitForReadyRead(200) && process_.state() == QProcess::NotRunning) break;
        }
        return lines;
    }
    QStringList Command(const QByteArray& line, const QString& last = QStringLiteral("ok")) {
        process_.write(line + '\n');
        return Until(last);
    }
    // The points, S0, the mark and the path, as "dump" prints them.
    QStringList Dump() { return Command("dump", QStringLiteral("end")); }
    void Kill() {
        process_.kill();  // SIGKILL: no clean-up runs
        process_.waitForFinished();
    }
    bool Quit() {
        process_.write("quit\n");
        return process_.waitForFinished(60000) && process_.exitStatus() == QProcess::NormalExit;
    }

private:
    QProcess process_;
    QStringList started_;
};

// The data location on a disk that is full or read-only: a tmpfs of `bytes` where mounting is
// allowed, else the same faults preloaded into the program.
class FaultyDisk {
public:
    enum Kind { full, readOnly };

    FaultyDisk(Kind kind, const QString& folder, int bytes) : folder_(folder) {
        QDir().mkpath(folder);
        mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                               QStringLiteral("size=%1").arg(bytes), QStringLiteral("tmpfs"), folder}) == 0;
        QDir().mkpath(folder + QStringLiteral("/vell"));
        if (mounted_ && kind == readOnly)
            QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder});
        kind_ = kind;
        bytes_ = bytes;
    }
    ~FaultyDisk() {
        if (mounted_) QProcess::execute(QStringLiteral("umount"), {folder_});
    }
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    QProcessEnvironment Environment(QProcessEnvironment env) const {
        env.insert(QStringLiteral("XDG_DATA_HOME"), folder_);
        if (mounted_) return env;
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(DISK_FAULTS));
        env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
        env.insert(QStringLiteral("VELL_FAULT_FOLDER"), folder_);
        env.insert(QStringLiteral("VELL_FAULT_BYTES"), QString::number(bytes_));
        env.insert(QStringLiteral("VELL_FAULT_READONLY"), kind_ == readOnly ? QStringLiteral("1") : QStringLiteral("0"));
        return env;
    }

private:
    QString folder_;
    Kind kind_ = full;
    int bytes_ = 0;
    bool mounted_ = false;
};

}  // namespace

class RecoveryTest : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    QString folder() const { return home.path() + QStringLiteral("/vell"); }

    QStringList recoveryFiles(const QString& pattern = QStringLiteral("recovery-*.tsv")) const {
        QStringList files = QDir(folder()).entryList({pattern}, QDir::Files);
        if (pattern == QLatin1String("recovery-*.tsv")) files = files.filter(QRegularExpression(QStringLiteral("^recovery-\\d+\\.tsv$")));
        return files;
    }

    void clear() { QDir(folder()).removeRecursively(); }

    // Types the points into a new child and waits until its recovery file holds them.
    void typeAndKill(const QProcessEnvironment& env) {
        const qsizetype before = recoveryFiles().size();
        Child child(env, {});
        QCOMPARE(child.Command("type").back(), QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(recoveryFiles().size() > before, 10000);
        QTest::qWait(300);
        child.Kill();
    }

    // Writes the text to the file, opens it in a new child, edits a point and waits until the
    // recovery file holds the change.
    void openEditAndKill(const QString& name, const QByteArray& text) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        Child child(environment(), {});
        QCOMPARE(child.Command("open " + name.toUtf8().toHex()).back(), QStringLiteral("ok"));
        child.Command("edit 5");
        QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 1, 10000);
        QTest::qWait(300);
        child.Kill();
    }

private slots:
    void init() { clear(); }

    void restoredPointsAreBitForBitTheTypedOnes() {
        typeAndKill(environment());
        QCOMPARE(recoveryFiles().size(), 1);
        Child child(environment(), {QStringLiteral("Restore")});
        QVERIFY(child.Started().contains(kQuestion.arg(4)));
        const QStringList dump = child.Dump();
        QCOMPARE(dump.value(0), QStringLiteral("points 4"));
        QCOMPARE(dump.mid(1, 4), typedPoints());
        QCOMPARE(dump.value(5), QStringLiteral("s0 ") + hexBits(kTypedS0));
        QCOMPARE(dump.value(6), QStringLiteral("modified 1"));
        QVERIFY(child.Quit());
        QVERIFY(recoveryFiles().isEmpty());  // the normal end removed it
    }

    void discardedPointsAreGone() {
        typeAndKill(environment());
        Child child(environment(), {QStringLiteral("Discard")});
        QVERIFY(child.Started().contains(kQuestion.arg(4)));
        QCOMPARE(child.Dump().value(1), QStringLiteral("0000000000000000 0000000000000000"));
        QVERIFY(recoveryFiles().isEmpty());
        QVERIFY(child.Quit());
        // Nothing left to ask about.
        Child again(environment(), {});
        QVERIFY(again.Started().filter(QStringLiteral("asked:")).isEmpty());
    }

    // Killed within a second of Restore, before it wrote again: the next start still offers them.
    void killedRightAfterRestoreOffersAgain() {
        typeAndKill(environment());
        {
            Child child(environment(), {QStringLiteral("Restore")});
            QVERIFY(child.Started().contains(kQuestion.arg(4)));
            child.Kill();
        }
        Child child(environment(), {QStringLiteral("Restore")});
        QVERIFY(child.Started().contains(kQuestion.arg(4)));
        QCOMPARE(child.Dump().mid(1, 4), typedPoints());
    }

    // Two programs with unsaved points, both killed: both are offered at the next start.
    void everyOrphanIsOffered() {
        Child first(environment(), {});
        Child second(environment(), {});
        QCOMPARE(first.Command("type").back(), QStringLiteral("ok"));
        QCOMPARE(second.Command("paste 3 1").back(), QStringLiteral("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 2, 10000);
        QTest::qWait(300);
        first.Kill();
        second.Kill();
        Child child(environment(), {QStringLiteral("Discard"), QStringLiteral("Restore")});
        const QStringList asked = child.Started().filter(QStringLiteral("asked:"));
        QVERIFY2(asked.size() == 2, qPrintable(child.Started().join('\n') + QStringLiteral("\nfiles ") + recoveryFiles().join(' ')));
        QVERIFY(asked.contains(kQuestion.arg(4)));
        QVERIFY(asked.contains(kQuestion.arg(3)));  // three pasted in the start point's place
        QCOMPARE(child.Dump().value(0), QStringLiteral("points 3"));
        // The second file goes once this program's own holds its points.
        QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 1, 10000);
    }

    // A full disk: the write that does not fit leaves the last good file, said once.
    void aFullDiskKeepsTheLastGoodFileAndSaysSoOnce() {
        const FaultyDisk disk(FaultyDisk::full, home.path() + QStringLiteral("/full"), 64 * 1024);
        const QProcessEnvironment env = disk.Environment(environment());
        const QString recovery = home.path() + QStringLiteral("/full/vell/recovery-1.tsv");
        {
            Child child(env, {});
            QVERIFY(child.Started().filter(QStringLiteral("told:")).isEmpty());
            child.Command("type");
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recovery), 10000);
            child.Command("paste 20000 7");
            const QStringList told = child.Until(QStringLiteral("told: Recovery is paused: the disk is full. Unsaved points are not kept if vell is "
                                                               "closed unexpectedly; the last ones kept are safe. It goes on by itself once it can write again."),
                                                 20000);
            QVERIFY2(!told.isEmpty() && told.back().startsWith(QStringLiteral("told: Recovery is paused: the disk is full")), qPrintable(told.join('\n')));
            child.Command("edit 3");
            QVERIFY(child.Until(QStringLiteral("never"), 2500).filter(QStringLiteral("told:")).isEmpty());  // said once
            child.Kill();
        }
        Child child(env, {QStringLiteral("Restore")});
        QVERIFY(child.Started().contains(kQuestion.arg(4)));
        QCOMPARE(child.Dump().mid(1, 4), typedPoints());
    }

    void aReadOnlyDataLocationIsSaidAtStart() {
        const FaultyDisk disk(FaultyDisk::readOnly, home.path() + QStringLiteral("/readonly"), 64 * 1024);
        Child child(disk.Environment(environment()), {});
        const QStringList told = child.Started().filter(QStringLiteral("told:"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.front().startsWith(QStringLiteral("told: Recovery is off: ")) && told.front().contains(QStringLiteral("(the disk is read-only)")),
                 qPrintable(told.front()));
    }

    // The file the points came from is named exactly, trailing blank and line break included,
    // so that saving after a restore writes to it and no other.
    void theOriginComesBackExactly() {
        QTemporaryDir data;
        const QString name = data.filePath(QStringLiteral("da\nta.tsv "));
        openEditAndKill(name, "1\t2\n3\t4\n");
        if (QTest::currentTestFailed()) return;
        Child child(environment(), {QStringLiteral("Restore")});
        QCOMPARE(child.Dump().filter(QStringLiteral("path ")).value(0), QStringLiteral("path ") + QString::fromLatin1(name.toUtf8().toHex()));
    }

    // A document of several series comes back whole: every series, with its name and points.
    void everySeriesComesBack() {
        QTemporaryDir data;
        const QString name = data.filePath(QStringLiteral("two.tsv"));
        openEditAndKill(name, "# vell points\n# series = cold\nx\ty\n1\t2\n3\t4\n# series = hot\n1\t5\n2\t7\n3\t9\n");
        if (QTest::currentTestFailed()) return;
        Child child(environment(), {QStringLiteral("Restore")});
        const QStringList dump = child.Dump();
        // The edit changed the first series; the question counts the points of both.
        const int first = dump.value(0).section(QLatin1Char(' '), 1).toInt();
        QVERIFY2(child.Started().value(0).startsWith(kQuestion.arg(first + 3)), qPrintable(child.Started().join(QLatin1Char('|'))));
        QCOMPARE(dump.filter(QStringLiteral("series ")), QStringList{QStringLiteral("series hot 3")});
    }

    // A file cut short, one with a bad line, one cut inside a number: none is offered, each is
    // kept aside and the user told where.
    void aBadRecoveryFileIsKeptAsideAndNeverOffered() {
        const QByteArray good = "# vell recovery\n# file = \"\"\n# points = 2\n# vell points\n# s0 = 0\nx\ty\n1\t2\n3\t4.25\n# end\n";
        const QByteArray bad[] = {good.left(good.size() - 6), QByteArray(good).replace("3\t4.25", "3\t4.2.5"), good.left(good.indexOf("4.25") + 2)};
        for (const QByteArray& text : bad) {
            clear();
            QDir().mkpath(folder());
            QFile file(folder() + QStringLiteral("/recovery-1.tsv"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
            file.close();
            Child child(environment(), {QStringLiteral("OK")});
            const QStringList asked = child.Started().filter(QStringLiteral("asked:"));
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked.front().startsWith(QStringLiteral("asked: A recovery file could not be read, so nothing was restored from it")),
                     qPrintable(asked.front()));
            QVERIFY(asked.front().endsWith(QStringLiteral("It was kept as ") + QDir::toNativeSeparators(folder()) + QStringLiteral("/recovery-1.bad.tsv.")));
            QVERIFY(QFile::exists(folder() + QStringLiteral("/recovery-1.bad.tsv")));
            QCOMPARE(child.Dump().value(0), QStringLiteral("points 1"));
        }
    }

    // Killed while it measures, the next start restores every reading the device wrote, though
    // the recovery file is a second behind: the journal has each as it came.
    void aKilledRunComesBackWhole() {
        FakeDevice device;
        QVERIFY(device.Ok());
        Child child(environment(), {});
        QCOMPARE(child.Command("live " + device.Port().toUtf8()).back(), QStringLiteral("ok"));
        auto lines = [](int from, int to) {
            QByteArray text;
            for (int i = from; i <= to; ++i) text += QByteArray::number(i) + '\t' + QByteArray::number(i * 0.5) + "\r\n";
            return text;
        };
        const QString journal = folder() + QStringLiteral("/recovery-1.live.tsv");
        auto rows = [&] {
            QFile f(journal);
            if (!f.open(QIODevice::ReadOnly)) return 0;
            int n = 0;
            for (const QByteArray& line : f.readAll().split('\n'))
                if (!line.isEmpty() && !line.startsWith('#') && line != "x\ty") ++n;
            return n;
        };
        QVERIFY(device.Write(lines(1, 200)));
        QTRY_COMPARE_WITH_TIMEOUT(recoveryFiles().size(), 1, 10000);
        QVERIFY(device.Write(lines(201, 400)));
        QTRY_COMPARE_WITH_TIMEOUT(rows(), 400, 10000);
        child.Kill();
        Child next(environment(), {QStringLiteral("Restore")});
        QVERIFY2(next.Started().contains(kQuestion.arg(400)), qPrintable(next.Started().join('\n')));
        const QStringList dump = next.Dump();
        QCOMPARE(dump.value(0), QStringLiteral("points 400"));
        for (int i = 1; i <= 400; ++i)
            QCOMPARE(dump.value(i).section(QLatin1Char(' '), 0, 0), QStringLiteral("%1").arg(std::bit_cast<quint64>(double(i)), 16, 16, QLatin1Char('0')));
        next.Quit();
    }

    // Random work, killed at random moments, again and again: what the next start restores is
    // always what the recovery file held, and that was a state the program was in.
    void killedAtRandomTheRestoredPointsAreTheLastWritten() {
        const int rounds = qEnvironmentVariableIntValue("VELL_RECOVERY_ROUNDS") > 0 ? qEnvironmentVariableIntValue("VELL_RECOVERY_ROUNDS") : 4;
        const quint32 seed = qEnvironmentVariableIsSet("VELL_SOAK_SEED") ? qEnvironmentVariableIntValue("VELL_SOAK_SEED") : QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator rng(seed);
        std::set<QByteArray> states;  // every state the program was in, as its dump
        auto remember = [&](Child& child) {
            const QStringList dump = child.Dump();
            states.insert(dump.mid(0, dump.size() - 3).join('\n').toUtf8());
        };
        for (int round = 0; round < rounds; ++round) {
            Child child(environment(), {QStringLiteral("Restore")});
            remember(child);
            for (int step = 0, steps = rng.bounded(2, 12); step < steps; ++step) {
                child.Command(rng.bounded(4) == 0 ? "paste " + QByteArray::number(rng.bounded(1, 3000)) + ' ' + QByteArray::number(rng.generate())
                                                  : "edit " + QByteArray::number(rng.generate()));
                remember(child);
                QTest::qWait(rng.bounded(0, 700));
            }
            child.Kill();
            const QStringList files = recoveryFiles();
            if (files.isEmpty()) continue;  // killed before the first write
            QCOMPARE(files.size(), 1);
            QFile file(folder() + QLatin1Char('/') + files.front());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray text = file.readAll();
            QVERIFY2(text.endsWith("# end\n"), qPrintable(QStringLiteral("seed %1").arg(seed)));
            const PointsText::Result kept = PointsText::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), "kept");
            QVERIFY(kept.ok());
            Child next(environment(), {QStringLiteral("Restore")});
            QVERIFY(next.Started().contains(kQuestion.arg(kept.sheet.x.size())));
            const QStringList dump = next.Dump();
            QVERIFY2(states.count(dump.mid(0, dump.size() - 3).join('\n').toUtf8()) == 1, qPrintable(QStringLiteral("seed %1").arg(seed)));
            QCOMPARE(dump.value(0), QStringLiteral("points %1").arg(kept.sheet.x.size()));
            next.Kill();  // the restored points stay to be offered again in the next round
        }
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
