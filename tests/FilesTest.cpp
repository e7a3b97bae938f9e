// The points as a document, through the running program: open, save, the question about
// unsaved changes and its three answers, the window title's mark, export, and failures that
// change nothing.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>
#include <QTemporaryDir>
#include <QtTest>
#include <bit>
#include <cstdint>

#include "app/Files.h"
#include "app/Recovery.h"
#include "app/Startup.h"
#include "app/VellMain.h"
#include "framework/Host.h"
#include "framework/ViewWindow.h"
#include "tests/Answer.h"

namespace {

QLineEdit* pointsField(const char* link) {
    QWidget* w = Host::FindWindow(QStringLiteral("Points"));
    return w ? w->findChild<QLineEdit*>(QLatin1String(link)) : nullptr;
}

void type(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

QString plotTitle() {
    QWidget* plot = ViewWindow::Showing(*VellMain::view);
    return plot->parentWidget() ? plot->parentWidget()->windowTitle() : plot->windowTitle();
}

bool plotMarked() {
    QWidget* plot = ViewWindow::Showing(*VellMain::view);
    return (plot->parentWidget() ? plot->parentWidget() : plot)->isWindowModified();
}

void write(const QString& path, const QByteArray& text) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

std::vector<std::uint64_t> bitsOfPoints() {
    std::vector<double> x, y;
    VellMain::CurrentPoints(x, y);
    std::vector<std::uint64_t> bits;
    for (std::size_t i = 0; i < x.size(); ++i) bits.push_back(std::bit_cast<std::uint64_t>(x[i])), bits.push_back(std::bit_cast<std::uint64_t>(y[i]));
    return bits;
}

}  // namespace

class FilesTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString at(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Three typed points and S0, unsaved.
    void typeThreePoints() {
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        Files::New();
        type(pointsField("VellMain.out.x"), "1");
        type(pointsField("VellMain.out.y"), "2.5");
        for (const char* xy : {"2", "3"}) {
            QTest::keyClick(pointsField("VellMain.out.y"), Qt::Key_Return);
            type(pointsField("VellMain.out.x"), xy);
            type(pointsField("VellMain.out.y"), xy);
        }
        type(pointsField("VellMain.out.s0"), "0.1");
    }

private slots:
    void initTestCase() {
        QDir(Recovery::Folder()).removeRecursively();
        Startup::BuildHost();
        QCOMPARE(plotTitle(), QStringLiteral("Untitled 1[*]"));
        QVERIFY(!plotMarked());
    }

    void typingMarksTheTitleAndSavingClearsIt() {
        typeThreePoints();
        QVERIFY(Files::Modified());
        QVERIFY(plotMarked());
        QVERIFY(Files::SaveTo(at("three.tsv")));
        QVERIFY(!Files::Modified());
        QCOMPARE(plotTitle(), QStringLiteral("three.tsv[*]"));
        QVERIFY(!plotMarked());
        QFile saved(at("three.tsv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("# vell points\n# s0 = 0.1\nx\ty\n1\t2.5\n2\t2\n3\t3\n"));
    }

    void savedPointsOpenBitForBit() {
        typeThreePoints();
        type(pointsField("VellMain.out.y"), "0.30000000000000004");
        QVERIFY(Files::SaveTo(at("bits.csv")));
        const auto before = bitsOfPoints();
        Files::New();
        QCOMPARE(VellMain::out.mn, 1);
        QCOMPARE(VellMain::out.s0, 0.0);
        VellMain::view->au = false;
        QVERIFY(Files::OpenPath(at("bits.csv")));
        QCOMPARE(bitsOfPoints(), before);
        QCOMPARE(VellMain::out.n, 1);
        QCOMPARE(VellMain::out.s0, 0.1);
        QVERIFY(VellMain::view->au);
        QVERIFY(std::isfinite(VellMain::out.a));  // refitted
        QCOMPARE(plotTitle(), QStringLiteral("bits.csv[*]"));
        QVERIFY(!Files::Modified());
        QFile csv(at("bits.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().contains("x,y\n1,2.5\n"));
    }

    void aFailedOpenChangesNothing() {
        typeThreePoints();
        type(pointsField("VellMain.out.n"), "2");
        write(at("bad.csv"), "x;y\n1;2\n3;1.2.3\n");
        const auto before = bitsOfPoints();
        QString shown;
        answerNextBox(QStringLiteral("Discard"));
        answerNextBox(QStringLiteral("OK"), &shown);
        QVERIFY(!Files::OpenPath(at("bad.csv")));
        QVERIFY(shown.contains(QStringLiteral("bad.csv could not be read")));
        QCOMPARE(bitsOfPoints(), before);
        QCOMPARE(VellMain::out.n, 2);
        QCOMPARE(VellMain::out.s0, 0.1);
        QVERIFY(Files::Modified());

        answerNextBox(QStringLiteral("Discard"));
        answerNextBox(QStringLiteral("OK"), &shown);
        QVERIFY(!Files::OpenPath(at("missing.tsv")));
        QVERIFY(shown.startsWith(QStringLiteral("Could not open")));
        QCOMPARE(bitsOfPoints(), before);
    }

    void cancellingALongReadChangesNothing() {
        typeThreePoints();
        QByteArray text("x\ty\n");
        for (int i = 0; i < 100000; ++i) text += QByteArray::number(i) + '\t' + QByteArray::number(i % 13) + '\n';
        write(at("long.tsv"), text);
        const auto before = bitsOfPoints();
        // The dialog shows at once here; Cancel is pressed as soon as it does.
        Files::progressAfterMs = 0;
        bool cancelled = false;
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
                dialog->cancel();
                cancelled = true;
            }
        });
        press.start(0);
        answerNextBox(QStringLiteral("Discard"));
        QVERIFY(!Files::OpenPath(at("long.tsv")));
        press.stop();
        Files::progressAfterMs = 500;
        QVERIFY(cancelled);
        QCOMPARE(bitsOfPoints(), before);
        QCOMPARE(VellMain::out.s0, 0.1);
        QVERIFY(Files::Modified());
        // Left alone, the same file opens whole.
        answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("long.tsv")));
        QCOMPARE(VellMain::out.mn, 100000);
    }

    void aFailedSaveKeepsTheUnsavedMark() {
        typeThreePoints();
        // Even the superuser cannot write inside a file as if it were a folder.
        write(at("plain"), "not a folder");
        QString shown;
        answerNextBox(QStringLiteral("OK"), &shown);
        QVERIFY(!Files::SaveTo(at("plain") + QStringLiteral("/points.tsv")));
        QVERIFY(shown.startsWith(QStringLiteral("Could not write")));
        QVERIFY(Files::Modified());
        QVERIFY(plotMarked());
    }

    void theQuestionsThreeAnswers() {
        typeThreePoints();
        QVERIFY(Files::SaveTo(at("answers.tsv")));
        type(pointsField("VellMain.out.x"), "7");
        QVERIFY(Files::Modified());

        QString asked;
        answerNextBox(QStringLiteral("Cancel"), &asked);
        Files::New();
        QCOMPARE(asked, QStringLiteral("Save changes to the points?"));
        QCOMPARE(VellMain::out.mn, 3);  // nothing happened
        QVERIFY(Files::Modified());

        answerNextBox(QStringLiteral("Save"));
        Files::New();
        QCOMPARE(VellMain::out.mn, 1);
        QVERIFY(!Files::Modified());
        QFile saved(at("answers.tsv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().endsWith("7\t3\n"));
        QVERIFY(plotTitle().startsWith(QStringLiteral("Untitled ")));  // a new document, not yet saved

        typeThreePoints();
        answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("answers.tsv")));
        QCOMPARE(VellMain::out.mn, 3);
        std::vector<double> x, y;
        VellMain::CurrentPoints(x, y);
        QCOMPARE(x.back(), 7.0);

        // Nothing unsaved: no question at all.
        QVERIFY(!Files::Modified());
        QVERIFY(Files::MaySetAside());
    }

    void aFileDroppedOnAWindowOpens() {
        typeThreePoints();
        write(at("dropped.tsv"), "# s0 = 2\n5\t6\n7\t8\n");
        QWidget* points = Host::FindWindow(QStringLiteral("Points"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(at("dropped.tsv"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(points, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        answerNextBox(QStringLiteral("Discard"));  // the typed points are unsaved
        QApplication::sendEvent(points, &drop);
        QTRY_COMPARE(VellMain::out.mn, 2);
        QCOMPARE(VellMain::out.s0, 2.0);
        QCOMPARE(plotTitle(), QStringLiteral("dropped.tsv[*]"));
    }

    void typedTitlesAreUnsavedChangesThatTheFileKeeps() {
        typeThreePoints();
        QVERIFY(Files::SaveTo(at("titled.tsv")));
        auto* title = Host::FindWindow(QStringLiteral("Plot Options"))->findChild<QLineEdit*>(QStringLiteral("VellMain.view.title"));
        QVERIFY(title);
        type(title, QStringLiteral("Ohm's law"));
        QCOMPARE(VellMain::view->title, std::string("Ohm's law"));
        QVERIFY(Files::Modified());
        QVERIFY(Files::SaveTo(at("titled.tsv")));
        QFile saved(at("titled.tsv"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("# title = Ohm's law\n"));
        Files::New();
        QVERIFY(VellMain::view->title.empty());
        QVERIFY(Files::OpenPath(at("titled.tsv")));
        QCOMPARE(VellMain::view->title, std::string("Ohm's law"));
        QCOMPARE(title->text(), QStringLiteral("Ohm's law"));
    }

    void exportChoosesTheKindByTheEnding() {
        typeThreePoints();
        for (const char* name : {"plot.png", "plot.svg", "plot.pdf"}) QVERIFY2(Files::ExportTo(at(name)), name);
        QFile png(at("plot.png")), svg(at("plot.svg")), pdf(at("plot.pdf"));
        QVERIFY(png.open(QIODevice::ReadOnly) && svg.open(QIODevice::ReadOnly) && pdf.open(QIODevice::ReadOnly));
        QVERIFY(png.read(8).endsWith("PNG\r\n\x1a\n"));
        QVERIFY(svg.readAll().contains("<svg"));
        QVERIFY(pdf.read(5) == "%PDF-");
        // 150 mm at 300 dpi.
        QCOMPARE(QImage(at("plot.png")).width(), 1773);
        answerNextBox(QStringLiteral("OK"));
        QVERIFY(!Files::ExportTo(at("plot.bmp")));
        QVERIFY(!QFile::exists(at("plot.bmp")));
    }
};

QTEST_MAIN(FilesTest)
#include "FilesTest.moc"
