// The dialog toolkit between a control and what it is bound to: conversion at every keystroke,
// beeps, notifiers, refresh, the keyboard, and forms that name what does not exist.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "framework/Dialog.h"
#include "framework/FormLoader.h"
#include "framework/Meta.h"
#include "framework/QtText.h"

namespace {

// These are the variables the test form edits. There is one global instance: the getters that
// testNames() registers hand out addresses inside it, the controls of kForm are bound to those
// addresses by name, and the tests read it to see what a keystroke or click stored. It moves both
// ways, since a test may also set a member and call Dialog::Update(record) to have the fields show
// it. The defaults matter, as several tests count changes from them: the integer starts at 1 and
// the flag at true.
struct Record {
    double real = 0;
    std::int32_t integer = 1;
    double result = 7;
    bool flag = true;
};

Record record;
struct NotifierCall { std::int32_t op, from, to; double real; const void* changing; };
// Filled by T.Notify, one entry for each call, and emptied by init(), so a test can count the
// calls its own input caused.
std::vector<NotifierCall> notifications;
int adds = 0, removes = 0;

Meta::Registry testNames() {
    Meta::Registry names;
    names.Add("T.real", Meta::Real([] { return &record.real; }));
    names.Add("T.integer", Meta::Int([] { return &record.integer; }));
    // The trailing true makes the variable read-only: its field takes neither focus nor typing.
    names.Add("T.result", Meta::Real([] { return &record.result; }, true));
    names.Add("T.flag", Meta::Bool([] { return &record.flag; }));
    // The entry is taken before the refresh and copies record.real as it stands, so a test can
    // tell what was already stored when the notifier ran. The address from Dialog::Changing() has
    // to be read here, as it is null again once the notifier is over.
    names.Add("T.Notify", Meta::Notifier([](std::int32_t op, std::int32_t from, std::int32_t to) {
        notifications.push_back({op, from, to, record.real, Dialog::Changing()});
        // Refreshing from inside the notifier is the hard case for a field being typed in: its
        // text must survive this call.
        Dialog::Update(record);
    }));
    names.Add("T.Add", Meta::Command([] { ++adds; }));
    names.Add("T.Remove", Meta::Command([] { ++removes; }));
    // No control of kForm uses this one. It is there for the broken form whose button names a
    // command without the argument it needs.
    names.Add("T.Go", Meta::IntCommand([](std::int32_t) {}));
    return names;
}

// The order of the controls is also the tab order the tests expect. Only T.result asks for 15
// digits, and only Add is the default button.
const char* const kForm = R"({"size": [60, 40], "controls": [
  {"kind": "caption", "text": "Real", "rect": [1, 1, 10, 4]},
  {"kind": "field", "link": "T.real", "notifier": "T.Notify", "rect": [12, 1, 40, 6]},
  {"kind": "field", "link": "T.integer", "notifier": "T.Notify", "rect": [12, 8, 40, 6]},
  {"kind": "field", "link": "T.result", "rect": [12, 15, 40, 6], "digits": 15},
  {"kind": "checkbox", "text": "Flag", "link": "T.flag", "notifier": "T.Notify", "rect": [1, 22, 20, 5]},
  {"kind": "button", "text": "Remove", "link": "T.Remove", "rect": [1, 30, 20, 6]},
  {"kind": "button", "text": "Add", "link": "T.Add", "rect": [25, 30, 20, 6], "default": true}
]})";

}  // namespace

class FormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> form;
    // A control's object name is its link, so the name in the form finds it. An unknown link gives
    // null, and callers don't check for that.
    QLineEdit* field(const char* link) { return form->findChild<QLineEdit*>(QString::fromLatin1(link)); }

private slots:
    // Runs before each test and each data row. The record is reset before loading because the
    // fields show its values as they open. The registry is gone when this returns while the form
    // lives on, so nothing in the form may depend on the registry object itself.
    void init() {
        record = Record{};
        notifications.clear();
        adds = removes = 0;
        QString error;
        const Meta::Registry names = testNames();
        form.reset(FormLoader::Load(kForm, QStringLiteral("test form"), names, error));
        QVERIFY2(form, qPrintable(error));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void fieldsShowTheirValuesOnOpening() {
        QCOMPARE(field("T.real")->text(), QStringLiteral("0.0"));
        QCOMPARE(field("T.integer")->text(), QStringLiteral("1"));
        QCOMPARE(field("T.result")->text(), QStringLiteral("7.0"));
        // Masked, because alignment() also carries the vertical flag.
        QCOMPARE(field("T.real")->alignment() & Qt::AlignRight, Qt::AlignRight);
    }

    // A field of 15 digits shows the double next to 0.524 that a computed range may end at as
    // 0.524; one of 16, as every field had, shows it as it is.
    void aFieldShowsTheDigitsItIsGiven() {
        // Rounded to 15 digits, 0.5239999999999999 carries all the way up to 0.524; its own 16
        // digits leave nothing to round.
        record.real = record.result = 0.5239999999999999;
        Dialog::Update(record);
        QCOMPARE(field("T.result")->text(), QStringLiteral("0.524"));
        QCOMPARE(field("T.real")->text(), QStringLiteral("0.5239999999999999"));
        // One of 16 shows a number typed as it was typed: the fewest digits that read back.
        for (const auto& [value, shown] : {std::pair{0.81, "0.81"}, {1e-20, "1.0E-20"}, {0.1 + 0.2, "0.30000000000000004"}, {-2.5, "-2.5"}}) {
            record.real = value;
            Dialog::Update(record);
            // 0.1 + 0.2 needs 17 digits to read back, and is shown with all of them.
            QCOMPARE(field("T.real")->text(), QString::fromUtf8(shown));
        }
    }

    // A number too wide for its room loses digits, never its end: "3.4641E-8", not "3.…".
    void aNumberFitsItsRoomWithFewerDigits() {
        const QFontMetrics metrics(form->font());
        const double sigma = 3.46410161513775E-008;
        const QString whole = QStringLiteral("3.46410161513775E-8");
        QCOMPARE(fittingNumber(sigma, whole, metrics, metrics.horizontalAdvance(whole)), whole);
        // Digits are dropped by rounding the value, not by cutting the text: five give 3.4641, and
        // two give 3.5, not 3.4.
        QCOMPARE(fittingNumber(sigma, whole, metrics, metrics.horizontalAdvance(QStringLiteral("3.4641E-8"))), QStringLiteral("3.4641E-8"));
        QCOMPARE(fittingNumber(sigma, whole, metrics, metrics.horizontalAdvance(QStringLiteral("3.5E-8"))), QStringLiteral("3.5E-8"));
        // Room for a single digit is not used: the mark replaces the number.
        QCOMPARE(fittingNumber(sigma, whole, metrics, metrics.horizontalAdvance(QStringLiteral("3E-8"))), QStringLiteral("#"));
        QCOMPARE(fittingNumber(-0.0226828, QStringLiteral("-0.0226828"), metrics, metrics.horizontalAdvance(QStringLiteral("-0.023"))), QStringLiteral("-0.023"));
    }

    void typingConvertsAtEveryKeystrokeAndKeepsTheText() {
        QLineEdit* x = field("T.real");
        // clear() empties the text from code and converts nothing; only edits made as a user would
        // make them do.
        x->clear();
        QTest::keyClicks(x, "1.5");
        // "1" sets 1, "1." is still 1 (no call), "1.5" sets 1.5.
        QCOMPARE(notifications.size(), std::size_t{2});
        QCOMPARE(notifications[0].real, 1.0);
        QCOMPARE(notifications[0].op, Dialog::changed);
        QCOMPARE(notifications[1].real, 1.5);
        QCOMPARE(record.real, 1.5);
        QCOMPARE(x->text(), QStringLiteral("1.5"));
    }

    // The notifier is told which variable changed: each control names its own, and nothing names
    // one outside a notifier or in a notifier called by hand.
    void theNotifierKnowsWhichVariableChanged() {
        QTest::keyClicks(field("T.real"), "3");
        QTest::keyClicks(field("T.integer"), "2");
        QTest::mouseClick(form->findChild<QCheckBox*>(QStringLiteral("T.flag")), Qt::LeftButton);
        QCOMPARE(notifications.size(), std::size_t{3});
        QCOMPARE(notifications[0].changing, static_cast<const void*>(&record.real));
        QCOMPARE(notifications[1].changing, static_cast<const void*>(&record.integer));
        QCOMPARE(notifications[2].changing, static_cast<const void*>(&record.flag));
        QCOMPARE(Dialog::Changing(), nullptr);
        // The new registry's notifier writes to the same globals, so its call lands in
        // notifications too. No control is behind it, hence the null.
        testNames().Find("T.Notify")->notifier(Dialog::changed, 0, 0);
        QCOMPARE(notifications.back().changing, nullptr);
    }

    void badTextBeepsAndChangesNothing() {
        QLineEdit* x = field("T.real");
        // The count runs on from test to test, so only differences mean anything.
        const std::int32_t beeps = Dialog::BeepCount();
        x->clear();
        // A lone minus may still become a number, so it neither beeps nor sets anything. Each
        // letter after it makes a text that cannot, and beeps once: three in all.
        QTest::keyClicks(x, "-");
        QCOMPARE(record.real, 0.0);
        QCOMPARE(Dialog::BeepCount(), beeps);
        QTest::keyClicks(x, "abc");
        QCOMPARE(Dialog::BeepCount(), beeps + 3);
        QCOMPARE(record.real, 0.0);
        QVERIFY(notifications.empty());
        QCOMPARE(x->text(), QStringLiteral("-abc"));
    }

    void refusedTextIsReplacedOnTheNextRefresh() {
        QLineEdit* x = field("T.real");
        x->clear();
        QTest::keyClicks(x, "2.5E3");
        QCOMPARE(record.real, 2500.0);
        // A small e and a trailing space are both refused, although the capital E was accepted
        // above.
        for (const char* refused : {"2.5e3", "2.5 "}) {
            const std::int32_t beeps = Dialog::BeepCount();
            x->clear();  // the empty text is 0: not refused
            QTest::keyClicks(x, refused);
            QVERIFY(Dialog::BeepCount() > beeps);
        }
        QCOMPARE(x->text(), QStringLiteral("2.5 "));
        record.real = 2500;
        Dialog::Update(record);
        QCOMPARE(x->text(), QStringLiteral("2500.0"));
    }

    void emptyingAFieldSetsZero() {
        record.real = 3;
        Dialog::Update(record);
        QLineEdit* x = field("T.real");
        x->setFocus();
        // Deleting by keyboard is an edit, unlike clear(): the empty text sets 0, and stays empty
        // although the notifier refreshes the form.
        QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(x, Qt::Key_Backspace);
        QCOMPARE(record.real, 0.0);
        QCOMPARE(x->text(), QString());
    }

    void integerFieldsPassTheOldAndTheNewValue() {
        QLineEdit* n = field("T.integer");
        // The integer is still 1 after this, which is why the first notification comes from 1 and
        // not from 0.
        n->clear();
        QTest::keyClicks(n, "42");  // 1 -> 4 -> 42
        QCOMPARE(notifications.size(), std::size_t{2});
        QCOMPARE(notifications.front().from, 1);
        QCOMPARE(notifications.back().from, 4);
        QCOMPARE(notifications.back().to, 42);
        QCOMPARE(record.integer, 42);
        n->clear();
        const std::int32_t beeps = Dialog::BeepCount();
        QTest::keyClicks(n, "99999999999");
        QCOMPARE(record.integer, 999999999);  // the tenth and eleventh digit go beyond 32 bits
        QCOMPARE(Dialog::BeepCount(), beeps + 2);
    }

    void readOnlyFieldsNeverTakeTheFocusNorTyping() {
        QLineEdit* result = field("T.result");
        QCOMPARE(result->focusPolicy(), Qt::NoFocus);
        // The keys are sent straight to the widget, so this tests the refusal of typing itself,
        // not just the missing focus.
        QTest::keyClicks(result, "123");
        QCOMPARE(record.result, 7.0);
        QCOMPARE(result->text(), QStringLiteral("7.0"));
    }

    void checkBoxFlipsItsBooleanThenNotifies() {
        auto* box = form->findChild<QCheckBox*>(QStringLiteral("T.flag"));
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(record.flag, false);
        QCOMPARE(notifications.size(), std::size_t{1});
        QCOMPARE(notifications[0].op, Dialog::changed);
    }

    void enterPressesTheDefaultButtonAndEscapeNothing() {
        QLineEdit* x = field("T.real");
        x->setFocus();
        for (int i = 0; i < 3; ++i) QTest::keyClick(x, Qt::Key_Return);
        QCOMPARE(adds, 3);
        // Escape must neither close the form nor press Remove.
        QTest::keyClick(x, Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QCOMPARE(removes, 0);
    }

    void tabWrapsThroughTheFocusableControlsInOrder() {
        QLineEdit* x = field("T.real");
        // Without an active window focusWidget() can be null, and the lines below dereference it.
        form->activateWindow();
        x->setFocus();
        QStringList order;
        order << QApplication::focusWidget()->objectName();
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        // The caption and the read-only T.result are passed over; the fifth Tab wraps from the
        // last button to the first field.
        QCOMPARE(order, (QStringList{"T.real", "T.integer", "T.flag", "T.Remove", "T.Add", "T.real"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("T.Add"));
    }

    void brokenFormsFailCleanly_data() {
        QTest::addColumn<QByteArray>("form");
        QTest::addColumn<QString>("mentions");
        // Puts a valid field before the faulty control, so loading fails with a good control ahead
        // of the bad one.
        auto one = [](const char* control) {
            return QByteArray(R"({"size": [10, 10], "controls": [{"kind": "field", "link": "T.real", "rect": [0, 0, 5, 5]},)") +
                   control + "]}";
        };
        QTest::newRow("unknown binding") << one(R"({"kind": "field", "link": "T.nothing", "rect": [0, 0, 5, 5]})") << "T.nothing";
        // The link is valid here, so the notifier is the only thing wrong.
        QTest::newRow("unknown notifier") << one(R"({"kind": "field", "link": "T.real", "notifier": "T.Gone", "rect": [0, 0, 5, 5]})") << "T.Gone";
        QTest::newRow("field on a Boolean") << one(R"({"kind": "field", "link": "T.flag", "rect": [0, 0, 5, 5]})") << "T.flag";
        QTest::newRow("check box on a real") << one(R"({"kind": "checkbox", "link": "T.real", "rect": [0, 0, 5, 5]})") << "T.real";
        QTest::newRow("button without argument") << one(R"({"kind": "button", "link": "T.Go", "rect": [0, 0, 5, 5]})") << "T.Go";
        QTest::newRow("button on a variable") << one(R"({"kind": "button", "link": "T.real", "rect": [0, 0, 5, 5]})") << "T.real";
        QTest::newRow("unknown kind") << one(R"({"kind": "slider", "link": "T.real", "rect": [0, 0, 5, 5]})") << "slider";
        QTest::newRow("no rectangle") << one(R"({"kind": "caption", "text": "x"})") << "rect";
        QTest::newRow("not JSON") << QByteArray("{ nonsense") << "not a form";
    }
    void brokenFormsFailCleanly() {
        QFETCH(QByteArray, form);
        QFETCH(QString, mentions);
        const Meta::Registry names = testNames();
        QString error;
        // The fetched form hides the member, hence this->. The QPointer turns null if the open
        // form is destroyed, which the last check relies on.
        const QPointer<QWidget> before = this->form.get();
        QWidget* dialog = FormLoader::Load(form, QStringLiteral("broken.odc"), names, error);
        QVERIFY(dialog == nullptr);
        QVERIFY2(error.contains(QStringLiteral("broken.odc")) && error.contains(mentions), qPrintable(error));
        // Nothing was bound: a refresh reaches only the controls of the open test form.
        record.real = 5;
        Dialog::Update(record);
        QCOMPARE(field("T.real")->text(), QStringLiteral("5.0"));
        QVERIFY(before);
    }
};

// Supplies a main with a QApplication, which widgets need, and runs the private slots as tests,
// except init, cleanup and the _data function.
QTEST_MAIN(FormTest)
#include "FormTest.moc"
