// "vell --fit" as a user runs it from a shell: the certified Norris fit, JSON, S0 from the
// option or the file, and the errors that end with status 1.

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/fit/ColumnPoints.h"
#include "data/fit/VellVell.h"
#include "tests/RealFiles.h"

namespace {

const QString kNorris = QStringLiteral(VELL_SOURCE_DIR "/tests/data/norris.tsv");

struct Run {
    int status = -1;  // -1: ended by a signal, or not within the time
    QString out, err;
};

// The program run with `arguments`, and with the variables `environment` ("NAME=value") set;
// with `output`, a shell's redirection of its standard output (">/dev/full", ">&-").
Run vell(const QStringList& arguments, int milliseconds = 60000, const QStringList& environment = {}, const QString& output = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Printing needs no display: none is offered.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString& variable : environment) env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    p.setProcessEnvironment(env);
    if (output.isEmpty()) p.start(QStringLiteral(VELL_PROGRAM), arguments);
    else p.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" ") + output, QStringLiteral(VELL_PROGRAM)} + arguments);
    if (!p.waitForFinished(milliseconds)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QJsonObject fitJson(const QStringList& arguments) {
    const Run r = vell(QStringList{QStringLiteral("--json")} + arguments);
    return r.status == 0 ? QJsonDocument::fromJson(r.out.toUtf8()).object() : QJsonObject();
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
                 QStringLiteral("N\t1\nA\tinf\nSA\tinf\nB\tinf\nSB\tinf\nK\tinf\nR2\t\ns\t\nSA_s\t\nSB_s\t\nchi2\t\nchi2_nu\t\nQ\t\nfit\tcommon\n"));
        QVERIFY(vell({QStringLiteral("--fit"), file, QStringLiteral("--json")}).out.contains(QStringLiteral("\"A\": null")));
        QCOMPARE(vell({QStringLiteral("--fit"), file}).err, QStringLiteral("vell: No result: one point; a line needs two.\n"));
        write(file, "1\t2\n1\t3\n1\t5\n");
        const Run same = vell({QStringLiteral("--fit"), file});
        QVERIFY(same.out.startsWith(QStringLiteral("N\t3\nA\tinf\n")));
        QCOMPARE(same.err, QStringLiteral("vell: No result: all x are equal, so no line can be fitted.\n"));
        // x that differ by 10⁻³⁰⁰ under y of 10¹⁰ have a line, with a slope beyond the doubles;
        // a weighted fit and one through the origin alike.
        const QString overflow = QStringLiteral("vell: No result: the line's slope or intercept is beyond the range of numbers (about 1.8·10³⁰⁸); give x or y in other units.\n");
        for (const char* text : {"0\t0\n1e-300\t1e10\n2e-300\t2.1e10\n3e-300\t2.9e10\n", "x\ty\tsy\n0\t0\t1\n1e-300\t1e10\t1\n2e-300\t2.1e10\t1\n"}) {
            write(file, text);
            QVERIFY(vell({QStringLiteral("--fit"), file}).err.endsWith(overflow));
        }
        write(file, "1e-300\t1e10\n2e-300\t2.1e10\n");
        QCOMPARE(vell({QStringLiteral("--fit"), file, QStringLiteral("--model"), QStringLiteral("origin")}).err, overflow);
    }

    void errorsEndWithStatusOne() {
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        write(bad, "x,y\n1,2\n3,1.2.3\n");
        const Run r = vell({QStringLiteral("--fit"), bad});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, bad + QStringLiteral(":3: field 2 \"1.2.3\" is not a number\n"));
        QVERIFY(r.out.isEmpty());

        // A mistyped first line is an error, never a header.
        write(bad, "1\t2.3.4\n2\t4\n3\t6\n");
        const Run first = vell({QStringLiteral("--fit"), bad});
        QCOMPARE(first.status, 1);
        QCOMPARE(first.err, bad + QStringLiteral(":1: field 2 \"2.3.4\" is not a number\n"));

        // An empty file has no points to fit, and says so at once.
        const QString empty = dir.filePath(QStringLiteral("empty.tsv"));
        write(empty, "");
        const Run nothing = vell({QStringLiteral("--fit"), empty});
        QCOMPARE(nothing.status, 1);
        QCOMPARE(nothing.err, empty + QStringLiteral(": no points\n"));

        const Run missing = vell({QStringLiteral("--fit"), dir.filePath(QStringLiteral("none.tsv"))});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.startsWith(QStringLiteral("vell: cannot open ")));
        QCOMPARE(vell({QStringLiteral("--fit"), kNorris, QStringLiteral("--s0"), QStringLiteral("abc")}).status, 1);
        // Options that are wrong in themselves are a usage error (optionMistakesAreUsageErrors).
        QCOMPARE(vell({QStringLiteral("--fit"), kNorris, QStringLiteral("--bogus")}).status, 2);
        QCOMPARE(vell({QStringLiteral("--fit")}).status, 2);
    }

    // Errors of the points from their columns: vell's own "sy" and "sx" at once, others with
    // --sy and --sx; the fit they call for, named, with its scaled errors.
    void errorColumnsChooseTheFit() {
        QTemporaryDir dir;
        const QString own = dir.filePath(QStringLiteral("own.tsv"));
        write(own, "# vell points\n# s0 = 0.1\nx\ty\tsy\tsx\n0\t1\t0.1\t\n1\t3.1\t0.2\t\n2\t4.9\t\t\n3\t7.2\t0.3\t\n");
        const Run weighted = vell({QStringLiteral("--fit"), own});
        QCOMPARE(weighted.status, 0);
        QCOMPARE(weighted.err, QString());
        QVERIFY(weighted.out.contains(QStringLiteral("\nfit\tweighted\n")));
        QVERIFY(weighted.out.contains(QStringLiteral("\nSA_scaled\t")));
        QVERIFY(!weighted.out.contains(QStringLiteral("iterations")));

        const QString four = dir.filePath(QStringLiteral("diode.dat"));
        write(four, "-0.05\t6E-010\t0.06\t3.4E-008\n-0.27\t-5.16E-008\t0.06\t3.4E-008\n-0.5\t-1.04E-007\t0.06\t3.4E-008\n"
                    "-0.76\t-1.521E-007\t0.06\t3.4E-008\n");
        const QJsonObject common = fitJson({QStringLiteral("--fit"), four, QStringLiteral("--s0"), QStringLiteral("3.4E-8"), QStringLiteral("--sy"),
                                            QStringLiteral("none"), QStringLiteral("--sx"), QStringLiteral("none")});
        QCOMPARE(common.value(QStringLiteral("fit")).toString(), QStringLiteral("common"));
        // Columns without names are no errors unasked; named, they are.
        QCOMPARE(fitJson({QStringLiteral("--fit"), four}).value(QStringLiteral("fit")).toString(), QStringLiteral("common"));
        const QString named = dir.filePath(QStringLiteral("named.dat"));
        write(named, "U, V\tI, A\tdU\tdI\n-0.05\t6E-010\t0.06\t3.4E-008\n-0.27\t-5.16E-008\t0.06\t3.4E-008\n-0.5\t-1.04E-007\t0.06\t3.4E-008\n"
                     "-0.76\t-1.521E-007\t0.06\t3.4E-008\n");
        QCOMPARE(fitJson({QStringLiteral("--fit"), named}).value(QStringLiteral("fit")).toString(), QStringLiteral("york"));
        const QJsonObject byName = fitJson({QStringLiteral("--fit"), named, QStringLiteral("--sy"), QStringLiteral("dI"), QStringLiteral("--sx"), QStringLiteral("none")});
        QCOMPARE(byName.value(QStringLiteral("fit")).toString(), QStringLiteral("weighted"));
        const QJsonObject york = fitJson({QStringLiteral("--fit"), four, QStringLiteral("--sy"), QStringLiteral("4"), QStringLiteral("--sx"),
                                          QStringLiteral("3")});
        QCOMPARE(york.value(QStringLiteral("fit")).toString(), QStringLiteral("york"));
        QVERIFY(york.value(QStringLiteral("iterations")).toInt() >= 1);
        QVERIFY(std::isfinite(york.value(QStringLiteral("A")).toDouble()));
        QCOMPARE(york.value(QStringLiteral("K")).toDouble(), common.value(QStringLiteral("K")).toDouble());
        const QJsonObject onlyY = fitJson({QStringLiteral("--fit"), four, QStringLiteral("--sy"), QStringLiteral("4")});
        QCOMPARE(onlyY.value(QStringLiteral("fit")).toString(), QStringLiteral("weighted"));
        // Every σy the same: the weighted fit is the common one.
        QCOMPARE(onlyY.value(QStringLiteral("A")).toDouble(), common.value(QStringLiteral("A")).toDouble());

        const Run beyond = vell({QStringLiteral("--fit"), four, QStringLiteral("--sx"), QStringLiteral("5")});
        QCOMPARE(beyond.status, 1);
        QCOMPARE(beyond.err, QStringLiteral("vell: --sx 5: the file has 4 columns; give a number from 1 to 4, a column's name, or none\n"));
        const QString zero = dir.filePath(QStringLiteral("zero.tsv"));
        write(zero, "x\ty\tsy\tsx\n0\t1\t0.1\t\n1\t2\t0\t\n2\t3.5\t0.1\t\n");
        const Run none = vell({QStringLiteral("--fit"), zero});
        QCOMPARE(none.status, 0);
        QVERIFY(none.out.startsWith(QStringLiteral("N\t3\nA\tinf\n")));
        QVERIFY(none.err.contains(QStringLiteral("point 2 has a y error of 0")));
    }

    // A meter's error as a share of its reading ("2%"): --s0 2%, "# s0 = 2%" and a column of
    // "2%" cells fit as the same errors written out as numbers do, a discharge's law included.
    void errorsAsAShareOfY() {
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.tsv")), said = dir.filePath(QStringLiteral("said.tsv")),
                      cells = dir.filePath(QStringLiteral("cells.tsv")), written = dir.filePath(QStringLiteral("written.tsv"));
        write(plain, "0\t10.1\n1\t6.02\n2\t3.71\n3\t2.19\n4\t1.37\n");
        write(said, "# s0 = 2%\n0\t10.1\n1\t6.02\n2\t3.71\n3\t2.19\n4\t1.37\n");
        write(cells, "x\ty\tsy\n0\t10.1\t2%\n1\t6.02\t2%\n2\t3.71\t2%\n3\t2.19\t2%\n4\t1.37\t2%\n");
        write(written, "x\ty\tsy\n0\t10.1\t0.202\n1\t6.02\t0.1204\n2\t3.71\t0.0742\n3\t2.19\t0.0438\n4\t1.37\t0.0274\n");
        for (const char* model : {"line", "exp"}) {
            const QStringList law{QStringLiteral("--model"), QLatin1String(model)};
            const QJsonObject expected = fitJson(QStringList{QStringLiteral("--fit"), written} + law);
            QCOMPARE(expected.value(QStringLiteral("fit")).toString(), QStringLiteral("weighted"));
            for (const QStringList& asked : {QStringList{QStringLiteral("--fit"), plain, QStringLiteral("--s0"), QStringLiteral("2%")},
                                             QStringList{QStringLiteral("--fit"), said}, QStringList{QStringLiteral("--fit"), cells, QStringLiteral("--sy"), QStringLiteral("3")}}) {
                const QJsonObject got = fitJson(asked + law);
                for (const char* key : {"A", "SA", "B", "SB", "chi2"})
                    QVERIFY2(std::fabs(got.value(QLatin1String(key)).toDouble() - expected.value(QLatin1String(key)).toDouble()) <=
                                 1e-12 * std::fabs(expected.value(QLatin1String(key)).toDouble()),
                             qPrintable(asked.join(QLatin1Char(' ')) + QLatin1Char(' ') + QLatin1String(model) + QLatin1Char(' ') + QLatin1String(key)));
            }
        }
        // The option's share stands in for the file's S0, and is refused below 0.
        QCOMPARE(fitJson({QStringLiteral("--fit"), said, QStringLiteral("--s0"), QStringLiteral("0.5")}).value(QStringLiteral("fit")).toString(), QStringLiteral("common"));
        const Run negative = vell({QStringLiteral("--fit"), plain, QStringLiteral("--s0"), QStringLiteral("-2%")});
        QCOMPARE(negative.status, 1);
        QVERIFY(negative.err.contains(QStringLiteral("is negative")));
    }

    // A long file fitted with one common error is summed as it is read, a piece at a time: the
    // same figures as its points held in columns give (a column of errors left empty holds them),
    // S0 from a comment after the data included.
    void aLongFileIsSummedAsItIsRead() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("long.tsv"));
        QByteArray text = "x\ty\tsy\n";
        for (int i = 0; i < 250000; ++i) text += QByteArray::number(i * 0.001, 'g', 17) + '\t' + QByteArray::number(2.5 * i + i % 17 * 0.1, 'g', 17) + "\t\n";
        write(file, text + "# s0 = 0.05\n");
        const Run summed = vell({QStringLiteral("--fit"), file});
        QCOMPARE(summed.status, 0);
        QVERIFY(summed.out.startsWith(QStringLiteral("N\t250000\nA\t")));
        QVERIFY(summed.out.contains(QStringLiteral("\nchi2\t")));
        const Run held = vell({QStringLiteral("--fit"), file, QStringLiteral("--sy"), QStringLiteral("3")});
        QCOMPARE(held.status, 0);
        QCOMPARE(summed.out, held.out);
    }

    void columnsChosenOrGuessed() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("feder.csv"));
        write(file, "Bildnummer;Zeit [s];Y Position [mm];\n0;0;-12,14;\n1;0,5;-8,29;\n2;1;-3,5;\n");
        const Run guessed = vell({QStringLiteral("--fit"), file});
        QCOMPARE(guessed.status, 0);
        // The time is x wherever it stands, and the frame's number is no measured y.
        QCOMPARE(guessed.err, QStringLiteral("vell: x = column 2 \"Zeit [s]\", y = column 3 \"Y Position [mm]\"; decimal commas\n"));
        QVERIFY(guessed.out.startsWith(QStringLiteral("N\t3\nA\t8.64")));

        const Run chosen = vell({QStringLiteral("--fit"), file, QStringLiteral("--x"), QStringLiteral("2"), QStringLiteral("--y"), QStringLiteral("3")});
        QCOMPARE(chosen.status, 0);
        QCOMPARE(chosen.err, QStringLiteral("vell: decimal commas\n"));
        QCOMPARE(fitJson({QStringLiteral("--fit"), file, QStringLiteral("--x"), QStringLiteral("0"), QStringLiteral("--y"), QStringLiteral("3")})
                     .value(QStringLiteral("A")).toDouble(), (-3.5 + 12.14) / 2);

        const Run beyond = vell({QStringLiteral("--fit"), file, QStringLiteral("--y"), QStringLiteral("9")});
        QCOMPARE(beyond.status, 1);
        QCOMPARE(beyond.err, QStringLiteral("vell: --y 9: the file has 3 columns; give a number from 1 to 3 or a column's name\n"));
        QVERIFY(beyond.out.isEmpty());
        QCOMPARE(vell({QStringLiteral("--fit"), file, QStringLiteral("--x"), QStringLiteral("two")}).status, 1);

        // The columns of errors the import preview offers are taken here too, unless refused;
        // an export's axes are titled by the columns' names.
        const QString bars = dir.filePath(QStringLiteral("bars.dat"));
        write(bars, "U (V)\tI (mA)\tdI\n1\t2.1\t0.1\n2\t3.9\t0.2\n3\t6.2\t0.1\n4\t7.9\t0.3\n");
        const Run offered = vell({QStringLiteral("--fit"), bars, QStringLiteral("--json")});
        QCOMPARE(QJsonDocument::fromJson(offered.out.toUtf8()).object().value(QStringLiteral("fit")).toString(), QStringLiteral("weighted"));
        QCOMPARE(offered.err, QStringLiteral("vell: x = column 1 \"U (V)\", y = column 2 \"I (mA)\", σy = column 3 \"dI\"\n"));
        const Run refused = vell({QStringLiteral("--fit"), bars, QStringLiteral("--sy"), QStringLiteral("none"), QStringLiteral("--json")});
        QCOMPARE(QJsonDocument::fromJson(refused.out.toUtf8()).object().value(QStringLiteral("fit")).toString(), QStringLiteral("common"));
        QCOMPARE(vell({QStringLiteral("--fit"), bars, QStringLiteral("--y"), QStringLiteral("none")}).status, 1);
        const QString svg = dir.filePath(QStringLiteral("bars.svg"));
        QCOMPARE(vell({QStringLiteral("--export"), svg, bars}).status, 0);
        QFile drawn(svg);
        QVERIFY(drawn.open(QIODevice::ReadOnly));
        const QByteArray picture = drawn.readAll();
        QVERIFY(picture.contains("U (V)") && picture.contains("I (mA)"));
    }

    // Several tables: the first, said on the error stream, unless --table asks for another or
    // all; a run cut by a line of text is not fitted until the user says how.
    void severalTablesInAFile() {
        QTemporaryDir dir;
        const QString regions = dir.filePath(QStringLiteral("regions.txt"));
        write(regions, "Region 1\nE\tI\n1\t10\n2\t20\n3\t30\nRegion 2\nE\tI\n5\t50\n6\t60\n7\t70\n8\t80\nRegion 3\nE\tI\n9\t90\n10\t100\n");
        const Run first = vell({QStringLiteral("--fit"), regions});
        QCOMPARE(first.status, 0);
        QCOMPARE(first.err, QStringLiteral("vell: table 1 of 3; 1 line before the data; 10 lines after the data\n"));
        QVERIFY(first.out.startsWith(QStringLiteral("N\t3\n")));
        QVERIFY(vell({QStringLiteral("--fit"), regions, QStringLiteral("--table"), QStringLiteral("2")}).out.startsWith(QStringLiteral("N\t4\n")));
        QVERIFY(vell({QStringLiteral("--fit"), regions, QStringLiteral("--table"), QStringLiteral("all")}).out.startsWith(QStringLiteral("N\t9\n")));
        const Run beyond = vell({QStringLiteral("--fit"), regions, QStringLiteral("--table"), QStringLiteral("4")});
        QCOMPARE(beyond.status, 1);
        QCOMPARE(beyond.err, QStringLiteral("vell: --table 4: the file has 3 tables\n"));
        QCOMPARE(vell({QStringLiteral("--fit"), regions, QStringLiteral("--table"), QStringLiteral("0")}).status, 1);

        // A run that goes on after a line of text is one; where its course does not show, the user says.
        const QString goesOn = dir.filePath(QStringLiteral("goes-on.txt"));
        write(goesOn, "t\tU\n1\t2\n2\t3\nsensor reset\n3\t4\n4\t5\n");
        const Run one = vell({QStringLiteral("--fit"), goesOn});
        QCOMPARE(one.status, 0);
        QCOMPARE(one.err, QStringLiteral("vell: 1 line inside the data\n"));
        QVERIFY(one.out.startsWith(QStringLiteral("N\t4\nA\t1.0\n")));
        const QString cut = dir.filePath(QStringLiteral("cut.txt"));
        write(cut, "t\tU\n1\t2\n1\t3\nsensor reset\n3\t4\n4\t5\n");
        const Run asked = vell({QStringLiteral("--fit"), cut});
        QCOMPARE(asked.status, 1);
        QCOMPARE(asked.err, QStringLiteral("vell: %1:4: \"sensor reset\" parts the data into 2 tables; give --table 1 to 2, or --table all\n").arg(cut));
        QVERIFY(asked.out.isEmpty());
        QVERIFY(vell({QStringLiteral("--fit"), cut, QStringLiteral("--table"), QStringLiteral("all")}).out.startsWith(QStringLiteral("N\t4\n")));
    }

    // Points left out by position and an x range: the figures of the file without those points;
    // the file's own choice unless the options give one; mistakes refused.
    // --model fits a law: the lines of the line in its coordinates, then the law and its
    // constants; a point the law cannot take is said; the file's own law unless the option is
    // given; a long file summed as it is read still fits through the origin.
    void aLawIsFitted() {
        QTemporaryDir dir;
        auto file = [&](const char* name, const std::string& text) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            write(path, QByteArray::fromStdString(text));
            return path;
        };
        const QString decay = file("decay.txt", "0\t5\n1\t2.5\n2\t1.25\n3\t0.625\n4\t-0.01\n");
        const Run exp = vell({QStringLiteral("--fit"), decay, QStringLiteral("--model"), QStringLiteral("exp"), QStringLiteral("--s0"), QStringLiteral("0.01")});
        QCOMPARE(exp.status, 0);
        // The keys in their order, and the constants of y = 5·e^(−x·ln 2).
        QStringList keys;
        std::map<QString, double> values;
        for (const QString& line : exp.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            keys << line.section(QLatin1Char('\t'), 0, 0);
            values[keys.back()] = line.section(QLatin1Char('\t'), 1).toDouble();
        }
        QCOMPARE(keys.mid(keys.indexOf(QStringLiteral("fit"))), (QStringList{"fit", "model", "C", "SC", "k", "Sk", "SC_s", "Sk_s", "SC_scaled", "Sk_scaled"}));
        QCOMPARE(values["N"], 4.0);
        QVERIFY(std::fabs(values["C"] - 5) < 1e-12 && std::fabs(values["k"] + std::log(2.0)) < 1e-12);
        QCOMPARE(values["k"], values["A"]);
        QCOMPARE(values["Sk"], values["SA"]);
        QVERIFY(std::fabs(values["SC"] - values["C"] * values["SB"]) < 1e-15);
        // With S0 = 0 the stated errors say nothing: the constants' errors from the scatter do,
        // carried as the stated ones are.
        const QString noisy = file("noisy.txt", "0\t5.1\n1\t2.45\n2\t1.27\n3\t0.61\n");
        const QJsonObject scatter = fitJson({QStringLiteral("--fit"), noisy, QStringLiteral("--model"), QStringLiteral("exp"), QStringLiteral("--s0"), QStringLiteral("0")});
        QVERIFY(scatter[QStringLiteral("Sk_s")].toDouble() > 0);
        QCOMPARE(scatter[QStringLiteral("Sk_s")].toDouble(), scatter[QStringLiteral("SA_s")].toDouble());
        QVERIFY(std::fabs(scatter[QStringLiteral("SC_s")].toDouble() - scatter[QStringLiteral("C")].toDouble() * scatter[QStringLiteral("SB_s")].toDouble()) < 1e-12);
        QVERIFY2(exp.err.contains(QStringLiteral("vell: 1 point with y ≤ 0 left out\n")), qPrintable(exp.err));
        const Run json = vell({QStringLiteral("--fit"), decay, QStringLiteral("--model"), QStringLiteral("power"), QStringLiteral("--json")});
        for (const char* key : {"\"model\": \"power\"", "\"C\": ", "\"SC\": ", "\"n\": ", "\"Sn\": "})
            QVERIFY2(json.out.contains(QString::fromUtf8(key)), qPrintable(json.out + QStringLiteral(" lacks ") + QString::fromUtf8(key)));

        // Through the origin: B and SB are 0; a file's own law is taken, the option's over it.
        const QString ohm = file("ohm.txt", "# vell points\n# model = origin\n1\t2.1\n2\t3.9\n3\t6.2\n");
        const Run origin = vell({QStringLiteral("--fit"), ohm});
        QVERIFY2(origin.out.contains(QStringLiteral("\nB\t0.0\nSB\t0.0\n")) && origin.out.endsWith(QStringLiteral("model\torigin\n")), qPrintable(origin.out));
        QVERIFY(!vell({QStringLiteral("--fit"), ohm, QStringLiteral("--model"), QStringLiteral("line")}).out.contains(QStringLiteral("model")));
        const Run wrong = vell({QStringLiteral("--fit"), ohm, QStringLiteral("--model"), QStringLiteral("quadratic")});
        QCOMPARE(wrong.status, 1);
        QCOMPARE(wrong.err, QStringLiteral("vell: --model \"quadratic\": give line, origin, exp, power, log or inverse\n"));

        // A long file is summed as it is read through the origin, and read whole for a law,
        // also when the file names the law after the first rows were summed.
        std::string rows;
        for (int i = 1; i <= 70000; ++i) rows += std::to_string(i) + "\t" + std::to_string(2 * i + i % 7) + "\n";
        const QString plain = file("plain.txt", rows), named = file("named.txt", rows + "# model = exp\n");
        const Run summed = vell({QStringLiteral("--fit"), plain, QStringLiteral("--model"), QStringLiteral("origin")});
        QVERIFY2(summed.out.startsWith(QStringLiteral("N\t70000\n")) && summed.out.endsWith(QStringLiteral("model\torigin\n")), qPrintable(summed.out));
        QCOMPARE(vell({QStringLiteral("--fit"), named}).out, vell({QStringLiteral("--fit"), plain, QStringLiteral("--model"), QStringLiteral("exp")}).out);
    }

    // --model fits a formula of one's own, or a model of the catalogue by its name: each
    // parameter with its errors, then the fit's quality; starts and held values by name; a
    // formula that does not parse, a name it has not, a malformed list: status 2; a fit without a
    // result says why and prints no figures: status 1.
    void aFormulaIsFitted() {
        QTemporaryDir dir;
        std::string text = "# vell points\n# s0 = 0.01\n";
        for (int i = 0; i < 12; ++i) text += std::to_string(0.5 * i) + "\t" + std::to_string(2 * std::exp(-0.5 * i / 3) + 1) + "\n";
        const QString decay = dir.filePath(QStringLiteral("decay.txt"));
        write(decay, QByteArray::fromStdString(text));
        auto fieldsOf = [](const QString& out) {
            std::map<QString, QString> fields;
            QStringList keys;
            for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                keys << line.section(QLatin1Char('\t'), 0, 0);
                fields[keys.back()] = line.section(QLatin1Char('\t'), 1);
            }
            return std::pair{keys, fields};
        };
        for (const QString& model : {QStringLiteral("exp+c"), QStringLiteral("A*exp(-x/tau) + C")}) {
            const Run r = vell({QStringLiteral("--fit"), decay, QStringLiteral("--model"), model});
            QCOMPARE(r.status, 0);
            const auto [keys, fields] = fieldsOf(r.out);
            QCOMPARE(keys, (QStringList{"model", "N", "A", "SA", "SA_s", "SA_scaled", "tau", "Stau", "Stau_s", "Stau_scaled", "C", "SC", "SC_s", "SC_scaled",
                                        "RSS", "chi2", "nu", "chi2_nu", "Q", "R2", "converged", "iterations"}));
            QVERIFY2(std::fabs(fields.at("A").toDouble() - 2) < 1e-5 && std::fabs(fields.at("tau").toDouble() - 3) < 1e-4 && std::fabs(fields.at("C").toDouble() - 1) < 1e-5,
                     qPrintable(r.out));
            QVERIFY(fields.at("SA").toDouble() > 0);
            QCOMPARE(fields.at("nu"), QStringLiteral("9"));
        }
        const Run held = vell({QStringLiteral("--fit"), decay, QStringLiteral("--model"), QStringLiteral("A*exp(-x/tau) + C"), QStringLiteral("--start"),
                               QStringLiteral("A=1;tau=2"), QStringLiteral("--hold"), QStringLiteral("C=1"), QStringLiteral("--json")});
        QCOMPARE(held.status, 0);
        QVERIFY2(held.out.contains(QStringLiteral("\"C\": 1, \"SC\": null")) && held.out.contains(QStringLiteral("\"nu\": 10")), qPrintable(held.out));
        const struct {
            QStringList options;
            int status;
            QString said;
        } wrong[] = {
            {{"--model", "A*exp(-x/tau"}, 2, "vell: --model \"A*exp(-x/tau\": a ')' is missing after position 12\n"},
            {{"--model", "sinn(x)*A"}, 2, "vell: --model \"sinn(x)*A\": unknown function 'sinn'\n"},
            {{"--model", "A*x", "--start", "B=1"}, 2, "vell: --start \"B=1\": the formula has no parameter 'B'\n"},
            {{"--model", "A*x", "--hold", "A"}, 2, "vell: --hold \"A\": 'A' is not NAME=VALUE\n"},
            {{"--model", "exp", "--start", "C=1"}, 2, "vell: --start and --hold go with a formula: --model FORMULA\n"},
            {{"--model", "A/(x - x)"}, 1, "vell: No result: the model is not defined at point 1 (x = 0.0).\n"},
        };
        for (const auto& w : wrong) {
            const Run r = vell(QStringList{QStringLiteral("--fit"), decay} + w.options);
            QCOMPARE(r.status, w.status);
            QVERIFY2(r.err.startsWith(w.said), qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
        }
    }

    // Quantities asked with --quantity, or kept in the file, print after the fit's figures with
    // their errors, and with a reference their z and p; what is malformed exits 2.
    void quantitiesOfTheFit() {
        QTemporaryDir dir;
        const QString pendulum = dir.filePath(QStringLiteral("pendulum.txt"));
        write(pendulum, "# x = L, m\n# y = T², s²\n# model = origin\n# s0 = 0.02\n0.2\t0.808\n0.4\t1.613\n0.6\t2.412\n0.8\t3.229\n1.0\t4.032\n");
        const QJsonObject fit = fitJson({QStringLiteral("--fit"), pendulum, QStringLiteral("--quantity"), QStringLiteral("g=4*pi^2/A"), QStringLiteral("--quantity"),
                                         QStringLiteral("T1=2*pi/sqrt(A)"), QStringLiteral("--ref"), QStringLiteral("g=9.81+-0.01")});
        const double a = fit[QStringLiteral("A")].toDouble(), sa = fit[QStringLiteral("SA")].toDouble();
        const double g = 4 * M_PI * M_PI / a, sg = g * sa / a;
        QVERIFY(std::fabs(fit[QStringLiteral("g")].toDouble() - g) < 1e-12 * g);
        QVERIFY(std::fabs(fit[QStringLiteral("Sg")].toDouble() - sg) < 1e-12 * sg);
        QVERIFY(std::fabs(fit[QStringLiteral("zg")].toDouble() - (g - 9.81) / std::hypot(sg, 0.01)) < 1e-9);
        QVERIFY(fit.contains(QStringLiteral("pg")) && fit.contains(QStringLiteral("ST1")) && !fit.contains(QStringLiteral("zT1")));
        // T measured, T² fitted: --yas, or the file's own.
        const QString periods = dir.filePath(QStringLiteral("periods.txt"));
        write(periods, "# x = L, m\n# y = T, s\n# model = origin\n# s0 = 0.005\n0.2\t0.899\n0.4\t1.270\n0.6\t1.553\n0.8\t1.797\n1.0\t2.008\n");
        const QJsonObject squared = fitJson({QStringLiteral("--fit"), periods, QStringLiteral("--yas"), QStringLiteral("y^2"), QStringLiteral("--quantity"), QStringLiteral("g=4*pi^2/A")});
        QVERIFY(std::fabs(squared[QStringLiteral("g")].toDouble() - 9.7928) < 1e-3 && squared[QStringLiteral("fit")].toString() == QStringLiteral("weighted"));
        QCOMPARE(vell({QStringLiteral("--fit"), periods, QStringLiteral("--yas"), QStringLiteral("y^2*k")}).status, 2);
        // The file's own quantities where the options ask none.
        write(pendulum, "# x = L, m\n# quantity = g = 4*pi^2/A vs 9.81\n# model = origin\n# s0 = 0.02\n0.2\t0.808\n0.4\t1.613\n0.6\t2.412\n");
        QVERIFY(fitJson({QStringLiteral("--fit"), pendulum}).contains(QStringLiteral("zg")));
        const struct {
            QStringList options;
            QString said;
        } wrong[] = {
            {{"--quantity", "4*pi^2/A"}, "vell: --quantity \"4*pi^2/A\": a quantity is written name = formula, as g = 4*pi^2/A\n"},
            {{"--quantity", "g=1/A", "--ref", "h=2"}, "vell: --ref \"h=2\": give NAME=VALUE for a quantity --quantity names\n"},
            {{"--quantity", "g=1/A", "--ref", "g=two"}, "vell: --ref \"g=two\": the reference 'two' is not a number\n"},
            {{"--ref", "g=2"}, "vell: --ref \"g=2\": give NAME=VALUE for a quantity --quantity names\n"},
        };
        for (const auto& w : wrong) {
            const Run r = vell(QStringList{QStringLiteral("--fit"), pendulum} + w.options);
            QCOMPARE(r.status, 2);
            QVERIFY2(r.err.startsWith(w.said), qPrintable(r.err));
        }
    }

    // A file of several series: --range and --exclude choose in every one of them, positions
    // counted in each; a position no series has, and columns as series on top, are refused.
    void theChoiceReachesEverySeries() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("two.tsv"));
        write(file, "# series = hot\n1\t2\n2\t4\n3\t6\n4\t8.5\n# series = cold\n1\t1\n2\t2\n3\t3.1\n4\t4\n");
        for (const QStringList& choice : {QStringList{QStringLiteral("--range"), QStringLiteral("1:3")}, QStringList{QStringLiteral("--exclude"), QStringLiteral("4")}}) {
            const QJsonArray series = fitJson(QStringList{QStringLiteral("--fit"), file} + choice)[QStringLiteral("series")].toArray();
            QCOMPARE(series.size(), 2);
            for (const QJsonValue& one : series) QCOMPARE(one.toObject()[QStringLiteral("N")].toInt(), 3);
        }
        const Run beyond = vell({QStringLiteral("--fit"), file, QStringLiteral("--exclude"), QStringLiteral("7")});
        QCOMPARE(beyond.status, 1);
        QCOMPARE(beyond.err, QStringLiteral("vell: --exclude: no series has a point 7; the longest of the file's 2 has 4\n"));
        const Run columns = vell({QStringLiteral("--fit"), file, QStringLiteral("--y"), QStringLiteral("2,2")});
        QCOMPARE(columns.status, 1);
        QVERIFY(columns.out.isEmpty());
    }

    // A chance below what a double's complement holds is said as such, never as p = 0.
    void aTinyChanceIsNoZero() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("far.tsv"));
        write(file, "# series = a\n# s0 = 0.001\n1\t1\n2\t2\n3\t3\n# series = b\n# s0 = 0.001\n1\t2\n2\t4\n3\t6\n");
        const Run r = vell({QStringLiteral("--fit"), file});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.contains(QStringLiteral("(p < 10⁻¹⁶)")) && !r.out.contains(QStringLiteral("p = 0)")), qPrintable(r.out));
    }

    // A column's name is one line, whatever line ends its quotes hold: no name prints a line of
    // its own into the output.
    void aNameIsOneLine() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("names.csv"));
        write(file, "T,\"R1\nN\t999\",R2\n10,100.1,200\n20,104,208\n30,108,216\n");
        const Run r = vell({QStringLiteral("--fit"), file, QStringLiteral("--y"), QStringLiteral("2,3")});
        QCOMPARE(r.status, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("series\tR1 N 999\nN\t3\n")), qPrintable(r.out));
        QVERIFY(!r.out.contains(QStringLiteral("\nN\t999")));
    }

    void severalColumnsAreSeriesCompared() {
        QTemporaryDir dir;
        // Four columns, which alone would be read as x, y and two columns of errors.
        const QString file = dir.filePath(QStringLiteral("three.tsv"));
        write(file, "T\tR1\tR2\tR3\n10\t100.1\t200.3\t100.0\n20\t104.0\t208.2\t104.2\n30\t107.9\t216.0\t108.1\n40\t112.1\t224.1\t111.8\n"
                    "50\t115.8\t232.2\t116.1\n");
        const QStringList common{QStringLiteral("--fit"), file, QStringLiteral("--s0"), QStringLiteral("0.2")};
        const QJsonObject all = fitJson(common + QStringList{QStringLiteral("--y"), QStringLiteral("2,3,4")});
        const QJsonArray series = all[QStringLiteral("series")].toArray();
        QCOMPARE(series.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // Each series is the fit of its column alone.
            QJsonObject one = series[i].toObject();
            QCOMPARE(one.take(QStringLiteral("name")).toString(), QStringLiteral("R%1").arg(i + 1));
            const QStringList alone{QStringLiteral("--y"), QString::number(i + 2), QStringLiteral("--sy"), QStringLiteral("none"), QStringLiteral("--sx"),
                                    QStringLiteral("none")};
            QCOMPARE(one, fitJson(common + alone));
        }
        const QJsonArray compare = all[QStringLiteral("compare")].toArray();
        QCOMPARE(compare.size(), 3);
        const std::pair<int, int> order[] = {{0, 1}, {0, 2}, {1, 2}};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject c = compare[i].toObject();
            const auto [a, b] = order[i];
            QCOMPARE(c[QStringLiteral("a")].toInt(), a);
            QCOMPARE(c[QStringLiteral("b")].toInt(), b);
            for (const char* key : {"A", "B"}) {
                const QString name = QString::fromLatin1(key);
                const double d = series[a].toObject()[name].toDouble() - series[b].toObject()[name].toDouble();
                const double sd = std::hypot(series[a].toObject()[QStringLiteral("S") + name].toDouble(), series[b].toObject()[QStringLiteral("S") + name].toDouble());
                QCOMPARE(c[QStringLiteral("d") + name].toDouble(), d);
                QCOMPARE(c[QStringLiteral("Sd") + name].toDouble(), sd);
                QCOMPARE(c[QStringLiteral("z") + name].toDouble(), d / sd);
                QVERIFY(std::fabs(c[QStringLiteral("p") + name].toDouble() - std::erfc(std::fabs(d / sd) / std::sqrt(2.0))) < 1e-15);
            }
        }
        // Plain: each block under its series' name, then each pair with its verdict.
        const Run plain = vell(common + QStringList{QStringLiteral("--y"), QStringLiteral("2,4")});
        QCOMPARE(plain.status, 0);
        const Run first = vell(common + QStringList{QStringLiteral("--y"), QStringLiteral("2"), QStringLiteral("--sy"), QStringLiteral("none"), QStringLiteral("--sx"),
                                                    QStringLiteral("none")});
        QVERIFY2(plain.out.startsWith(QStringLiteral("series\tR1\n") + first.out + QStringLiteral("\nseries\tR3\n")), qPrintable(plain.out));
        QVERIFY2(plain.out.contains(QStringLiteral("\ncompare\tR1 – R3\na\t0\nb\t1\ndA\t")), qPrintable(plain.out));
        QVERIFY2(plain.out.endsWith(QStringLiteral("verdict\tslopes agree, 0.3 σ (p = 0.74) apart, intercepts agree, 0.1 σ (p = 0.92) apart\n")), qPrintable(plain.out));

        // A file of several series prints them all, each with its own S0 and law.
        const QString book = dir.filePath(QStringLiteral("book.txt"));
        write(book, "# vell points\n# s0 = 0.2\n# series = cold\nx\ty\n1\t2.1\n2\t3.9\n3\t6.2\n# series = hot\n# s0 = 0.1\n# model = origin\n1\t1.1\n2\t1.9\n3\t3.2\n4\t3.9\n");
        const QJsonObject both = fitJson({QStringLiteral("--fit"), book});
        const QJsonArray bookSeries = both[QStringLiteral("series")].toArray();
        QCOMPARE(bookSeries.size(), 2);
        QCOMPARE(bookSeries[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("cold"));
        QCOMPARE(bookSeries[0].toObject()[QStringLiteral("N")].toInt(), 3);
        QCOMPARE(bookSeries[1].toObject()[QStringLiteral("N")].toInt(), 4);
        QCOMPARE(bookSeries[1].toObject()[QStringLiteral("model")].toString(), QStringLiteral("origin"));
        QCOMPARE(both[QStringLiteral("compare")].toArray().size(), 1);
        // Exported, the figure names both series in its legend.
        const QString svg = dir.filePath(QStringLiteral("book.svg"));
        QCOMPARE(vell({QStringLiteral("--export"), svg, book}).status, 0);
        QFile picture(svg);
        QVERIFY(picture.open(QIODevice::ReadOnly));
        const QByteArray drawn = picture.readAll();
        QVERIFY2(drawn.contains("cold, N = 3") && drawn.contains("hot, N = 4"), drawn.left(2000).constData());

        struct Wrong { const char* y; const char* said; };
        const Wrong wrong[] = {
            {"2,9", "vell: --y 9: the file has 4 columns; give a number from 1 to 4 or a column's name\n"},
            {"2,,3", "vell: --y \"2,,3\": give columns from 1, as 2,3,4\n"},
            {"2,3,4,2,3,4,2,3,4,2,3,4,2,3,4,2,3", "vell: --y 2,3,4,2,3,4,2,3,4,2,3,4,2,3,4,2,3: give at most 16 columns\n"},
        };
        for (const Wrong& w : wrong) {
            const Run r = vell(common + QStringList{QStringLiteral("--y"), QString::fromLatin1(w.y)});
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.endsWith(QString::fromUtf8(w.said)), qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
        }
    }

    void pointsChosenForTheFit() {
        QTemporaryDir dir;
        auto file = [&](const char* name, const std::string& text) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            write(path, QByteArray::fromStdString(text));
            return path;
        };
        const QString all = file("all.txt", "1\t2.1\n2\t3.9\n3\t6.2\n4\t7.8\n5\t10.1\n6\t30\n");
        const QString five = file("five.txt", "1\t2.1\n2\t3.9\n3\t6.2\n4\t7.8\n5\t10.1\n");
        const QString middle = file("middle.txt", "2\t3.9\n3\t6.2\n4\t7.8\n5\t10.1\n");
        const QString saved = file("saved.txt", "# vell points\n# out = 6\n1\t2.1\n2\t3.9\n3\t6.2\n4\t7.8\n5\t10.1\n6\t30\n");
        const QString without5 = vell({QStringLiteral("--fit"), five}).out, withoutEnds = vell({QStringLiteral("--fit"), middle}).out;
        QVERIFY(without5.startsWith(QStringLiteral("N\t5\n")));
        const struct {
            QStringList arguments;
            QString out;
        } chosen[] = {
            {{QStringLiteral("--fit"), all, QStringLiteral("--exclude"), QStringLiteral("6")}, without5},
            {{QStringLiteral("--fit"), all, QStringLiteral("--range"), QStringLiteral(":5.5")}, without5},
            {{QStringLiteral("--fit"), all, QStringLiteral("--range"), QStringLiteral("1.5:"), QStringLiteral("--exclude"), QStringLiteral("6")}, withoutEnds},
            {{QStringLiteral("--fit"), all, QStringLiteral("--exclude"), QStringLiteral("1,6")}, withoutEnds},
            {{QStringLiteral("--fit"), saved}, without5},
            {{QStringLiteral("--fit"), saved, QStringLiteral("--range"), QStringLiteral("1.5:")}, withoutEnds},
        };
        for (const auto& c : chosen) {
            const Run r = vell(c.arguments);
            QCOMPARE(r.status, 0);
            QCOMPARE(r.out, c.out);
        }
        const struct {
            QStringList arguments;
            QString err;
        } refused[] = {
            {{QStringLiteral("--range"), QStringLiteral("5:1")}, QStringLiteral("vell: --range \"5:1\": give XMIN:XMAX with XMIN not above XMAX; either end may be empty\n")},
            {{QStringLiteral("--range"), QStringLiteral("inf:")}, QStringLiteral("vell: --range \"inf:\": the ends are finite numbers; leave an end empty for no bound\n")},
            {{QStringLiteral("--exclude"), QStringLiteral("3-")}, QStringLiteral("vell: --exclude \"3-\": give positions of points from 1, as 3,7-9\n")},
            {{QStringLiteral("--exclude"), QStringLiteral("2,7")}, QStringLiteral("vell: --exclude: there is no point 7; the file has 6\n")},
        };
        for (const auto& c : refused) {
            const Run r = vell(QStringList{QStringLiteral("--fit"), all} + c.arguments);
            QCOMPARE(r.status, 1);
            QCOMPARE(r.err, c.err);
            QVERIFY(r.out.isEmpty());
        }

        // A long file summed as it is read, whose list of points left out comes after them.
        std::string rows;
        for (int i = 1; i <= 70000; ++i) rows += std::to_string(i) + "\t" + std::to_string(2 * i + i % 7) + "\n";
        const QString late = file("late.txt", rows + "# out = 1-10\n");
        const QString plain = file("plain.txt", rows);
        const Run lateRun = vell({QStringLiteral("--fit"), late});
        QCOMPARE(lateRun.out, vell({QStringLiteral("--fit"), plain, QStringLiteral("--exclude"), QStringLiteral("1-10")}).out);
        QVERIFY(lateRun.out.startsWith(QStringLiteral("N\t69990\n")));
    }

    void optionsWithoutAFitAreAMistake() {
        for (const char* option : {"--json", "--s0=1", "--x=2"}) {
            const Run r = vell({QLatin1String(option)}, 20000);
            QCOMPARE(r.status, 1);
            QCOMPARE(r.err, QStringLiteral("vell: --s0, --x, --y, --sy, --sx, --table, --range, --exclude, --model and --json go with --fit FILE\n"));
        }
        const Run negative = vell({QStringLiteral("--fit"), kNorris, QStringLiteral("--s0"), QStringLiteral("-0.5")});
        QCOMPARE(negative.status, 1);
        QCOMPARE(negative.err, QStringLiteral("vell: --s0 \"-0.5\" is negative; an error is never below 0\n"));
    }

    // An option the program does not know, a typo of one, one given twice, a language the
    // windows do not speak: status 2, what is wrong and how the program is called, never a
    // window (none could open here: there is no display).
    void optionMistakesAreUsageErrors() {
        const QString other = QStringLiteral(VELL_SOURCE_DIR "/tests/data/norris.tsv");
        const struct {
            QStringList arguments;
            QString mistake;
        } cases[] = {
            {{QStringLiteral("--frobnicate")}, QStringLiteral("Unknown option 'frobnicate'.")},
            {{QStringLiteral("--fti"), kNorris}, QStringLiteral("Unknown option 'fti'.")},
            {{QStringLiteral("--lang"), QStringLiteral("xx")}, QStringLiteral("--lang \"xx\": give ru or en")},
            {{QStringLiteral("--fit"), kNorris, QStringLiteral("--lang"), QStringLiteral("xx")}, QStringLiteral("--lang \"xx\": give ru or en")},
            {{QStringLiteral("--fit"), kNorris, QStringLiteral("--fit"), other}, QStringLiteral("--fit is given more than once")},
            {{QStringLiteral("--s0"), QStringLiteral("1"), QStringLiteral("--s0"), QStringLiteral("2"), QStringLiteral("--fit"), kNorris},
             QStringLiteral("--s0 is given more than once")},
            {{QStringLiteral("--export"), QStringLiteral("a.png"), kNorris, QStringLiteral("--band"), QStringLiteral("--band")},
             QStringLiteral("--band is given more than once")},
        };
        for (const auto& c : cases) {
            const Run r = vell(c.arguments);
            QCOMPARE(r.status, 2);
            QVERIFY2(r.err.startsWith(QStringLiteral("vell: ") + c.mistake + QStringLiteral("\nusage: vell ")), qPrintable(r.err));
            QVERIFY(r.out.isEmpty());
        }
    }

    // A file's name is the bytes given, UTF-8 or not: --fit reads that very file and --export
    // writes it, no other.
    void fileNamesAreTheirBytes() {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray points = folder + "/\xff\xfename.tsv", picture = folder + "/\xff\xfeplot.svg";
        {
            const int fd = ::open(points.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            const QByteArray text = "1\t2\n2\t4.5\n3\t5.5\n";
            QCOMPARE(::write(fd, text.constData(), static_cast<std::size_t>(text.size())), static_cast<ssize_t>(text.size()));
            ::close(fd);
        }
        // The shell passes the bytes as they are; QProcess would pass them as text.
        auto run = [&](const QByteArray& command) {
            QProcess p;
            p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(command), QStringLiteral(VELL_PROGRAM), QString::fromLocal8Bit(folder)});
            p.waitForFinished(60000);
            return std::pair{p.exitCode(), p.readAllStandardOutput()};
        };
        const auto [fitted, out] = run("exec \"$0\" --fit \"$1/$(printf '\\377\\376')name.tsv\"");
        QCOMPARE(fitted, 0);
        QVERIFY2(out.startsWith("N\t3\nA\t1.75\n"), out.constData());
        QCOMPARE(run("exec \"$0\" --export \"$1/$(printf '\\377\\376')plot.svg\" \"$1/$(printf '\\377\\376')name.tsv\"").first, 0);
        struct stat written {};
        QCOMPARE(::stat(picture.constData(), &written), 0);
        QVERIFY(written.st_size > 0);
        // Those two and no other, a part left behind included, counted by their bytes: Qt's
        // listing would show them as text.
        int files = 0;
        DIR* listing = ::opendir(folder.constData());
        while (const dirent* entry = ::readdir(listing)) files += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0;
        ::closedir(listing);
        QCOMPARE(files, 2);
    }

    // A device that never ends, a pipe nobody writes to, a folder: refused at once.
    void onlyRegularFilesAreRead() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& file : {QStringLiteral("/dev/zero"), fifo, dir.path()}) {
            QElapsedTimer took;
            took.start();
            const Run r = vell({QStringLiteral("--fit"), file}, 20000);
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.startsWith(QStringLiteral("vell: cannot open ") + file + QStringLiteral(": it is ")) && !r.err.endsWith(QStringLiteral(".\n")), qPrintable(r.err));
            QVERIFY(took.elapsed() < 20000);
        }
    }

    // The file is cut short while it is read: the program reads the old text, or says the file
    // changed; it never dies of a signal.
    void aFileCutShortWhileReadEndsWithoutAFault() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("big.tsv"));
        QByteArray text;
        for (int i = 0; i < 1500000; ++i) text += QByteArray::number(i) + '\t' + QByteArray::number(i % 97) + '\n';
        for (const int delay : {5, 30, 120, 400}) {
            write(file, text);
            QProcess p;
            p.start(QStringLiteral(VELL_PROGRAM), {QStringLiteral("--fit"), file});
            QVERIFY(p.waitForStarted());
            QTest::qSleep(delay);
            QVERIFY(QFile::resize(file, 4096));
            QVERIFY(p.waitForFinished(60000));
            QCOMPARE(p.exitStatus(), QProcess::NormalExit);
            QVERIFY2(p.exitCode() == 0 || p.exitCode() == 1, qPrintable(QString::number(p.exitCode())));
        }
    }

    // Each real file with the columns its manifest names: N, A and B as a fit of the numbers
    // the reader takes from those columns; with no columns given, the right N.
    void realFilesFitWithTheirColumns() {
        if (const std::string missing = RealFilesMissing(); !missing.empty()) QSKIP(missing.c_str());
        for (const RealFile& real : kRealFiles) {
            const QString file = QString::fromStdString(RealFilePath(real));
            const PointsText::Result read = ReadNamedColumns(real);
            const VellVell::Fit expected = VellVell::FitOf(FitPoints::ColumnPoints(VellData::Columns{read.sheet.x, read.sheet.y}), 0);
            const QJsonObject got = fitJson({QStringLiteral("--fit"), file, QStringLiteral("--x"), QString::number(real.x), QStringLiteral("--y"),
                                             QString::number(real.y), QStringLiteral("--sy"), QStringLiteral("none"), QStringLiteral("--sx"),
                                             QStringLiteral("none")});
            QCOMPARE(got.value(QStringLiteral("N")).toInt(), static_cast<int>(real.rows));
            if (std::isfinite(expected.a)) {
                QCOMPARE(got.value(QStringLiteral("A")).toDouble(), expected.a);
                QCOMPARE(got.value(QStringLiteral("B")).toDouble(), expected.b);
            }
            QCOMPARE(fitJson({QStringLiteral("--fit"), file}).value(QStringLiteral("N")).toInt(), static_cast<int>(real.rows));
        }
    }

    // An 80 mm report figure: the legend's box, read from the SVG, holds none of the points'
    // markers or error bars, also where the points fill the plot's corners (the diode's
    // reverse bias, with both its errors, beside the project) and it moves outside; a corner
    // asked for is kept, hide what it may.
    void theExportedLegendHidesNoPoint() {
        QTemporaryDir dir;
        const QByteArray ohm = "U, V\tI, mA\n1\t2.1\n2\t3.9\n3\t6.2\n4\t8.0\n5\t9.8\n6\t12.1\n7\t14.0\n";
        write(dir.filePath(QStringLiteral("ohm.tsv")), "# vell points\n# s0 = 0.3\n" + ohm);
        write(dir.filePath(QStringLiteral("top-right.tsv")), "# vell points\n# s0 = 0.3\n# legendat = top right\n" + ohm);
        std::vector<std::pair<QString, bool>> cases{{dir.filePath(QStringLiteral("ohm.tsv")), false}, {dir.filePath(QStringLiteral("top-right.tsv")), true}};
        if (const std::string missing = RealFilesMissing(); missing.empty())
            cases.emplace_back(QString::fromLatin1(kRealFilesFolder) + QStringLiteral("/diode_a1_2.dat"), false);
        else
            qInfo("the diode file's case %s", missing.c_str());
        for (const auto& [file, covers] : cases) {
            const QString out = dir.filePath(QStringLiteral("figure.svg"));
            QCOMPARE(vell({QStringLiteral("--export"), out, file, QStringLiteral("--width"), QStringLiteral("80"), QStringLiteral("--style"), QStringLiteral("report")}).status, 0);
            QFile svg(out);
            QVERIFY(svg.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(svg.readAll());
            // Each painted thing is a group of its own: the fill or the pen it has, then its shapes.
            QRectF legend;
            std::vector<QRectF> marks;
            const QRegularExpression group(QStringLiteral("<g fill=\"([^\"]*)\"[^>]*?(?:stroke-width=\"([0-9.]+)\")?[^>]*>([^<]*(?:<(?!/g>)[^<]*)*)</g>"));
            const QRegularExpression rect(QStringLiteral("<rect x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
            const QRegularExpression line(QStringLiteral("points=\"([-0-9.]+),([-0-9.]+) ([-0-9.]+),([-0-9.]+) \""));
            for (auto g = group.globalMatch(text); g.hasNext();) {
                const QRegularExpressionMatch m = g.next();
                const QString fill = m.captured(1), body = m.captured(3);
                for (auto r = rect.globalMatch(body); r.hasNext();) {
                    const QRegularExpressionMatch q = r.next();
                    const QRectF box(q.captured(1).toDouble(), q.captured(2).toDouble(), q.captured(3).toDouble(), q.captured(4).toDouble());
                    // The legend's white ground (not the picture's), and the square markers.
                    if (fill == QLatin1String("#ffffff") && box.topLeft() != QPointF(0, 0)) legend = box;
                    else if (fill == QLatin1String("#000000") && box.width() > 1.5 && box.width() < 20 && box.height() > 1.5 && box.height() < 20) marks.push_back(box);
                }
                // Error bars and their caps: the pen of half a millimetre.
                if (fill == QLatin1String("none") && m.captured(2) == QLatin1String("1.77165"))
                    for (auto l = line.globalMatch(body); l.hasNext();) {
                        const QRegularExpressionMatch q = l.next();
                        marks.push_back(QRectF(QPointF(q.captured(1).toDouble(), q.captured(2).toDouble()), QPointF(q.captured(3).toDouble(), q.captured(4).toDouble())).normalized());
                    }
            }
            QVERIFY2(!legend.isEmpty(), qPrintable(file));
            QVERIFY2(marks.size() >= 7, qPrintable(file));
            int hidden = 0;
            for (const QRectF& mark : marks) hidden += legend.intersects(mark.adjusted(-0.5, -0.5, 0.5, 0.5)) ? 1 : 0;
            QVERIFY2((hidden > 0) == covers, qPrintable(QStringLiteral("%1: %2 of %3 marks under the legend").arg(file).arg(hidden).arg(marks.size())));
        }
    }

    // An 80 mm report figure with its residuals: the strip is titled and numbered in y's own
    // terms, and the legend under the plot is low, its figures sharing lines.
    void aNarrowFigureKeepsItsLegendLow() {
        QTemporaryDir dir;
        const QString ohm = dir.filePath(QStringLiteral("ohm.tsv")), out = dir.filePath(QStringLiteral("ohm.svg"));
        write(ohm, "U, V\tI, mA\tσI, mA\n0.5\t0.23\t0.02\n1.0\t0.47\t0.02\n1.5\t0.66\t0.02\n2.0\t0.93\t0.03\n2.5\t1.12\t0.03\n"
                   "3.0\t1.38\t0.03\n3.5\t1.57\t0.04\n4.0\t1.84\t0.04\n");
        QCOMPARE(vell({QStringLiteral("--export"), out, ohm, QStringLiteral("--width"), QStringLiteral("80"), QStringLiteral("--residuals")}).status, 0);
        QFile svg(out);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        // The texts in the order they are drawn, a font's run after another's.
        QString shown = QStringLiteral("|");
        const QRegularExpression run(QStringLiteral("<text[^>]*>([^<]*)</text>"));
        for (auto t = run.globalMatch(QString::fromUtf8(svg.readAll())); t.hasNext();) shown += t.next().captured(1).trimmed() + QLatin1Char('|');
        shown.replace(QStringLiteral("Δ|"), QStringLiteral("Δ")).replace(QStringLiteral("|χ"), QStringLiteral(" χ"));
        QVERIFY2(shown.contains(QStringLiteral("|−0.1|0.0|0.1|")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("|ΔI, mA|")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("|B = (0.001 ± 0.017) mA, χ²/ν = 0.57,|N = 8|")), qPrintable(shown));
        // A figure's minus is the one the axis numbers have.
        write(ohm, "x\ty\n1\t-2.1\n2\t-3.9\n3\t-6.2\n4\t-7.9\n");
        QCOMPARE(vell({QStringLiteral("--export"), out, ohm, QStringLiteral("--width"), QStringLiteral("80")}).status, 0);
        QFile again(out);
        QVERIFY(again.open(QIODevice::ReadOnly));
        const QString negative = QString::fromUtf8(again.readAll());
        QVERIFY(negative.contains(QStringLiteral(">A = −1.97 ± 0.08 (scatter)<")) && negative.contains(QStringLiteral(">−10<")));
        QVERIFY(!negative.contains(QStringLiteral("= -")));
    }

    // --report writes the page for the notebook as a PDF: the figure and the results on the
    // first A4 page, the points after them on as many pages as they take.
    void aReportIsAPdfOfAsManyPagesAsItTakes() {
        QTemporaryDir dir;
        auto pages = [](const QByteArray& pdf) { return pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "); };
        const QString out = dir.filePath(QStringLiteral("report.pdf"));
        for (const auto& [rows, fewest, most] : {std::tuple{8, 1, 1}, {400, 3, 30}}) {
            const QString file = dir.filePath(QStringLiteral("points.tsv"));
            QByteArray text = "t, s\tU, V\n";
            for (int i = 0; i < rows; ++i) text += QByteArray::number(i) + '\t' + QByteArray::number(2.5 * i + i % 3) + '\n';
            write(file, text);
            const Run run = vell({QStringLiteral("--report"), out, file, QStringLiteral("--width"), QStringLiteral("80")});
            QCOMPARE(run.status, 0);
            QFile pdf(out);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            QVERIFY(bytes.startsWith("%PDF-"));
            QVERIFY2(pages(bytes) >= fewest && pages(bytes) <= most, qPrintable(QStringLiteral("%1 rows: %2 pages").arg(rows).arg(pages(bytes))));
        }
        const Run picture = vell({QStringLiteral("--report"), dir.filePath(QStringLiteral("report.png")), kNorris});
        QCOMPARE(picture.status, 1);
        QVERIFY(picture.err.contains(QStringLiteral("a report is a PDF")));
        QCOMPARE(vell({QStringLiteral("--report"), out, QStringLiteral("--export"), out, kNorris}).status, 1);
    }

    // Export writes as Save does: on a full disk the picture there stays whole, nothing is left
    // beside it, and the message says the disk is full.
    void exportKeepsTheOldPictureOnAFullDisk() {
        QTemporaryDir dir;
        const QStringList names{QStringLiteral("n.pdf"), QStringLiteral("n.png"), QStringLiteral("n.svg")};
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString out = dir.filePath(names[i]);
            QCOMPARE(vell({QStringLiteral("--export"), out, kNorris}).status, 0);
            QFile old(out);
            QVERIFY(old.open(QIODevice::ReadOnly));
            const QByteArray before = old.readAll();
            const Run full = vell({QStringLiteral("--export"), out, kNorris, QStringLiteral("--residuals")}, 60000,
                                  {QStringLiteral("LD_PRELOAD=" DISK_FAULTS), QStringLiteral("VELL_FAULT_FOLDER=") + dir.path(), QStringLiteral("VELL_FAULT_BYTES=1000"),
                                   QStringLiteral("ASAN_OPTIONS=") + qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0")});
            QCOMPARE(full.status, 1);
            QCOMPARE(full.err, QStringLiteral("vell: cannot write %1: the disk is full\n").arg(out));
            QFile after(out);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QVERIFY2(after.readAll() == before, qPrintable(names[i]));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), names.mid(0, i + 1));
        }
    }

    // The band and the residuals asked for are drawn, whatever look lines the file holds: they
    // call for the report style, which the file's other settings keep.
    void exportDrawsTheBandAndResidualsAskedFor() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("look.tsv"));
        write(file, "# width = 100\n# legend = off\nx\ty\n1\t2.1\n2\t3.9\n3\t6.2\n4\t7.8\n");
        const QString asked = dir.filePath(QStringLiteral("asked.svg")), report = dir.filePath(QStringLiteral("report.svg"));
        QCOMPARE(vell({QStringLiteral("--export"), asked, file, QStringLiteral("--residuals"), QStringLiteral("--band")}).status, 0);
        QCOMPARE(vell({QStringLiteral("--export"), report, file, QStringLiteral("--residuals"), QStringLiteral("--band"), QStringLiteral("--style"),
                       QStringLiteral("report")}).status, 0);
        QFile a(asked), b(report);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
        const Run classic = vell({QStringLiteral("--export"), asked, file, QStringLiteral("--band"), QStringLiteral("--style"), QStringLiteral("classic")});
        QCOMPARE(classic.status, 1);
        QCOMPARE(classic.err, QStringLiteral("vell: --band and --residuals are drawn in the report style, not with --style classic\n"));
    }

    // What is printed must reach the standard output: a full device or a closed output is a
    // failure with a message, never success.
    void outputNeverWrittenIsAFailure() {
        for (const QString& output : {QStringLiteral(">/dev/full"), QStringLiteral(">&-")})
            for (const QStringList& arguments : {QStringList{QStringLiteral("--fit"), kNorris}, QStringList{QStringLiteral("--help")},
                                                 QStringList{QStringLiteral("--version")}}) {
                const Run r = vell(arguments, 60000, {}, output);
                QCOMPARE(r.status, 1);
                QVERIFY2(r.err.startsWith(QStringLiteral("vell: cannot write the output: ")), qPrintable(output + QLatin1Char(' ') + r.err));
            }
        const Run full = vell({QStringLiteral("--fit"), kNorris}, 60000, {}, QStringLiteral(">/dev/full"));
        QCOMPARE(full.err, QStringLiteral("vell: cannot write the output: the disk is full\n"));
    }

    // A figure for a report without a display: the README's Norris file in all three kinds,
    // the SVG's texts in round numbers with the rounded legend, all inside the picture.
    void exportWritesTheFigure() {
        QTemporaryDir dir;
        const std::pair<const char*, QByteArray> kinds[] = {{"n.pdf", "%PDF"}, {"n.png", "\x89PNG"}, {"n.svg", "<?xml"}};
        for (const auto& [name, start] : kinds) {
            const QString out = dir.filePath(QLatin1String(name));
            const Run r = vell({QStringLiteral("--export"), out, kNorris, QStringLiteral("--residuals"), QStringLiteral("--band")});
            QCOMPARE(r.status, 0);
            QFile written(out);
            QVERIFY2(written.open(QIODevice::ReadOnly) && written.read(start.size()) == start, name);
        }
        QFile svg(dir.filePath(QStringLiteral("n.svg")));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        const QRegularExpression box(QStringLiteral("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\""));
        const QRegularExpressionMatch size = box.match(text);
        QVERIFY(size.hasMatch());
        // The figure's own width to the millimetre, and fonts that fall back on a sans-serif one.
        QVERIFY(text.contains(QStringLiteral("<svg width=\"150mm\"")));
        QVERIFY(text.contains(QStringLiteral("', sans-serif\"")));
        QVERIFY(!QRegularExpression(QStringLiteral("font-family=\"[^']")).match(text).hasMatch());
        const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
        QStringList texts;
        const QRegularExpression item(QStringLiteral("<text[^>]* x=\"([-0-9.]+)\" y=\"([-0-9.]+)\"[^>]*>([^<]*)</text>"));
        for (auto m = item.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch t = m.next();
            const double x = t.captured(1).toDouble(), y = t.captured(2).toDouble();
            texts << t.captured(3).trimmed();
            // Turned, and placed by its group (below); a text of two scripts ("Δy") is written in
            // pieces along the turned baseline.
            if (y == 0) continue;
            QVERIFY2(x >= 0 && x < width && y > 0 && y <= height, qPrintable(t.captured(3)));
        }
        // The y axis's title, turned a quarter: its group's translation is its place.
        const QRegularExpression turned(QStringLiteral("transform=\"matrix\\(0,-1,1,0,([-0-9.]+),([-0-9.]+)\\)\"[^<]*<text[^>]*>([^<]*)</text>"));
        for (auto m = turned.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch t = m.next();
            const double x = t.captured(1).toDouble(), y = t.captured(2).toDouble();
            QVERIFY2(x > 0 && x < width && y > 0 && y <= height, qPrintable(t.captured(3)));
        }
        QVERIFY(texts.contains(QStringLiteral("x")) && texts.contains(QStringLiteral("y")));  // titled by the file's columns
        for (const char* expected : {"y = A·x + B", "A = 1.0021 ± 0.0004 (scatter)", "B = −0.26 ± 0.23 (scatter)", "N = 36", "−200", "0", "200", "1200"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        // Every number of the axes a multiple of a round step.
        for (const QString& t : texts) {
            bool number = false;
            const double v = QString(t).replace(QChar(0x2212), QLatin1Char('-')).toDouble(&number);
            if (number && !t.contains(QLatin1Char('.'))) QVERIFY2(std::fmod(std::fabs(v), 2) == 0, qPrintable(t));
        }

        // The look and the titles from the options; bad input ends with status 1 and says why.
        const QString classic = dir.filePath(QStringLiteral("c.png"));
        QCOMPARE(vell({QStringLiteral("--export"), classic, kNorris, QStringLiteral("--style"), QStringLiteral("classic"), QStringLiteral("--title"),
                       QStringLiteral("Norris")}).status, 0);
        QVERIFY(QImage(classic).width() > QImage(dir.filePath(QStringLiteral("n.png"))).width() / 2);
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        write(bad, "x,y\n1,2\n3,1.2.3\n");
        const Run unreadable = vell({QStringLiteral("--export"), dir.filePath(QStringLiteral("b.pdf")), bad});
        QCOMPARE(unreadable.status, 1);
        QCOMPARE(unreadable.err, bad + QStringLiteral(":3: field 2 \"1.2.3\" is not a number\n"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("b.pdf"))));
        for (const QStringList& wrong : {QStringList{QStringLiteral("--export"), dir.filePath(QStringLiteral("n.bmp")), kNorris},
                                         QStringList{QStringLiteral("--export"), classic, kNorris, QStringLiteral("--width"), QStringLiteral("9")},
                                         QStringList{QStringLiteral("--export"), classic, kNorris, QStringLiteral("--style"), QStringLiteral("fancy")},
                                         QStringList{QStringLiteral("--export"), classic},
                                         QStringList{QStringLiteral("--fit"), kNorris, QStringLiteral("--band")}}) {
            const Run r = vell(wrong);
            QCOMPARE(r.status, 1);
            QVERIFY2(r.err.startsWith(QStringLiteral("vell: ")), qPrintable(wrong.join(QLatin1Char(' '))));
        }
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
