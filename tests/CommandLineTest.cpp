// "vell --fit" as a user runs it from a shell: the certified Norris fit, JSON, S0 from the
// option or the file, and the errors that end with status 1.

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

const QString kNorris = QStringLiteral(VELL_SOURCE_DIR "/../shared/data/norris.tsv");

struct Run {
    int status = -1;
    QString out, err;
};

Run vell(const QStringList& arguments) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Printing needs no display: none is offered.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VELL_PROGRAM), arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void write(const QString& file, const QByteArray& text) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

double digits(double got, double certified) { return -std::log10(std::fabs(got - certified) / std::fabs(certified)); }

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void norrisToTheCertifiedDigits() {
        const Run r = vell({QStringLiteral("--fit"), kNorris, QStringLiteral("--s0"), QStringLiteral("0.884796396144373")});
        QCOMPARE(r.status, 0);
        QMap<QString, QString> value;
        for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) value[line.section(QLatin1Char('\t'), 0, 0)] = line.section(QLatin1Char('\t'), 1);
        QCOMPARE(r.out.section(QLatin1Char('\n'), 0, 5).split(QLatin1Char('\n')).size(), 6);
        QVERIFY(r.out.startsWith(QStringLiteral("N\t36\nA\t")));
        QVERIFY(digits(value[QStringLiteral("A")].toDouble(), 1.00211681802045) >= 12);
        QVERIFY(digits(value[QStringLiteral("B")].toDouble(), -0.262323073774029) >= 12);
        QVERIFY(digits(value[QStringLiteral("SA")].toDouble(), 0.429796848199937E-03) >= 12);
        QVERIFY(digits(value[QStringLiteral("SB")].toDouble(), 0.232818234301152) >= 12);
        QVERIFY(digits(std::pow(value[QStringLiteral("K")].toDouble(), 2), 0.999993745883712) >= 12);
        // The fit's quality follows K: R², the scatter and the errors from it, chi-square with S0.
        QVERIFY(r.out.contains(QStringLiteral("\nK\t") + value[QStringLiteral("K")] + QStringLiteral("\nR2\t")));
        QVERIFY(digits(value[QStringLiteral("R2")].toDouble(), 0.999993745883712) >= 12);
        QVERIFY(digits(value[QStringLiteral("s")].toDouble(), 0.884796396144373) >= 12);
        QVERIFY(digits(value[QStringLiteral("SA_s")].toDouble(), 0.429796848199937E-03) >= 12);
        QVERIFY(digits(value[QStringLiteral("chi2_nu")].toDouble(), 1) >= 12);
        QVERIFY(value[QStringLiteral("Q")].toDouble() > 0.4 && value[QStringLiteral("Q")].toDouble() < 0.5);
    }

    void jsonAndS0FromTheFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("line.tsv"));
        write(file, "# s0 = 1\n0\t1\n1\t3\n2\t5\n");
        const Run r = vell({QStringLiteral("--fit"), file, QStringLiteral("--json")});
        QCOMPARE(r.status, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value(QStringLiteral("N")).toInt(), 3);
        QCOMPARE(o.value(QStringLiteral("A")).toDouble(), 2.0);
        QCOMPARE(o.value(QStringLiteral("B")).toDouble(), 1.0);
        QCOMPARE(o.value(QStringLiteral("SA")).toDouble(), std::sqrt(0.5));
        QCOMPARE(o.value(QStringLiteral("s")).toDouble(), 0.0);
        QCOMPARE(o.value(QStringLiteral("Q")).toDouble(), 1.0);

        // One point: no fit, so every figure is infinite: "inf" as text, null in JSON.
        write(file, "1\t2\n");
        QCOMPARE(vell({QStringLiteral("--fit"), file}).out,
                 QStringLiteral("N\t1\nA\tinf\nSA\tinf\nB\tinf\nSB\tinf\nK\tinf\nR2\t\ns\t\nSA_s\t\nSB_s\t\nchi2\t\nchi2_nu\t\nQ\t\n"));
        QVERIFY(vell({QStringLiteral("--fit"), file, QStringLiteral("--json")}).out.contains(QStringLiteral("\"A\": null")));
    }

    void errorsEndWithStatusOne() {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        write(bad, "x,y\n1,2\n3,1.2.3\n");
        const Run r = vell({QStringLiteral("--fit"), bad});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, bad + QStringLiteral(":3: field 2 \"1.2.3\" is not a number\n"));
        QVERIFY(r.out.isEmpty());

        const Run missing = vell({QStringLiteral("--fit"), dir.filePath(QStringLiteral("none.tsv"))});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.startsWith(QStringLiteral("vell: cannot open ")));
        QCOMPARE(vell({QStringLiteral("--fit"), kNorris, QStringLiteral("--s0"), QStringLiteral("abc")}).status, 1);
        QCOMPARE(vell({QStringLiteral("--fit"), kNorris, QStringLiteral("--bogus")}).status, 1);
        QCOMPARE(vell({QStringLiteral("--fit")}).status, 1);
    }

    void helpAndVersion() {
        const Run version = vell({QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QStringLiteral("vell " VELL_VERSION "\n"));
        const Run help = vell({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.contains(QStringLiteral("--fit <file>")));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
