// Recovery for real: the program runs as a process of its own, points are typed into it, it is
// killed with SIGKILL, and the next start offers them back bit for bit (or discards them).

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <bit>

#include "framework/Strings.h"
#include "tests/RecoveryPoints.h"

namespace {

QString hexBits(const char* text) {
    double v = 0;
    Strings::StringToReal(text, v);
    return QStringLiteral("%1").arg(std::bit_cast<quint64>(v), 16, 16, QLatin1Char('0'));
}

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

    QStringList recoveryFiles() const {
        return QDir(home.path() + QStringLiteral("/vell")).entryList({QStringLiteral("recovery-*.tsv")}, QDir::Files);
    }

    // Starts the program, types the points and kills it once its recovery file is written.
    void typeAndKill() {
        QProcess child;
        child.setProcessEnvironment(environment());
        child.start(QStringLiteral(RECOVERY_CHILD), {QStringLiteral("type")});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(60000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("typed"));
        QTRY_VERIFY_WITH_TIMEOUT(!recoveryFiles().isEmpty(), 10000);
        QTest::qWait(200);
        child.kill();  // SIGKILL: no clean-up runs
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(recoveryFiles().size(), 1);
    }

    QStringList restart(const char* answer) {
        QProcess child;
        child.setProcessEnvironment(environment());
        child.start(QStringLiteral(RECOVERY_CHILD), {QStringLiteral("restore"), QLatin1String(answer)});
        if (!child.waitForFinished(60000)) return {};
        return QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void restoredPointsAreBitForBitTheTypedOnes() {
        typeAndKill();
        const QStringList out = restart("Restore");
        QCOMPARE(out.value(0), QStringLiteral("vell was closed unexpectedly with 4 unsaved points. Restore them?"));
        QStringList expected;
        for (const TypedPoint& p : kTypedPoints) expected << hexBits(p.x) + QLatin1Char(' ') + hexBits(p.y);
        QCOMPARE(out.mid(1, 4), expected);
        QCOMPARE(out.value(5), QStringLiteral("s0 %1 modified 1").arg(hexBits(kTypedS0)));
        QVERIFY(recoveryFiles().isEmpty());  // the normal end removed it
    }

    void discardedPointsAreGone() {
        typeAndKill();
        const QStringList out = restart("Discard");
        QCOMPARE(out.value(0), QStringLiteral("vell was closed unexpectedly with 4 unsaved points. Restore them?"));
        QCOMPARE(out.value(1), QStringLiteral("0000000000000000 0000000000000000"));
        QVERIFY(recoveryFiles().isEmpty());
        // Nothing left to ask about.
        QCOMPARE(restart("Restore").value(0), QStringLiteral("(no question)"));
    }
};

QTEST_MAIN(RecoveryTest)
#include "RecoveryTest.moc"
