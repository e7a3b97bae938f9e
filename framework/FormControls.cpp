/*
 * Binds line edits, check boxes and combo boxes straight to the program's variables through their
 * addresses. A user's change is written to the variable and then told to the notifier; Refresh
 * goes the other way and redraws the control from the variable. Numeric fields do more: Edited
 * converts the text and either stores it through Set or marks the field as refused, and leaving a
 * marked field undoes the edit. The bound variables must outlive their controls, since only the
 * address is held. FormWindow looks for marked fields and turns Enter into a click of the default
 * button.
 */
#include "framework/FormControls.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QToolTip>
#include <QScopedValueRollback>
#include <functional>
#include <utility>

#include "framework/Strings.h"

FieldControl::FieldControl(const Meta::Item& variable, Notify notify, bool readOnly, QWidget* parent, std::int32_t digits)
    : QLineEdit(parent), kind_(variable.kind), address_(variable.address()), percent_(variable.percent ? variable.percent() : nullptr), digits_(digits),
      notify_(std::move(notify)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (readOnly) {
        setReadOnly(true);
        setFocusPolicy(Qt::NoFocus);
    }
    // textEdited comes from the user's changes and not from setText, so Show can rewrite the text
    // without the variable being written back from its rounded form.
    connect(this, &QLineEdit::textEdited, this, &FieldControl::Edited);
    Show(Text());
}

namespace {

// One hook shared by every numeric field; while it is empty, a paste goes straight into the field.
FieldControl::PasteHook pasteHook;

// A field's context menu, its Paste pasting as the field's own Paste key does.
void popUpMenu(QLineEdit* field, QContextMenuEvent* event, const std::function<void()>& paste) {
    QMenu* menu = field->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste")) continue;
        // The built-in paste is cut off first, or one click would paste twice. With the field as
        // the context object, the new connection ends when the field is destroyed.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QObject::connect(action, &QAction::triggered, field, paste);
    }
    // popup returns at once while the menu is still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace

void FieldControl::SetPasteHook(PasteHook hook) { pasteHook = std::move(hook); }

bool FieldControl::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting a ShortcutOverride would claim the key for the line edit's own undo. Ignoring
        // it lets the key go on as a shortcut of the program.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void FieldControl::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteFromClipboard();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldControl::contextMenuEvent(QContextMenuEvent* event) {
    popUpMenu(this, event, [this] { PasteFromClipboard(); });
}

void FieldControl::PasteFromClipboard() {
    const QString text = QApplication::clipboard()->text();
    // The hook knows the field by its object name. If it returns true it has dealt with the text,
    // and the field is left as it is.
    if (pasteHook && pasteHook(objectName(), text)) return;
    insert(text.trimmed());
}

void FieldControl::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // The selection waits for the mouse release, because the press that follows the focus change
    // places the caret and would clear it.
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason && !isReadOnly();
    started_ = false;
}

void FieldControl::focusOutEvent(QFocusEvent* event) {
    // A menu over the field or another window in front leaves the edit going on.
    const bool left = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    // Set also notifies, so whatever followed the accepted keystrokes hears of the value's return.
    // Show then clears the mark and replaces the refused text.
    if (left && marked_ && started_) {
        started_ = false;
        Set(before_);
        Show(Text());
    }
    if (left) started_ = false;
    QLineEdit::focusOutEvent(event);
}

void FieldControl::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    // Not when the click was a drag that selected part of the text.
    if (selectOnRelease_ && !hasSelectedText()) selectAll();
    selectOnRelease_ = false;
}

void FieldControl::Mark(bool refused) {
    // The style sheet changes only when the state flips, but the tooltip below is rebuilt at each
    // refusal, since its hint depends on the text.
    if (refused != marked_) setStyleSheet(refused ? QStringLiteral("QLineEdit { border: 2px solid #d00000; }") : QString());
    marked_ = refused;
    if (!refused) {
        setToolTip(QString());
        return;
    }
    // What the text would be in this field's grammar, if that is all that is wrong with it.
    QString fixed = text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    // For "3,9" the candidate is "3.9", and for "2e5" it is "2E5". It is offered only if it
    // differs from what was typed and Convert takes it.
    if (kind_ != Meta::Kind::Int) fixed.replace(QLatin1Char('e'), QLatin1Char('E'));
    Value value;
    const bool fixable = fixed != text() && Convert(fixed, value);
    QString hint;
    if (kind_ == Meta::Kind::Int) hint = QCoreApplication::translate("FormControls", "write a whole number, such as 3");
    else hint = (fixable ? QCoreApplication::translate("FormControls", "write %1").arg(fixed) : QCoreApplication::translate("FormControls", "write a number, such as 3.9")) + QCoreApplication::translate("FormControls", ", exponent as 2.5E3");
    if (percent_ != nullptr && !fixable) hint += QCoreApplication::translate("FormControls", ", or a share of the value, such as 2 %");
    // Both arguments go into one arg call, so a percent sign inside the value or the hint is not
    // taken for a place marker.
    setToolTip(QCoreApplication::translate("FormControls", "not a number; still using %1 (%2)").arg(Text(), hint));
}

void FieldControl::Show(const QString& text) {
    Mark(false);
    setText(text);
    // While the user types here, typing goes on at the end of the new text. A field the user
    // is in but not typing into is selected, so that typing replaces it; any other field shows
    // the leading digits of a number wider than itself.
    if (editing_) return;
    if (hasFocus()) selectAll();
    else setCursorPosition(0);
}

QString FieldControl::Text() const {
    if (kind_ == Meta::Kind::Int) return QString::number(*static_cast<const std::int32_t*>(address_));
    // A share above 0 takes precedence over the absolute value; at 0 the field shows the plain
    // number.
    const bool share = percent_ != nullptr && *percent_ > 0;
    const double v = share ? *percent_ : *static_cast<const double*>(address_);
    const QString unit = share ? QStringLiteral(" %") : QString();
    // A field of a number's every digit (16) shows the fewest that read back to it: 0.81 as typed,
    // not 0.8100000000000001. One of fewer digits rounds to them.
    if (digits_ >= 16)
        for (std::int32_t d = 1; d <= 17; ++d) {
            // For 0.81, one digit gives 0.8, which does not read back, and two digits give 0.81,
            // which does. 17 significant digits are enough to tell any two doubles apart.
            const std::string text = Strings::RealToStringForm(v, d, 0, 0, ' ');
            double back = 0;
            if (Strings::TypedToReal(text, back) && back == v) return QString::fromStdString(text) + unit;
        }
    return QString::fromStdString(Strings::RealToStringForm(v, digits_, 0, 0, ' ')) + unit;
}

// Only the member that was typed is filled and the others stay 0. "2 %" gives percent 2 and real
// 0, and a plain "5" gives real 5 and percent 0, so storing the one clears the other.
bool FieldControl::Convert(const QString& text, Value& value) const {
    value = {};
    // An empty field and a lone minus, both steps on the way to a number, stand for 0.
    if (text.isEmpty() || text == QLatin1String("-")) return true;
    QString number = text;
    // A share is a number and "%", blanks between them or not.
    const bool share = percent_ != nullptr && number.endsWith(QLatin1Char('%'));
    if (share) number = number.chopped(1).trimmed();
    // The view below points into this array, so the array must live until the conversion is done.
    const QByteArray utf8 = number.toUtf8();
    const std::string_view s(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    if (kind_ == Meta::Kind::Int) return Strings::StringToInt(s, value.integer);
    return Strings::TypedToReal(s, share ? value.percent : value.real);
}

// Members the variable does not use stay 0, as in Convert, so two Values can be compared as a
// whole.
FieldControl::Value FieldControl::Get() const {
    Value value;
    if (kind_ == Meta::Kind::Int) value.integer = *static_cast<const std::int32_t*>(address_);
    else value.real = *static_cast<const double*>(address_);
    if (percent_ != nullptr) value.percent = *percent_;
    return value;
}

void FieldControl::Refresh() {
    Value value;
    // The text being typed stays as typed while it stands for the value.
    if (Convert(text(), value) && value == Get()) return;
    // The variable changed under the edit (another point came): the edit is over.
    started_ = false;
    Show(Text());
}

void FieldControl::Edited(const QString& text) {
    // Set on every way out of the function, the early return included. A notifier may bring
    // Refresh and Show back into this field, and Show must then leave the caret alone.
    const QScopedValueRollback<bool> typing(editing_, true);
    if (!started_) {
        started_ = true;
        // Taken before the first keystroke is stored; later keystrokes of the same edit keep it,
        // so focusOutEvent can go back to the start.
        before_ = Get();
    }
    Value value;
    // A refused text stores nothing: the variable keeps the last value that converted, which the
    // tooltip names.
    if (!Convert(text, value)) {
        Dialog::Beep();
        Mark(true);
        return;
    }
    Mark(false);
    Set(value);
    Dialog::Typed(address_);
}

void FieldControl::Set(const Value& value) {
    const Value old = Get();
    // Typing on from "2" to "2.0" changes the text but not the value, so no notification goes out.
    if (value == old) return;
    // The share is written before the notifier runs, so that it sees both variables in their new
    // state.
    if (percent_ != nullptr) *percent_ = value.percent;
    if (kind_ == Meta::Kind::Int) {
        *static_cast<std::int32_t*>(address_) = value.integer;
        Dialog::Notify(address_, notify_, old.integer, value.integer);
    } else {
        *static_cast<double*>(address_) = value.real;
        Dialog::Notify(address_, notify_);
    }
}

TextFieldControl::TextFieldControl(const Meta::Item& variable, Notify notify, QWidget* parent)
    : QLineEdit(parent), address_(static_cast<std::string*>(variable.address())), notify_(std::move(notify)) {
    // A bound of 0 or less leaves the line edit's own default limit in place.
    if (variable.longest > 0) setMaxLength(variable.longest);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        *address_ = text.toStdString();
        Dialog::Notify(address_, notify_);
    });
    Refresh();
}

void TextFieldControl::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextFieldControl::contextMenuEvent(QContextMenuEvent* event) {
    popUpMenu(this, event, [this] { PasteFromClipboard(); });
}

void TextFieldControl::PasteFromClipboard() {
    // One line: a text field holds no line breaks.
    QString text = QApplication::clipboard()->text();
    // Done before trimming, so that a line end after the text becomes a blank and is trimmed away,
    // while one inside it still parts the words.
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
    text = text.trimmed();
    // Selected text is about to be replaced, so its length counts as free. With a limit of 10, 8
    // characters present and 3 of them selected, the room is 10 - (8 - 3) = 5.
    const qsizetype room = maxLength() - (this->text().size() - selectedText().size());
    const bool cut = text.size() > room;
    if (cut) text.truncate(std::max<qsizetype>(room, 0));
    insert(text);
    if (cut) QToolTip::showText(mapToGlobal(QPoint(0, height())), QCoreApplication::translate("FormControls", "The text was cut to %1 characters.").arg(maxLength()), this);
}

void TextFieldControl::Refresh() {
    const QString shown = QString::fromStdString(*address_);
    // setText moves the caret to the end and drops the selection, so it is skipped when the text
    // already matches, as it does after the user's own keystroke.
    if (text() != shown) setText(shown);
}

CheckBoxControl::CheckBoxControl(const QString& text, const Meta::Item& variable, Notify notify, QWidget* parent)
    : QCheckBox(text, parent), address_(static_cast<bool*>(variable.address())), notify_(std::move(notify)) {
    // clicked is not emitted by setChecked, so Refresh neither writes the variable nor notifies.
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        *address_ = checked;
        Dialog::Notify(address_, notify_);
    });
    Refresh();
}

void CheckBoxControl::Refresh() { setChecked(*address_); }

ChoiceControl::ChoiceControl(const QStringList& items, const Meta::Item& variable, Notify notify, QWidget* parent)
    : QComboBox(parent), address_(static_cast<std::int32_t*>(variable.address())), notify_(std::move(notify)) {
    // The items must be in before Refresh, which checks the variable against count().
    addItems(items);
    Refresh();
    // Only the user's choice: Refresh setting the index says nothing.
    connect(this, &QComboBox::activated, this, [this](int index) {
        // activated also comes when the user picks the item already chosen, which is no change to
        // tell.
        if (*address_ == index) return;
        *address_ = index;
        Dialog::Notify(address_, notify_);
    });
}

void ChoiceControl::Refresh() { setCurrentIndex(*address_ >= 0 && *address_ < count() ? *address_ : -1); }

FieldControl* FormWindow::RefusedField() const {
    for (FieldControl* field : findChildren<FieldControl*>())
        if (field->Marked()) return field;
    return nullptr;
}

bool FormWindow::Refuse() const {
    FieldControl* field = RefusedField();
    if (field == nullptr) return false;
    Dialog::Beep();
    // The focus moves before the text is selected. The reason is not a mouse one, so no selection
    // is left waiting for a release.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    // The tooltip text is the one Mark composed at the refusal, shown now without the user having
    // to hover.
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), field->toolTip(), field);
    return true;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && defaultButton_ != nullptr) {
        defaultButton_->click();
        return;
    }
    // Returning without ignoring the event leaves it accepted, so these keys do not travel on to a
    // parent widget.
    if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) return;
    QWidget::keyPressEvent(event);
}
