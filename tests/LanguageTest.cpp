// The windows in the system's language: run under en_US.UTF-8, ru_RU.UTF-8 and C (no language,
// the program's own texts as they stand), VELL_TEST_LANG naming which. Each run builds the program's
// windows as main does and walks the texts of the forms, menus, tooltips and the About document.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>
#include <set>

#include "app/export/ExportDialog.h"
#include "app/shell/CommandLine.h"
#include "app/shell/DocumentTexts.h"
#include "app/files/Files.h"
#include "app/files/ReaderMessages.h"
#include "app/results/ResultText.h"
#include "app/points/PointTable.h"
#include "app/shell/Startup.h"
#include "data/text/Sheet.h"
#include "framework/Host.h"
#include "framework/HostMenus.h"
#include "framework/KeyboardLayouts.h"
#include "framework/Language.h"
#include "framework/StdCmds.h"

namespace {

QString language() { return qEnvironmentVariable("VELL_TEST_LANG"); }

// Every text a user sees in the program's windows now: titles, menus and their items, labels,
// buttons and check boxes, and their tooltips.
QStringList visibleTexts() {
    QStringList texts;
    for (QAction* menu : Host::MainWindow()->menuBar()->actions()) {
        texts << menu->text();
        for (QAction* item : menu->menu()->actions()) texts << item->text();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text() << label->toolTip();
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) texts << button->text() << button->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

QString menuItem(const QString& menu, int index) {
    for (QAction* m : Host::MainWindow()->menuBar()->actions())
        if (m->text() == menu) return m->menu()->actions().at(index)->text();
    return {};
}

QAbstractButton* button(const char* window, const char* link) {
    return Host::FindWindow(QLatin1String(window))->findChild<QAbstractButton*>(QLatin1String(link));
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // The language comes from the locale the test runs under, as main takes it.
    void initTestCase() {
        const std::optional<QString> chosen = CommandLine::LanguageOf({QStringLiteral("vell")});
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, language() == QLatin1String("C") ? QString() : language());
        QVERIFY(Language::Use(QStringLiteral("vell"), *chosen));
        Startup::BuildHost();
    }

    void theFormsAndMenusSpeakIt() {
        const QString points = QStringLiteral("Points");
        struct Expected {
            const char* pointNumber;
            const char* of;
            const char* redraw;
            const char* redrawTip;
            const char* print;
            const char* windowsMenu;
            const char* pointInput;
        };
        // The Windows menu names the window as it is titled.
        const Expected en{"Point No.", "of", "Redraw", "Repaint the plot", "Print", "&Windows", "&Points"};
        const Expected ru{"Точка №", "из", "Перерисовать", "Перерисовать график", "Печать", "&Окна", "Т&очки"};
        const Expected c{"Point №", "из", "Р В", "Repaint the plot", "Печать", "&Windows", "&Poinst Input"};
        const Expected& e = language() == QLatin1String("en") ? en : language() == QLatin1String("ru") ? ru : c;
        QStringList labels;
        for (QLabel* label : Host::FindWindow(points)->findChildren<QLabel*>()) labels << label->text();
        QVERIFY2(labels.contains(QString::fromUtf8(e.pointNumber)), qPrintable(labels.join(QLatin1Char('|'))));
        QVERIFY2(labels.contains(QString::fromUtf8(e.of)), qPrintable(labels.join(QLatin1Char('|'))));
        QCOMPARE(button("Plot Options", "VellMain.RevalidateView")->text(), QString::fromUtf8(e.redraw));
        const QAbstractButton* redraw = button("Plot Options", "VellMain.RevalidateView");
        QVERIFY2(redraw->fontMetrics().horizontalAdvance(redraw->text()) + 8 <= redraw->width(), qPrintable(redraw->text()));
        QCOMPARE(button("Plot Options", "VellMain.RevalidateView")->toolTip(), QString::fromUtf8(e.redrawTip));
        QCOMPARE(button("Plot Options", "VellMain.Print")->text(), QString::fromUtf8(e.print));
        QCOMPARE(menuItem(QString::fromUtf8(e.windowsMenu), 1), QString::fromUtf8(e.pointInput));
        // The groups of the ranges are named for their axes: "X axis" in English windows.
        QStringList groups;
        for (QGroupBox* group : Host::FindWindow(QStringLiteral("Plot Options"))->findChildren<QGroupBox*>()) groups << group->title();
        const char* const xGroup = language() == QLatin1String("en") ? "X axis" : language() == QLatin1String("ru") ? "Ось X" : "X option";
        QVERIFY2(groups.contains(QString::fromUtf8(xGroup)), qPrintable(groups.join(QLatin1Char('|'))));
        // A refused text says why in the field's tooltip.
        auto* s0 = Host::FindWindow(points)->findChild<QLineEdit*>(QStringLiteral("VellMain.out.s0"));
        s0->setFocus();
        QTest::keyClicks(s0, QStringLiteral("abc"));
        QVERIFY2(s0->toolTip().startsWith(QString::fromUtf8(language() == QLatin1String("ru") ? "не число" : "not a number")), qPrintable(s0->toolTip()));
        // Every button whose text is a sign or two says what it does.
        for (const char* link : {"VellMain.Goto(0)", "VellMain.Goto(1)", "VellMain.Goto(2)", "VellMain.Goto(3)"})
            QVERIFY2(!button("Points", link)->toolTip().isEmpty(), link);
    }

    // Every heading of the point table shows whole in its column, in every language.
    void theTableHeadingsFitTheirColumns() {
        QTableView* table = PointTable::Table();
        QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c + 1 < table->model()->columnCount(); ++c) {  // the last stretches
            if (table->isColumnHidden(c)) continue;
            const QString heading = table->model()->headerData(c, Qt::Horizontal).toString();
            QVERIFY2(header->fontMetrics().horizontalAdvance(heading) + 8 <= table->columnWidth(c), qPrintable(heading));
        }
    }

    // Alt and the letter on a menu's key in the other keyboard layout open that menu: Alt+А
    // (the F key under the Russian layout) opens "&File", Alt+A "&Файл"; every menu of the bar, also
    // from a dialog, whose window has no menu bar.
    void theMenuKeysWorkInEitherLayout() {
        QMenuBar* bar = Host::MainWindow()->menuBar();
        for (QAction* menu : bar->actions()) {
            const QKeySequence own = QKeySequence::mnemonic(menu->text());
            QVERIFY2(!own.isEmpty(), qPrintable(menu->text()));
            const QChar letter = QChar(own[0].key()).toLower();
            const QChar other = KeyboardLayouts::OnTheSameKey(letter);
            QVERIFY2(!other.isNull(), qPrintable(menu->text()));
            QKeyEvent press(QEvent::KeyPress, other.toUpper().unicode(), Qt::AltModifier, QString(other));
            QApplication::sendEvent(Host::MainWindow(), &press);
            QCOMPARE(bar->activeAction(), menu);
            menu->menu()->close();
            bar->setActiveAction(nullptr);
            // From the Points dialog's X, where the caret waits at start, by either letter.
            QWidget* x = Host::FindWindow(QStringLiteral("Points"))->findChild<QLineEdit*>(QStringLiteral("VellMain.out.x"));
            for (const QChar typed : {letter, other}) {
                QKeyEvent inPoints(QEvent::KeyPress, typed.toUpper().unicode(), Qt::AltModifier, QString(typed));
                QApplication::sendEvent(x, &inPoints);
                QVERIFY2(bar->activeAction() == menu, qPrintable(menu->text() + QStringLiteral(" by ") + typed));
                menu->menu()->close();
                bar->setActiveAction(nullptr);
            }
        }
        // In an open menu, the letter on an item's key in the other layout chooses it: Windows › Plot.
        QAction* windows = bar->actions().at(4);
        QAction* plot = windows->menu()->actions().at(0);
        QSignalSpy chosen(plot, &QAction::triggered);
        bar->setActiveAction(windows);
        const QChar other = KeyboardLayouts::OnTheSameKey(QChar(QKeySequence::mnemonic(plot->text())[0].key()));
        QKeyEvent press(QEvent::KeyPress, other.toUpper().unicode(), Qt::NoModifier, QString(other));
        QApplication::sendEvent(windows->menu(), &press);
        QCOMPARE(chosen.count(), 1);
    }

    // In English no text of these windows has a Cyrillic letter; in Russian none has a Latin
    // word but the names of values and units.
    void noTextOfTheOtherLanguage() {
        if (language() == QLatin1String("C")) QSKIP("the program's own texts mix both, as they always have");
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
        const std::set<QString> names{QStringLiteral("xmin"), QStringLiteral("xmax"), QStringLiteral("xd"), QStringLiteral("xnd"),
                                      QStringLiteral("ymin"), QStringLiteral("ymax"), QStringLiteral("yd"), QStringLiteral("ynd"),
                                      QStringLiteral("SA"), QStringLiteral("SB"), QStringLiteral("S0"), QStringLiteral("vell"), QStringLiteral("VELL"),
                                      // the natural logarithm in an equation
                                      QStringLiteral("ln"),
                                      // the formats A and B are copied in
                                      QStringLiteral("ASCII"), QStringLiteral("LaTeX"),
                                      // a paper cited by its authors and journal
                                      QStringLiteral("York"), QStringLiteral("et"), QStringLiteral("al"), QStringLiteral("Am"), QStringLiteral("Phys")};
        QStringList offending;
        for (QString text : visibleTexts()) {
            text.remove(QLatin1Char('&'));
            if (language() == QLatin1String("en") && text.contains(cyrillic)) offending << text;
            if (language() != QLatin1String("ru")) continue;
            for (auto m = latinWord.globalMatch(text); m.hasNext();)
                if (names.count(m.next().captured()) == 0) offending << text;
        }
        offending.removeDuplicates();
        QVERIFY2(offending.isEmpty(), qPrintable(offending.join(QLatin1Char('|'))));
    }

    // The question before unsaved points are set aside, with the toolkit's own buttons.
    void aMessageBoxSpeaksIt() {
        auto* x = Host::FindWindow(QStringLiteral("Points"))->findChild<QLineEdit*>(QStringLiteral("VellMain.out.x"));
        x->setFocus();
        QTest::keyClicks(x, QStringLiteral("7"));
        QTest::keyClick(x, Qt::Key_Tab);
        QStringList seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            seen << box->text();
            for (QAbstractButton* b : box->buttons()) seen << b->text();
            box->button(QMessageBox::Cancel)->click();
        });
        Files::New();
        QVERIFY(!seen.isEmpty());
        const QString expected = QString::fromUtf8(language() == QLatin1String("ru") ? "Сохранить изменения в Без имени 1?" : "Save changes to Untitled 1?");
        QCOMPARE(seen.front(), expected);
        static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]")), latin(QStringLiteral("[A-Za-z]{2,}"));
        for (const QString& text : seen) {
            if (language() == QLatin1String("en")) QVERIFY2(!text.contains(cyrillic), qPrintable(text));
            if (language() == QLatin1String("ru")) QVERIFY2(!text.contains(latin), qPrintable(text));
        }
    }

    // Export Plot's row of widths is in the windows' language too.
    void theExportWidthsSpeakIt() {
        PointsText::Look look;
        look.report = true;
        look.widthMm = 80;
        QStringList widths;
        QTimer::singleShot(0, [&widths] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr) return;
            if (auto* box = dialog->findChild<QComboBox*>(QStringLiteral("width")))
                for (int i = 0; i < box->count(); ++i) widths << box->itemText(i);
            QMetaObject::invokeMethod(dialog, "reject");
        });
        std::int32_t chosen = 0;
        QVERIFY(ExportDialog::Ask(nullptr, QStringLiteral("figure.png"), look, chosen).isEmpty());
        const char* const one = language() == QLatin1String("ru") ? "80 мм, одна колонка" : "80 mm, one column";
        QVERIFY2(widths.contains(QString::fromUtf8(one)), qPrintable(widths.join(QLatin1Char('|'))));
    }

    void theAboutDocumentSpeaksIt() {
        StdCmds::OpenDoc("vell/Rsrc/About.odc");
        auto* about = Host::MainWindow()->findChild<QTextBrowser*>();
        QVERIFY(about != nullptr);
        const bool english = language() == QLatin1String("en");
        const QString text = about->toPlainText();
        QVERIFY(text.contains(QString::fromUtf8(english ? "The Points dialog" : "Диалог Точки")));
        // No address that looks real and is not.
        QVERIFY2(!text.contains(QStringLiteral("example.org")), qPrintable(text));
        // Russian windows are named as they show: "Автомасштаб", not "Auto Scale"; the C locale
        // keeps the original text.
        if (language() == QLatin1String("ru"))
            for (const char* shown : {"Автомасштаб", "Прямая и результаты", "окне Точки", "окне Параметры графика", "«Перерисовать»"})
                QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        if (language() == QLatin1String("ru"))
            for (const char* notShown : {"Auto Scale", "AutoScale", "Draw VELL Data", "Points", "Plot Options", "РВ"})
                QVERIFY2(!text.contains(QString::fromUtf8(notShown)), notShown);
        // The redraw button says what it does, under the name it shows.
        const bool original = !english && language() != QLatin1String("ru");
        QVERIFY(text.contains(QString::fromUtf8(english ? "Redraw\tredraw the plot" : original ? "Р В\tперерисовка графика" : "Перерисовать\tперерисовка графика")));
        // The translations describe the program as it is, not an early version; the C locale
        // keeps the original.
        if (!original)
            for (const char* early : {"at this stage an error may occur", "может возникнуть ошибка"}) QVERIFY2(!text.contains(QString::fromUtf8(early)), early);
        // Escape closes it.
        QWidget* window = about->window();
        QVERIFY(window->isVisible());
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // The translations know every text of the form and menu documents.
    void everyDocumentTextIsListed() {
        std::set<std::string> forms, menus;
        for (const std::string& t : DocumentTexts::Listed("Forms")) forms.insert(t);
        for (const std::string& t : DocumentTexts::Listed("Menus")) menus.insert(t);
        for (const char* name : {"vell.odc.json", "plot.odc.json"}) {
            QFile file(QStringLiteral(VELL_SOURCE_DIR "/vell/Rsrc/") + QLatin1String(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QJsonValue control : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("controls")).toArray()) {
                QStringList texts;
                for (const char* key : {"text", "tip"}) texts.push_back(control.toObject().value(QLatin1String(key)).toString());
                for (const QJsonValue item : control.toObject().value(QStringLiteral("items")).toArray()) texts.push_back(item.toString());
                for (const QString& text : texts) QVERIFY2(text.isEmpty() || forms.count(text.toStdString()) == 1, qPrintable(text));
            }
        }
        QFile menu(QStringLiteral(VELL_SOURCE_DIR "/System/Rsrc/Menus.odc"));
        QVERIFY(menu.open(QIODevice::ReadOnly));
        const QByteArray text = menu.readAll();
        for (const HostMenus::Menu& m : HostMenus::Parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))).menus) {
            QVERIFY2(menus.count(m.title) == 1, m.title.c_str());
            for (const HostMenus::Item& item : m.items) QVERIFY2(menus.count(item.label) == 1, item.label.c_str());
        }
    }

    // The reader's messages, as the reader finds them, in the language asked for; the place,
    // the field and its value kept, a value that looks like a place to fill included. Every
    // one the reader may give is translated.
    void theReadersMessagesSpeakIt() {
        struct Case {
            const char* text;
            const char* name;
            const char* ru;
        };
        const Case cases[] = {
            {"1\t2.3.4\n2\t4\n", "a.tsv", "a.tsv:1: поле 2 «2.3.4» — не число"},
            {"1\t%2x\n2\t4\n", "b.tsv", "b.tsv:1: поле 2 «%2x» — не число"},
            {"1\tinf\n2\t4\n", "c.tsv", "c.tsv:1: поле 2 «inf» — не конечное число"},
            {"# s0 = -1\n1\t2\n", "d.tsv", "d.tsv:1: s0 «-1» отрицательно, а ошибка не бывает меньше 0"},
            {"x\ty\n", "e.tsv", "e.tsv: точек нет (строка 1 прочитана как заголовок)"},
        };
        for (const Case& c : cases) {
            const PointsText::Result r = PointsText::Read(c.text, c.name);
            QVERIFY2(!r.errors.empty(), c.name);
            const QString english = QString::fromStdString(r.Said(r.errors.front()));
            QCOMPARE(ReaderMessages::Text(r.errors.front(), r.name), language() == QLatin1String("ru") ? QString::fromUtf8(c.ru) : english);
        }
        for (const PointsText::Issue::Code code : PointsText::kAllCodes) {
            PointsText::Issue issue;
            issue.code = code;
            issue.field = 2;
            issue.value = "x";
            issue.key = "band";
            issue.count = 7;
            const QString english = QString::fromStdString(issue.English());
            QVERIFY2(!english.isEmpty(), qPrintable(QString::number(static_cast<int>(code))));
            QCOMPARE(ReaderMessages::Words(issue) == english, language() != QLatin1String("ru"));
        }
    }

    // A value that cannot be rounded says why in the windows' language.
    void theRoundedResultsNotesSpeakIt() {
        const bool ru = language() == QLatin1String("ru");
        QCOMPARE(ResultText::Rounded(QStringLiteral("A"), 1.5, 0), ru ? QStringLiteral("A = 1.5 (не округлено: ошибка равна 0)") : QStringLiteral("A = 1.5 (not rounded: its error is 0)"));
        QCOMPARE(ResultText::Rounded(QStringLiteral("B"), 2, std::numeric_limits<double>::infinity()),
                 ru ? QStringLiteral("B = 2 (не округлено: ошибка бесконечна)") : QStringLiteral("B = 2 (not rounded: its error is infinite)"));
        QCOMPARE(ResultText::Rounded(QStringLiteral("A"), std::numeric_limits<double>::infinity(), 1),
                 ru ? QStringLiteral("A = inf (прямой нет)") : QStringLiteral("A = inf (no fit)"));
    }

    void theCommandLineChoosesIt() {
        QCOMPARE(CommandLine::LanguageOf({QStringLiteral("vell"), QStringLiteral("--lang"), QStringLiteral("ru")}), std::optional<QString>(QStringLiteral("ru")));
        QCOMPARE(CommandLine::LanguageOf({QStringLiteral("vell"), QStringLiteral("--lang"), QStringLiteral("de")}), std::optional<QString>());
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
