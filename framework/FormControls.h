#pragma once
// The controls of a form, each bound to one variable or command.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "framework/Dialog.h"
#include "framework/Meta.h"

// The notifier of a control: called with the operation code and, for integer fields, the old
// and the new value; empty when the control has none.
using Notify = Dialog::Notifier;

// A one-line field showing a real or integer variable; editable unless read-only.
// A paste goes in without the blanks and line ends around it (a spreadsheet's cell comes with
// a line end), unless the program's paste hook takes the text first. The Undo and Redo keys are
// left to the program's own commands, so that one history serves every window.
class FieldControl : public QLineEdit, public Dialog::BoundControl {
    Q_OBJECT
public:
    // A real number is shown with `digits` significant digits, at most 16; what the user types
    // stays as typed while it stands for the value.
    FieldControl(const Meta::Item& variable, Notify notify, bool readOnly, QWidget* parent, std::int32_t digits = 16);

    const void* BoundAddress() const override { return address_; }
    void Refresh() override;

    // Offered every text pasted into a field, with the field's binding; true when it took it.
    using PasteHook = std::function<bool(const QString& link, const QString& text)>;
    static void SetPasteHook(PasteHook hook);

    // True while the text does not convert: the field is framed in red, and its tooltip says
    // which value is still in use and what the field accepts.
    bool Marked() const { return marked_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A click that gives the field the focus selects its text, as tabbing in does.
    void focusInEvent(QFocusEvent* event) override;
    // A field left holding a refused text gives its variable back the value it had when the
    // edit began: the keystrokes before the refused one (the "1" of "1e-3") do not stay.
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A value of the variable: `real` or `integer` as its kind is, and the share where it takes one.
    struct Value {
        double real = 0;
        std::int32_t integer = 0;
        double percent = 0;
        bool operator==(const Value&) const = default;
    };
    void PasteFromClipboard();
    void Mark(bool refused);
    void Edited(const QString& text);
    // Sets the variable, and tells of a change.
    void Set(const Value& value);
    Value Get() const;
    // The variable's value by the number text rule, a share as "2 %".
    QString Text() const;
    void Show(const QString& text);
    // The value the text stands for; false when it does not convert.
    bool Convert(const QString& text, Value& value) const;

    Meta::Kind kind_;
    void* address_;
    double* percent_;  // the share's variable, nullptr where the field takes none
    std::int32_t digits_;
    Notify notify_;
    bool editing_ = false;  // inside the handling of the user's own change of the text
    bool marked_ = false;
    // The variable's value when the user's edit began, while the edit lasts.
    bool started_ = false;
    Value before_;
    bool selectOnRelease_ = false;
};

// A one-line field showing a free text (UTF-8), left-aligned; every change of the text is
// stored and the notifier called. A text with a bound takes no more characters; a paste
// beyond it is cut, and a tooltip at the field says so.
class TextFieldControl : public QLineEdit, public Dialog::BoundControl {
    Q_OBJECT
public:
    TextFieldControl(const Meta::Item& variable, Notify notify, QWidget* parent);

    const void* BoundAddress() const override { return address_; }
    void Refresh() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PasteFromClipboard();

    std::string* address_;
    Notify notify_;
};

// A check box showing a Boolean; a click flips it and calls the notifier.
class CheckBoxControl : public QCheckBox, public Dialog::BoundControl {
    Q_OBJECT
public:
    CheckBoxControl(const QString& text, const Meta::Item& variable, Notify notify, QWidget* parent);

    const void* BoundAddress() const override { return address_; }
    void Refresh() override;

private:
    bool* address_;
    Notify notify_;
};

// A list to choose one of several from, showing an integer: the position of the item chosen.
// A choice sets it and calls the notifier; a value outside the items shows as none.
class ChoiceControl : public QComboBox, public Dialog::BoundControl {
    Q_OBJECT
public:
    ChoiceControl(const QStringList& items, const Meta::Item& variable, Notify notify, QWidget* parent);

    const void* BoundAddress() const override { return address_; }
    void Refresh() override;

private:
    std::int32_t* address_;
    Notify notify_;
};

// The window of a form: Enter presses the default button, if any; Escape does nothing.
// Sizes are the form's, grown where a control's text needs more room (see FormLoader).
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetDefaultButton(QPushButton* button) { defaultButton_ = button; }
    // The first field whose text is refused, or nullptr.
    FieldControl* RefusedField() const;
    QPushButton* DefaultButton() const { return defaultButton_; }
    // The default button (Enter) does nothing while a field's text is refused: then this beeps,
    // puts the caret in that field, shows why and says true.
    bool Refuse() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* defaultButton_ = nullptr;
};
