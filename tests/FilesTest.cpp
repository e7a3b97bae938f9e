// The points as a document, through the running program: open, save, the question about
// unsaved changes and its three answers, the window title's mark, export, and failures that
// change nothing.

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QMimeData>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QToolButton>
#include <QMenu>
#include <QDateTime>
#include <QStatusBar>
#include <QtTest>
#include <bit>
#include <cstdint>
#include <sys/stat.h>

#include "app/export/PlotExport.h"
#include "app/files/Files.h"
#include "app/files/PointsFile.h"
#include "app/files/TableInPieces.h"
#include "app/files/TextFile.h"
#include "app/points/PointTable.h"
#include "app/files/Recovery.h"
#include "app/document/Undo.h"
#include "app/shell/Startup.h"
#include "app/document/Document.h"
#include "app/document/VellMain.h"
#include "data/fit/ColumnPoints.h"
#include "data/fit/VellVell.h"
#include "framework/Host.h"
#include "framework/Pictures.h"
#include "framework/ViewWindow.h"
#include "tests/Answer.h"
#include "tests/Driving.h"
#include "tests/RealFiles.h"

namespace {

QLineEdit* pointsField(const char* link) {
    QWidget* w = Host::FindWindow(QStringLiteral("Points"));
    return w ? w->findChild<QLineEdit*>(QLatin1String(link)) : nullptr;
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

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The import preview's parts, as a user sees them.
struct Preview {
    QWidget* dialog;
    QComboBox* x() const { return dialog->findChild<QComboBox*>(QStringLiteral("x")); }
    QComboBox* y() const { return dialog->findChild<QComboBox*>(QStringLiteral("y")); }
    QString detected() const { return dialog->findChild<QLabel*>(QStringLiteral("detected"))->text(); }
    QString count() const { return dialog->findChild<QLabel*>(QStringLiteral("count"))->text(); }
    QPushButton* ok() const { return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
    QComboBox* sy() const { return dialog->findChild<QComboBox*>(QStringLiteral("sy")); }
    QComboBox* sx() const { return dialog->findChild<QComboBox*>(QStringLiteral("sx")); }
    void choose(int xColumn, int yColumn, int syColumn = TextTable::kNoColumn, int sxColumn = TextTable::kNoColumn) const {
        x()->setCurrentIndex(x()->findData(xColumn));
        y()->setCurrentIndex(y()->findData(yColumn));
        sy()->setCurrentIndex(sy()->findData(syColumn));
        sx()->setCurrentIndex(sx()->findData(sxColumn));
    }
};

// Acts on the import preview when it shows; `seen` tells whether it did.
void onPreview(std::function<void(const Preview&)> act, bool* seen = nullptr) {
    if (seen) *seen = false;
    actOnNextDialog("ImportPreview", [act, seen](QWidget* w) {
        if (seen) *seen = true;
        act(Preview{w});
    });
}

// Answers the next file dialog with `file`; `proposed` receives the name it proposed.
void saveDialogAnswer(const QString& file, QString* proposed) {
    actOnNextDialog("QFileDialog", [file, proposed](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        if (proposed) *proposed = dialog->selectedFiles().value(0);
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as a user does: a selection made while the dialog still
        // reads its folder can be replaced by the proposed name when the reading ends.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(file);
        else dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// The cell editor open in the table now (an editor closed before may linger until deleted).
QLineEdit* openEditor(QTableView* table) {
    for (QLineEdit* e : table->findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}

std::vector<std::uint64_t> bitsOfPoints() {
    VellData::Columns points;
    Document::The().Points().Values(points);
    const std::vector<double>&x = points.x, &y = points.y;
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
    void cleanup() { forgetPendingAnswers(); }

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

    // Minimised under a window manager, the main window loses its mark: the document window of
    // its area clears it as it is hidden under the menu bar. The mark is the document's and
    // comes back; here the clearing is done as that window does it.
    void theMainWindowKeepsItsMark() {
        typeThreePoints();
        QMainWindow* main = Host::MainWindow();
        QVERIFY(main->isWindowModified());
        main->setWindowModified(false);
        QTRY_VERIFY(main->isWindowModified());
        QVERIFY(plotMarked());
        QVERIFY(Files::SaveTo(at("kept.tsv")));
        QVERIFY(!main->isWindowModified());
        main->setWindowModified(true);
        QTRY_VERIFY(!main->isWindowModified());
    }

    // "Save changes?" answers from the keyboard too: each button has its key.
    void theSaveQuestionHasKeys() {
        typeThreePoints();
        QStringList texts;
        actOnNextDialog("QMessageBox", [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            for (QAbstractButton* b : box->buttons()) texts << b->text();
            box->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!Files::MaySetAside());
        QCOMPARE(texts.size(), 3);
        for (const QString& text : texts) QVERIFY2(text.contains(QLatin1Char('&')), qPrintable(text));
        QVERIFY(texts.contains(QStringLiteral("&Save")) && texts.contains(QStringLiteral("&Discard")) && texts.contains(QStringLiteral("&Cancel")));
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
        TextFile::progressAfterMs = 0;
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
        TextFile::progressAfterMs = 500;
        QVERIFY(cancelled);
        QCOMPARE(bitsOfPoints(), before);
        QCOMPARE(VellMain::out.s0, 0.1);
        QVERIFY(Files::Modified());
        // Left alone, the same file opens whole.
        answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("long.tsv")));
        QCOMPARE(VellMain::out.mn, 100000);
    }

    // Saving over a symbolic link writes the file it stands for, and the link stays; a part a
    // killed save left beside the file is cleared by the next save, a part a save may still be
    // writing is not.
    void aSaveWritesThroughALinkAndClearsWhatAKillLeft() {
        typeThreePoints();
        write(at("target.tsv"), "1\t2\n");
        QVERIFY(QFile::link(at("target.tsv"), at("link.tsv")));
        write(at(".target.tsv.0badc0de.part"), "half");
        write(at(".target.tsv.00000001.part"), "now");
        QFile stale(at(".target.tsv.0badc0de.part"));
        QVERIFY(stale.open(QIODevice::ReadWrite));
        QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        stale.close();
        QVERIFY(Files::SaveTo(at("link.tsv")));
        QVERIFY(QFileInfo(at("link.tsv")).isSymLink());
        QCOMPARE(contents(at("link.tsv")), contents(at("target.tsv")));
        QVERIFY(contents(at("target.tsv")).startsWith("# vell points"));
        QVERIFY(!QFile::exists(at(".target.tsv.0badc0de.part")));
        QVERIFY(QFile::exists(at(".target.tsv.00000001.part")));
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
        QCOMPARE(asked, QStringLiteral("Save changes to answers.tsv?"));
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
        VellData::Columns points;
        Document::The().Points().Values(points);
        const std::vector<double>& x = points.x;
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
        for (const char* name : {"plot.png", "plot.svg", "plot.pdf"}) {
            QVERIFY2(PlotExport::ExportTo(at(name)), name);
            // What was written is said, as Save says it.
            QCOMPARE(Host::MainWindow()->statusBar()->currentMessage(), QStringLiteral("Exported the plot to ") + QLatin1String(name));
        }
        QFile png(at("plot.png")), svg(at("plot.svg")), pdf(at("plot.pdf"));
        QVERIFY(png.open(QIODevice::ReadOnly) && svg.open(QIODevice::ReadOnly) && pdf.open(QIODevice::ReadOnly));
        QVERIFY(png.read(8).endsWith("PNG\r\n\x1a\n"));
        QVERIFY(svg.readAll().contains("<svg"));
        QVERIFY(pdf.read(5) == "%PDF-");
        // 150 mm at 300 dpi.
        QCOMPARE(QImage(at("plot.png")).width(), 1773);
        answerNextBox(QStringLiteral("OK"));
        QVERIFY(!PlotExport::ExportTo(at("plot.bmp")));
        QVERIFY(!QFile::exists(at("plot.bmp")));
    }

    // Export Plot's dialog offers the figure's width in the report style: 80 mm gives a page and
    // a picture 80 mm wide; in the classic style the width is 150 mm and offers no choice.
    void exportAsksForTheWidth() {
        typeThreePoints();
        const VellPlot::View& view = *VellMain::view;
        struct Case {
            bool report;
            const char* name;
            int choice;  // the combo's item, -1: leave it
            int pngWidth;
        };
        const Case cases[] = {{true, "narrow.png", 0, 946}, {false, "classic.png", -1, 1773}};
        for (const Case& c : cases) {
            PointsText::Look look = Document::The().GetLook();
            look.report = c.report;
            Document::The().SetLook(look);
            bool enabled = false;
            actOnNextDialog("QFileDialog", [&](QWidget* dialog) {
                auto* width = dialog->findChild<QComboBox*>(QStringLiteral("width"));
                QVERIFY(width != nullptr);
                enabled = width->isEnabled();
                if (c.choice >= 0) width->setCurrentIndex(c.choice);
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(at(c.name));
                QTest::keyClick(name, Qt::Key_Return);
            });
            PlotExport::ExportPlot();
            QCOMPARE(enabled, c.report);
            QCOMPARE(QImage(at(c.name)).width(), c.pngWidth);
        }
        QCOMPARE(view.look.widthMm, 80);
        Document::The().SetLook({});
    }

    // Three columns of y ticked in the preview come in as three series, each named after its
    // column; the same file imported as new series adds to the document; pasted rows too.
    void severalColumnsComeInAsSeries() {
        typeThreePoints();
        write(at("three.csv"), "T;R1;R2;R3\n10;100,1;200,3;100,0\n20;104,0;208,2;104,2\n30;107,9;216,0;108,1\n");
        onPreview([&](const Preview& p) {
            p.choose(1, 2);
            auto* more = p.dialog->findChild<QToolButton*>(QStringLiteral("more"));
            for (QAction* column : more->menu()->actions())
                if (column->data().toInt() >= 3) column->setChecked(true);
            p.ok()->click();
        });
        answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("three.csv")));
        const Document& document = Document::The();
        QCOMPARE(document.AllSeries().size(), 3u);
        QCOMPARE(document.SeriesName(0), QStringLiteral("R1"));
        QCOMPARE(document.SeriesName(2), QStringLiteral("R3"));
        VellData::Columns third;
        document.AllSeries()[2].points->Values(third);
        QCOMPARE(third.y, (std::vector<double>{100.0, 104.2, 108.1}));
        Undo::Stack().undo();
        QCOMPARE(document.AllSeries().size(), 1u);
        Undo::Stack().redo();

        // Imported as new series: the file's own series, after those there are.
        write(at("more.tsv"), "# vell points\n# series = cold\nx\ty\n1\t2\n2\t4\n# series = warm\n1\t3\n2\t5\n");
        saveDialogAnswer(at("more.tsv"), nullptr);
        choose("&Import as New Series...");
        QCOMPARE(document.AllSeries().size(), 5u);
        QCOMPARE(document.SeriesName(3), QStringLiteral("cold"));
        QCOMPARE(document.SeriesName(4), QStringLiteral("warm"));
        QCOMPARE(document.CurrentIndex(), 4u);

        // Pasted rows as a new series, with the current series' S0.
        QApplication::clipboard()->setText(QStringLiteral("1\t1.5\n2\t2.5\n3\t3.4\n"));
        choose("&Paste as New Series");
        QCOMPARE(document.AllSeries().size(), 6u);
        QCOMPARE(VellMain::out.mn, 3);
        QCOMPARE(document.SeriesName(5), QStringLiteral("Series 6"));
    }

    // A spreadsheet export of four columns: the preview shows what was found, the columns
    // chosen come in as one step that can be undone, unsaved, named after their columns.
    void anExportOpensThroughThePreviewWithTheChosenColumns() {
        typeThreePoints();
        write(at("feder.csv"), "Bildnummer;Zeit [s];X [mm];Y Position [mm];\n0;0;1;-12,14;\n1;0,5;2;-8,29;\n2;1;3;-3,5;\n");
        QString detected, count;
        bool shown = false;
        onPreview([&](const Preview& p) {
            detected = p.detected();
            QCOMPARE(p.x()->currentData().toInt(), 2);  // the time, not the frame's number
            QCOMPARE(p.y()->currentData().toInt(), 3);
            p.choose(2, 4);
            count = p.count();
            p.ok()->click();
        }, &shown);
        answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("feder.csv")));
        QVERIFY(shown);
        QCOMPARE(detected, QStringLiteral("Encoding: UTF-8 · Separator: semicolon · Decimal mark: comma\nData: lines 2 to 4"));
        QCOMPARE(count, QStringLiteral("3 points: x = column 2 \"Zeit [s]\", y = column 4 \"Y Position [mm]\"."));
        VellData::Columns points;
        Document::The().Points().Values(points);
        const std::vector<double>&x = points.x, &y = points.y;
        QCOMPARE(x, (std::vector<double>{0, 0.5, 1}));
        QCOMPARE(y, (std::vector<double>{-12.14, -8.29, -3.5}));
        QCOMPARE(VellMain::view->xTitle, std::string("Zeit [s]"));
        QCOMPARE(VellMain::view->yTitle, std::string("Y Position [mm]"));
        QCOMPARE(VellMain::out.s0, 0.0);  // a new document: the file has no S0
        QVERIFY(Files::Modified());
        QCOMPARE(plotTitle(), QStringLiteral("feder.csv[*]"));
        Undo::Stack().undo();
        QCOMPARE(VellMain::out.mn, 1);
        Undo::Stack().redo();
        QCOMPARE(VellMain::out.mn, 3);
    }

    void cancellingThePreviewChangesNothing() {
        typeThreePoints();
        write(at("three.csv"), "a;b;c\n1;2;3\n4;5;6\n");
        const auto before = bitsOfPoints();
        onPreview([](const Preview& p) { p.dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); });
        answerNextBox(QStringLiteral("Discard"));
        QVERIFY(!Files::OpenPath(at("three.csv")));
        QCOMPARE(bitsOfPoints(), before);
        QVERIFY(Files::Modified());
    }

    // Columns without names are never taken as errors; three or four of numbers suggest them
    // as gnuplot reads them (x y σy, x y σx σy), unless they hold a number below 0, and the
    // user chooses; a column taken for y gives up its σ; the errors come in with the points and
    // save as vell's own columns.
    void thePreviewOffersErrorColumns() {
        write(at("diode.dat"), "-0.05\t6E-010\t0.06\t3.4E-008\n-0.27\t-5.16E-008\t0.06\t3.4E-008\n-0.5\t-1.04E-007\t0.05\t3.4E-008\n");
        QString offered, count, chosen;
        QStringList mnemonics;
        onPreview([&](const Preview& p) {
            offered = p.sy()->currentText() + QLatin1Char('|') + p.sx()->currentText();
            count = p.count();
            for (QLabel* label : p.dialog->findChildren<QLabel*>())
                if (label->buddy() != nullptr && label->isVisibleTo(p.dialog)) mnemonics << label->text().mid(label->text().indexOf(QLatin1Char('&')) + 1, 1).toLower();
            p.sy()->setCurrentIndex(p.sy()->findData(4));
            p.sx()->setCurrentIndex(p.sx()->findData(3));
            chosen = p.count();
            p.ok()->click();
        });
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::ImportPath(at("diode.dat")));
        QCOMPARE(offered, QStringLiteral("none|none"));
        // U, I, dU, dI: the x error before the y error, as gnuplot reads four columns.
        QCOMPARE(count, QStringLiteral("3 points: x = column 1, y = column 2. Columns 3 and 4 may be the errors of x and y: choose them under σx and σy if they are."));
        QCOMPARE(chosen, QStringLiteral("3 points: x = column 1, y = column 2, σy = column 4, σx = column 3."));
        QCOMPARE(mnemonics.size(), 8);
        mnemonics.removeDuplicates();
        QCOMPARE(mnemonics.size(), 8);  // each chooser and guess its own Alt key
        QCOMPARE(Document::The().Points().WithSy(), 3);
        QCOMPARE(Document::The().Points().WithSx(), 3);
        QVERIFY(Document::The().Current().result.kind == LineFit::Kind::york);
        QVERIFY(Files::Save());  // nothing of the file is lost: it is written over
        QVERIFY(contents(at("diode.dat")).contains("x\ty\tsy\tsx\n-0.05\t6e-10\t3.4e-08\t0.06\n"));

        write(at("channels.csv"), "t,CH1,CH2\n0,1,-2\n1,2,3\n2,3,4\n");
        onPreview([&](const Preview& p) {
            offered = p.sy()->currentText();
            p.y()->setCurrentIndex(p.y()->findData(3));
            offered += QLatin1Char('|') + p.sy()->currentText();
            p.dialog->close();
        });
        QVERIFY(!Files::ImportPath(at("channels.csv")));
        QCOMPARE(offered, QStringLiteral("none|none"));
    }

    // The report look and its switches are saved with the points and come back with them; a
    // file that says nothing of them leaves the plot as it is, but for log axes.
    void theLookIsSavedAndRestored() {
        const VellPlot::View& view = *VellMain::view;
        PointsText::Look logarithmic{true, true, false, true, true, 120};
        logarithmic.logAxes = true;
        Document::The().SetLook(logarithmic);
        write(at("negative.tsv"), "1\t-2\n2\t-3\n");
        QVERIFY(Files::OpenPath(at("negative.tsv")));
        QVERIFY(!view.GetLook().logAxes);
        Document::The().SetLook({true, true, false, true, true, 120});
        QVERIFY(Files::SaveTo(at("look.tsv")));
        QVERIFY(contents(at("look.tsv")).contains("# style = report\n# line = on\n# legend = off\n# band = on\n# residuals = on\n# width = 120\n"));
        Document::The().SetLook({});
        QVERIFY(Files::OpenPath(at("look.tsv")));
        QCOMPARE(view.GetLook(), (PointsText::Look{true, true, false, true, true, 120}));
        write(at("plain.tsv"), "1\t2\n2\t3\n");
        QVERIFY(Files::OpenPath(at("plain.tsv")));
        QCOMPARE(view.GetLook(), (PointsText::Look{true, true, false, true, true, 120}));
        Document::The().SetLook({});
    }

    // The points left out and the fit's range go into the saved file and the recovery file and
    // come back with them; a file of a fit of every point says nothing of either.
    void whatIsFittedIsSavedAndRestored() {
        typeThreePoints();
        QVERIFY(Files::SaveTo(at("all-in.tsv")));
        QVERIFY(!contents(at("all-in.tsv")).contains("# out") && !contents(at("all-in.tsv")).contains("# range"));
        Undo::SetIn({2}, false);
        Undo::SetRange({-VellData::FitRange::kOpen, 2.5});
        const std::int64_t fitted = Document::The().Current().result.n;
        QVERIFY(Files::SaveTo(at("chosen.tsv")));
        QVERIFY(contents(at("chosen.tsv")).contains("# out = 2\n# range = :2.5\n"));
        QString error;
        QVERIFY(Recovery::Write(at("recovery.tsv"), at("chosen.tsv"), Document::The().Sheet(), error));
        Files::New();
        QVERIFY(Files::OpenPath(at("chosen.tsv")));
        QCOMPARE(Document::The().Current().range, (VellData::FitRange{-VellData::FitRange::kOpen, 2.5}));
        QCOMPARE(Document::The().Points().LeftOut(), 1);
        QCOMPARE(Document::The().Current().result.n, fitted);
        const QByteArray recovered = contents(at("recovery.tsv"));
        const PointsText::Result read = PointsText::Read(std::string_view(recovered.constData(), static_cast<std::size_t>(recovered.size())), "recovery");
        QCOMPARE(read.sheet.in, (std::vector<bool>{true, false, true}));
        QCOMPARE(read.sheet.range, Document::The().Current().range);
    }

    // Every file opens as a new document: S0 from the file, else 0, never the one before.
    void s0ComesFromTheFileOrIsZero() {
        write(at("with.tsv"), "# s0 = 0.02\n1\t2\n2\t3\n3\t5\n");
        write(at("without.tsv"), "1\t1e-7\n2\t2e-7\n3\t3.1e-7\n");
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("with.tsv")));
        QCOMPARE(pointsField("VellMain.out.s0")->text(), QStringLiteral("0.02"));
        QVERIFY(Files::OpenPath(at("without.tsv")));
        QCOMPARE(VellMain::out.s0, 0.0);
        QCOMPARE(pointsField("VellMain.out.s0")->text(), QStringLiteral("0.0"));
        QVERIFY(!Files::Modified());
    }

    // A long text that looks plain is read a piece at a time; when it turns out not to be (a
    // line after the data), the preview still shows it whole.
    void aLongTextReadOnceStillPreviews() {
        QByteArray text;
        for (int i = 0; i < 250000; ++i) text += QByteArray::number(i) + '\t' + QByteArray::number(2 * i + 1) + '\n';
        write(at("long.tsv"), text + "end of the run\n");
        QString first, last;
        onPreview([&](const Preview& p) {
            auto* lines = p.dialog->findChild<QTableWidget*>(QStringLiteral("lines"));
            first = lines->item(0, 0)->text() + QLatin1Char(' ') + lines->item(0, 1)->text();
            last = p.count();
            p.ok()->click();
        });
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("long.tsv")));
        QCOMPARE(first, QStringLiteral("0 1"));
        QCOMPARE(last, QStringLiteral("250000 points: x = column 1, y = column 2."));
        VellData::Columns points;
        Document::The().Points().Values(points);
        const std::vector<double>&x = points.x, &y = points.y;
        QCOMPARE(x.size(), std::size_t{250000});
        QCOMPARE(y[212345], 424691.0);
    }

    // A file read a piece at a time reads as its whole text does, whatever its first piece has to
    // hold for its table and encoding to be found: many comments first, a code page's letter
    // past the first megabyte, lines that end in "\r" alone, UTF-16.
    // A file rewritten in place while it is read, as long as before, takes nothing from either text.
    void aFileRewrittenWhileReadIsRefused() {
        QByteArray text = "x\ty\n";
        for (int i = 0; i < 200000; ++i) text += QByteArray::number(i) + '\t' + QByteArray::number(i % 7) + '\n';
        write(at("moving.txt"), text);
        PointsFile::Source source;
        QString error;
        QVERIFY(source.Open(at("moving.txt"), error));
        QByteArray read;
        QVERIFY(source.Append(read, source.Size() / 2, error));
        QByteArray other = text;
        other[other.size() - 2] = '8';
        QFile rewrite(at("moving.txt"));
        QVERIFY(rewrite.open(QIODevice::ReadWrite));  // in place: no new file, no new length
        rewrite.write(other);
        rewrite.setFileTime(QDateTime::currentDateTime().addSecs(1), QFileDevice::FileModificationTime);
        rewrite.close();
        QVERIFY(!source.Append(read, source.Size(), error));
        QCOMPARE(error, QStringLiteral("The file changed while it was read; nothing was taken from it."));
    }

    void aFileReadInPiecesReadsAsItsWholeText() {
        auto lines = [](int count, const char* end) {
            QByteArray text;
            for (int i = 0; i < count; ++i) text += QByteArray::number(i) + '\t' + QByteArray::number(i % 89 * 0.25) + end;
            return text;
        };
        const QByteArray comments = QByteArray("# a note that is long enough to fill a line of its own\n").repeated(60000);
        QByteArray utf16("\xFF\xFE");
        for (const char c : lines(150000, "\n")) utf16.append(c).append('\0');
        const struct {
            const char* name;
            QByteArray text;
        } cases[] = {
            {"plain", "x\ty\n" + lines(300000, "\n") + "# title = late\n"},
            {"comments first", comments + "x\ty\n" + lines(200000, "\n")},
            {"a code page's letter late", "x\ty\n" + lines(150000, "\n") + "# x = \xC4\xEB\xE8\xED\xE0\n" + lines(150000, "\n")},
            {"ends in \\r alone", lines(300000, "\r")},
            {"UTF-16", utf16},
        };
        for (const auto& c : cases) {
            write(at("pieces.txt"), c.text);
            QString error;
            const std::optional<PointsText::Result> read = TableInPieces::Read(at("pieces.txt"), "t", error);
            QVERIFY2(read, c.name);
            const PointsText::Result whole = PointsText::Read(std::string_view(c.text.constData(), static_cast<std::size_t>(c.text.size())), "t");
            QVERIFY2(whole.ok() && whole.sheet.x.size() >= 150000, c.name);
            QCOMPARE(read->Message(), whole.Message());
            QVERIFY2(read->sheet.x == whole.sheet.x && read->sheet.y == whole.sheet.y, c.name);
            QCOMPARE(read->sheet.title, whole.sheet.title);
            QCOMPARE(read->sheet.xTitle, whole.sheet.xTitle);
            QCOMPARE(read->format.encoding, whole.format.encoding);
            QCOMPARE(read->lastLine, whole.lastLine);
        }
    }

    // Bad lines inside the block: the preview lists them and offers only to skip them.
    void thePreviewOffersToSkipBadLines() {
        write(at("bad.csv"), "t;U;I\n1;2;3\n2;2.5.1;4\n3;4;5\n4;x7;6\n");
        QString button, errors;
        onPreview([&](const Preview& p) {
            p.choose(1, 2);
            button = p.ok()->text();
            errors = p.dialog->findChild<QPlainTextEdit*>(QStringLiteral("errors"))->toPlainText();
            p.ok()->click();
        });
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("bad.csv")));
        QCOMPARE(button, QStringLiteral("&Skip 2 bad lines"));
        QCOMPARE(errors, QStringLiteral("bad.csv:3: field 2 \"2.5.1\" is not a number\nbad.csv:5: field 2 \"x7\" is not a number"));
        VellData::Columns points;
        Document::The().Points().Values(points);
        const std::vector<double>& x = points.x;
        QCOMPARE(x, (std::vector<double>{1, 3}));
    }

    // A run cut by a line of text, where its course does not show whether it goes on, shows
    // whole, and either part can be taken instead; the line that parts it is named.
    void thePreviewChoosesAmongTables() {
        write(at("cut.tsv"), "t\tU\n0\t1\n1\t2\n0\t3\nsensor reset\n3\t4\n4\t5\n5\t6\n");
        QString whole, second, detected;
        onPreview([&](const Preview& p) {
            auto* table = p.dialog->findChild<QComboBox*>(QStringLiteral("table"));
            QVERIFY(table != nullptr && table->isVisibleTo(p.dialog));
            QCOMPARE(table->currentData().toInt(), 0);
            whole = p.count();
            detected = p.detected();
            table->setCurrentIndex(table->findData(2));
            second = p.count();
            p.ok()->click();
        });
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::OpenPath(at("cut.tsv")));
        QVERIFY2(whole.startsWith(QStringLiteral("6 points")), qPrintable(whole));
        QVERIFY2(second.startsWith(QStringLiteral("3 points")), qPrintable(second));
        QVERIFY2(detected.contains(QStringLiteral("Data: lines 2 to 8, parted by line 5 \"sensor reset\"")), qPrintable(detected));
        VellData::Columns points;
        Document::The().Points().Values(points);
        QCOMPARE(points.x, (std::vector<double>{3, 4, 5}));
    }

    // Each guess can be mended in the preview: the decimal mark, the separator, the first line of
    // data and the encoding, each reading the text again at once.
    void thePreviewTakesTheUsersWordForItsGuesses() {
        write(at("guessed.csv"), "L\xE4nge;Zeit\n1,5;2\n2,5;3\n3,5;4\n");
        QStringList counts;
        QString header;
        onPreview([&](const Preview& p) {
            auto* decimal = p.dialog->findChild<QComboBox*>(QStringLiteral("decimal"));
            auto* separator = p.dialog->findChild<QComboBox*>(QStringLiteral("separator"));
            auto* encoding = p.dialog->findChild<QComboBox*>(QStringLiteral("encoding"));
            auto* first = p.dialog->findChild<QSpinBox*>(QStringLiteral("firstLine"));
            QCOMPARE(encoding->currentText(), QStringLiteral("Windows-1252"));
            counts << p.count();
            decimal->setCurrentIndex(decimal->findData(false));
            counts << p.count();
            separator->setCurrentIndex(separator->findData(static_cast<int>(',')));
            counts << p.count();
            separator->setCurrentIndex(separator->findData(static_cast<int>(';')));
            decimal->setCurrentIndex(decimal->findData(true));
            first->setValue(3);
            emit first->editingFinished();
            counts << p.count();
            encoding->setCurrentIndex(encoding->findData(static_cast<int>(TextEncoding::Encoding::utf8)));
            header = p.x()->itemText(1);
            counts << p.count();
            p.ok()->click();
        });
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::ImportPath(at("guessed.csv")));
        QCOMPARE(counts.size(), 5);
        QVERIFY2(counts[0].startsWith(QStringLiteral("3 points")), qPrintable(counts[0]));
        // With decimal points, "1,5" is no number: only the second column is.
        QVERIFY2(counts[1].startsWith(QStringLiteral("3 points: x = the row number")), qPrintable(counts[1]));
        QCOMPARE(counts[2], QStringLiteral("3 points: x = the row number, y = column 1."));  // commas part "1,5;2" as "1" and "5;2"
        QVERIFY2(counts[3].startsWith(QStringLiteral("2 points")), qPrintable(counts[3]));
        QVERIFY2(counts[4].startsWith(QStringLiteral("3 points")), qPrintable(counts[4]));
        QVERIFY2(header.contains(QChar(0xFFFD)), qPrintable(header));  // not UTF-8: the letter does not read
        VellData::Columns points;
        Document::The().Points().Values(points);
        QCOMPARE(points.x, (std::vector<double>{2, 3, 4}));  // the time
        QCOMPARE(points.y, (std::vector<double>{1.5, 2.5, 3.5}));
    }

    // Save never writes silently over a file whose columns and header it would lose: it offers
    // a name beside it, and the old name only after saying what goes.
    void saveKeepsAFileItCannotWriteBackWhole() {
        write(at("wide.csv"), "t;U;I;P\n1;2;3;4\n2;3;4;5\n");
        const QByteArray original = contents(at("wide.csv"));
        onPreview([](const Preview& p) {
            p.choose(1, 2);
            p.ok()->click();
        });
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        QVERIFY(Files::ImportPath(at("wide.csv")));
        QCOMPARE(Files::Losses(), (QStringList{QStringLiteral("its other 2 columns"), QStringLiteral("its header"),
                                               QStringLiteral("its separators and decimal marks")}));

        QString proposed;
        saveDialogAnswer(at("wide.csv"), &proposed);
        QString asked;
        answerNextBox(QStringLiteral("Cancel"), &asked);
        QVERIFY(!Files::Save());
        QCOMPARE(proposed, at("wide.vell.tsv"));
        QCOMPARE(asked, QStringLiteral("Replace wide.csv? Its other 2 columns, its header and its separators and decimal marks will be lost."));
        QCOMPARE(contents(at("wide.csv")), original);

        saveDialogAnswer(at("wide.vell.tsv"), nullptr);
        QVERIFY(Files::Save());
        QCOMPARE(contents(at("wide.csv")), original);
        QVERIFY(contents(at("wide.vell.tsv")).startsWith("# vell points\n"));
        QCOMPARE(Files::Path(), at("wide.vell.tsv"));
        // Its own file now: saved in place, no question.
        type(pointsField("VellMain.out.y"), "9");
        QVERIFY(Files::Save());
        QVERIFY(contents(at("wide.vell.tsv")).contains("\t9\n"));
    }

    // A cell being edited is part of what is saved, and of the question before quitting.
    void aCellBeingEditedIsSavedAndAskedAbout() {
        typeThreePoints();
        QVERIFY(Files::SaveTo(at("edited.tsv")));
        PointTable::Open();
        QTableView* table = PointTable::Table();
        table->setFocus();
        table->setCurrentIndex(table->model()->index(1, 3));
        QTest::keyClick(table, Qt::Key_F2);
        QLineEdit* editor = openEditor(table);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("777"));
        QVERIFY(Files::Save());
        QVERIFY(contents(at("edited.tsv")).contains("2\t777\n"));

        table->setCurrentIndex(table->model()->index(0, 3));
        QTest::keyClick(table, Qt::Key_F2);
        editor = openEditor(table);
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("555"));
        QString asked;
        answerNextBox(QStringLiteral("Cancel"), &asked);
        QVERIFY(!Files::MaySetAside());
        QCOMPARE(asked, QStringLiteral("Save changes to edited.tsv?"));
        VellData::Columns points;
        Document::The().Points().Values(points);
        const std::vector<double>& y = points.y;
        QCOMPARE(y.front(), 555.0);
    }

    // A pipe or a device opens as nothing, at once, with the reason.
    void onlyRegularFilesOpen() {
        const QString fifo = at("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& file : {fifo, QStringLiteral("/dev/zero")}) {
            QString shown;
            if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
            answerNextBox(QStringLiteral("OK"), &shown);
            QElapsedTimer took;
            took.start();
            QVERIFY(!Files::OpenPath(file));
            QVERIFY(took.elapsed() < 10000);
            QCOMPARE(shown, QStringLiteral("Could not open %1.").arg(file));
        }
    }

    // A title of ten million characters is cut on the way in, with a note, and paints at once.
    void aHugeTitleIsCutWithANote() {
        QByteArray text = "# title = " + QByteArray(10'000'000, 'T') + "\n1\t2\n3\t4\n";
        write(at("titled-long.tsv"), text);
        QString told;
        if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
        answerNextBox(QStringLiteral("OK"), &told);
        QVERIFY(Files::OpenPath(at("titled-long.tsv")));
        QCOMPARE(told, QStringLiteral("The points were read with changes."));
        QCOMPARE(VellMain::view->title.size(), static_cast<std::size_t>(PointsText::kLongestTitle));
        QVERIFY(!Pictures::Image(*VellMain::view, 96).isNull());
    }

    // Saving to a full disk says so and leaves the file there as it was.
    void aFullDiskSaveSaysSo() {
        const QString folder = at("small-disk");
        QDir().mkpath(folder);
        if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=16k"),
                                                        QStringLiteral("tmpfs"), folder}) != 0)
            QSKIP("a small disk needs mounting, which this test may not do");
        typeThreePoints();
        QVERIFY(Files::SaveTo(folder + QStringLiteral("/p.tsv")));
        const QByteArray before = contents(folder + QStringLiteral("/p.tsv"));
        std::vector<double> x(3000), y(3000, 1.0 / 3);
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i) / 7;
        Document::The().Load({x, y}, std::nullopt);
        QString shown;
        answerNextBox(QStringLiteral("OK"), &shown);
        const bool saved = Files::SaveTo(folder + QStringLiteral("/p.tsv"));
        QProcess::execute(QStringLiteral("umount"), {folder});
        QVERIFY(!saved);
        QCOMPARE(shown, QStringLiteral("Could not write %1: the disk is full.").arg(QDir::toNativeSeparators(folder + QStringLiteral("/p.tsv"))));
    }

    // Each real file through the preview with the columns its manifest names: the points a
    // fit of the same numbers is made of.
    void realFilesThroughThePreview() {
        if (const std::string missing = RealFilesMissing(); !missing.empty()) QSKIP(missing.c_str());
        for (const RealFile& real : kRealFiles) {
            const QString file = QString::fromStdString(RealFilePath(real));
            const PointsText::Result expected = ReadNamedColumns(real);
            onPreview([&](const Preview& p) {
                p.choose(real.x, real.y);
                p.ok()->click();
            });
            if (Files::Modified()) answerNextBox(QStringLiteral("Discard"));
            QVERIFY2(Files::ImportPath(file), real.name);
            VellData::Columns points;
            Document::The().Points().Values(points);
            const std::vector<double>&x = points.x, &y = points.y;
            QVERIFY2(x == expected.sheet.x && y == expected.sheet.y, real.name);
            QCOMPARE(VellMain::out.mn, static_cast<int>(real.rows));
            QCOMPARE(VellMain::out.a, VellVell::FitOf(FitPoints::ColumnPoints(points), 0).a);
        }
    }
};

QTEST_MAIN(FilesTest)
#include "FilesTest.moc"
