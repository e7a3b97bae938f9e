/*
 * Turns a JSON form into a window of working controls in two stages. Load parses every control
 * into an Entry, resolving its names in the registry, and only when the whole list has passed does
 * build create widgets, so a faulty form leaves no half-made window. A check that fails throws a
 * Failure, which Load turns into its error text and a null result. The build stage creates and
 * connects the widgets, measures their texts, and has FormGeometry::Fit settle the pixel
 * rectangles before they are applied.
 */
#include "framework/FormLoader.h"

#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/FormControls.h"
#include "framework/FormGeometry.h"
#include "framework/Language.h"
#include "framework/Meta.h"
#include "framework/QtText.h"

namespace FormLoader {

namespace {

// One control of the form, checked against the names before anything is built.
struct Entry {
    QString kind, text, tip, link, notifierName, align, focusAfter;
    QStringList items;  // a choice's, in the order of their values
    bool readOnly = false, isDefault = false;
    double rect[4] = {0, 0, 0, 0};
    // These point at items found in the registry. Both stay null for captions and groups, and the
    // notifier also when the form names none.
    const Meta::Item* item = nullptr;
    const Meta::Item* notifier = nullptr;
    std::int32_t literal = 0;  // a button's integer argument
    std::int32_t digits = 16;  // a real field's significant digits
};

// Carries one message from any depth of the checks up to Load, which catches it.
class Failure {
public:
    QString message;
};

[[noreturn]] void fail(const QString& where, const QString& why) { throw Failure{where + QStringLiteral(": ") + why}; }

// Accepts exactly four numbers, none negative; zero passes. A missing or non-array value reads as
// an empty array and is refused by the size test. After a refusal, out may be partly filled.
bool readRect(const QJsonValue& value, double out[4]) {
    const QJsonArray a = value.toArray();
    if (a.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        if (!a[i].isDouble() || a[i].toDouble() < 0) return false;
        out[i] = a[i].toDouble();
    }
    return true;
}

// Does not return on failure, so callers can use the reference at once. The address test applies
// only to items that have an address function; it refuses a variable whose object has not been
// created when the form is loaded.
const Meta::Item& resolve(const Meta::Registry& names, const QString& name, const QString& where) {
    const Meta::Item* item = names.Find(name.toStdString());
    if (item == nullptr) fail(where, QStringLiteral("unknown name \"%1\"").arg(name));
    if (item->address && item->address() == nullptr) fail(where, QStringLiteral("\"%1\" does not exist yet").arg(name));
    return *item;
}

void expectKind(const Meta::Item& item, std::initializer_list<Meta::Kind> kinds, const QString& name,
                const QString& where) {
    for (Meta::Kind k : kinds)
        if (item.kind == k) return;
    fail(where, QStringLiteral("\"%1\" is %2, which this control cannot show")
                    .arg(name, toQString(Meta::KindName(item.kind))));
}

Entry parseControl(const QJsonObject& o, const Meta::Registry& names, const QString& where) {
    Entry s;
    s.kind = o.value(QStringLiteral("kind")).toString();
    // Texts are translated here, before build measures them, so widths follow the language shown.
    s.text = Language::Translated("Forms", o.value(QStringLiteral("text")).toString());
    s.tip = Language::Translated("Forms", o.value(QStringLiteral("tip")).toString());
    s.link = o.value(QStringLiteral("link")).toString();
    s.notifierName = o.value(QStringLiteral("notifier")).toString();
    s.align = o.value(QStringLiteral("align")).toString(QStringLiteral("left"));
    s.readOnly = o.value(QStringLiteral("readOnly")).toBool();
    s.isDefault = o.value(QStringLiteral("default")).toBool();
    s.focusAfter = o.value(QStringLiteral("focusAfter")).toString();
    // A missing or non-integer entry counts as 16, and others are forced into range: 40 becomes
    // 16, 0 becomes 1.
    s.digits = std::clamp(o.value(QStringLiteral("digits")).toInt(16), 1, 16);
    if (!readRect(o.value(QStringLiteral("rect")), s.rect)) fail(where, QStringLiteral("\"rect\" must be four lengths in mm"));
    for (const QJsonValue item : o.value(QStringLiteral("items")).toArray()) s.items.push_back(Language::Translated("Forms", item.toString()));

    const bool bound = s.kind == QLatin1String("field") || s.kind == QLatin1String("checkbox") ||
                       s.kind == QLatin1String("button") || s.kind == QLatin1String("choice");
    if (!bound && s.kind != QLatin1String("caption") && s.kind != QLatin1String("group"))
        fail(where, QStringLiteral("unknown kind \"%1\"").arg(s.kind));
    // Captions and groups are finished here: their link is never looked up and may be empty.
    if (!bound) return s;
    if (s.link.isEmpty()) fail(where, QStringLiteral("a %1 needs a link").arg(s.kind));

    if (s.kind == QLatin1String("button")) {
        // Splits "A.Step(-12)" into the name "A.Step" and the literal -12. At most nine digits are
        // matched, so the conversion to 32 bits cannot overflow. A link of any other shape is
        // looked up whole, as a command without argument.
        static const QRegularExpression withLiteral(QStringLiteral("^([A-Za-z0-9_.]+)\\((-?[0-9]{1,9})\\)$"));
        const auto m = withLiteral.match(s.link);
        if (m.hasMatch()) {
            s.item = &resolve(names, m.captured(1), where);
            expectKind(*s.item, {Meta::Kind::IntCommand}, m.captured(1), where);
            s.literal = m.captured(2).toInt();
        } else {
            s.item = &resolve(names, s.link, where);
            expectKind(*s.item, {Meta::Kind::Command}, s.link, where);
        }
        // Refused rather than ignored, because build hands a notifier only to fields, check boxes
        // and choices.
        if (!s.notifierName.isEmpty()) fail(where, QStringLiteral("a button has no notifier"));
        return s;
    }
    s.item = &resolve(names, s.link, where);
    if (s.kind == QLatin1String("field")) expectKind(*s.item, {Meta::Kind::Real, Meta::Kind::Int, Meta::Kind::Text}, s.link, where);
    else if (s.kind == QLatin1String("choice")) expectKind(*s.item, {Meta::Kind::Int}, s.link, where);
    else expectKind(*s.item, {Meta::Kind::Bool}, s.link, where);
    if (s.kind == QLatin1String("choice") && s.items.isEmpty()) fail(where, QStringLiteral("a choice needs \"items\""));
    if (!s.notifierName.isEmpty()) {
        s.notifier = &resolve(names, s.notifierName, where);
        expectKind(*s.notifier, {Meta::Kind::Notifier}, s.notifierName, where);
    }
    return s;
}

// The width a control's text needs in the font it is shown in. A field is wide enough for the
// longest text the program writes into one: a 16-digit number with its exponent, or a 32-bit
// integer.
int neededWidth(QWidget* w, const Entry& s) {
    const QFontMetrics fm = w->fontMetrics();
    const int frame = 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    if (s.kind == QLatin1String("caption")) return fm.horizontalAdvance(s.text) + 2;
    // The style's own hint includes the box or the drop-down arrow beside the text.
    if (s.kind == QLatin1String("checkbox") || s.kind == QLatin1String("choice")) return w->sizeHint().width();
    if (s.kind == QLatin1String("button"))
        return fm.horizontalAdvance(s.text) + 2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) + frame;
    if (s.kind == QLatin1String("field") && s.item->kind == Meta::Kind::Text) return 0;  // free text scrolls
    if (s.kind == QLatin1String("field")) {
        // The entry's digits setting does not narrow this: a real field showing 4 digits still
        // gets room for 16.
        const QString longest = s.item->kind == Meta::Kind::Int ? QStringLiteral("-2147483648") : QStringLiteral("-1.333333333333333E-17");
        return fm.horizontalAdvance(longest) + frame + 8;  // the line edit's own margins and caret
    }
    return 0;
}

QWidget* build(const std::vector<Entry>& entries, double width, double height) {
    auto* form = new FormWindow;
    // Pixels per millimetre. At 96 dpi this is about 3.78, so a width of 20 mm becomes 75.59 and
    // rounds to 76 pixels.
    const double pxX = form->logicalDpiX() / 25.4, pxY = form->logicalDpiY() / 25.4;
    auto geometry = [&](const Entry& s) {
        return QRect(qRound(s.rect[0] * pxX), qRound(s.rect[1] * pxY), qRound(s.rect[2] * pxX), qRound(s.rect[3] * pxY));
    };
    std::vector<QWidget*> widgets;
    std::vector<FormGeometry::Control> layout;
    std::vector<std::pair<QPushButton*, QString>> focusAfter;

    QWidget* previousFocus = nullptr;
    for (const Entry& s : entries) {
        QWidget* w = nullptr;
        const Notify notify = s.notifier ? s.notifier->notifier : Notify();
        if (s.kind == QLatin1String("caption")) {
            auto* label = new QLabel(s.text, form);
            label->setAlignment((s.align == QLatin1String("right") ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            w = label;
        } else if (s.kind == QLatin1String("group")) {
            w = new QGroupBox(s.text, form);
        } else if (s.kind == QLatin1String("field") && s.item->kind == Meta::Kind::Text) {
            w = new TextFieldControl(*s.item, notify, form);
        } else if (s.kind == QLatin1String("field")) {
            // Either side can forbid editing; the form cannot make a read-only variable editable.
            w = new FieldControl(*s.item, notify, s.readOnly || s.item->readOnly, form, s.digits);
        } else if (s.kind == QLatin1String("checkbox")) {
            w = new CheckBoxControl(s.text, *s.item, notify, form);
        } else if (s.kind == QLatin1String("choice")) {
            w = new ChoiceControl(s.items, *s.item, notify, form);
        } else {
            auto* button = new QPushButton(s.text, form);
            // Keeps a focused button from taking Enter for itself; the key goes on to the form,
            // which presses the button set by SetDefaultButton.
            button->setAutoDefault(false);
            if (s.item->kind == Meta::Kind::IntCommand) {
                // Only the default button is held back by a refused field; other buttons run their
                // command regardless. The lambda keeps copies, because the entries are destroyed
                // when Load returns. With the form as context, the connection ends when the form
                // is destroyed.
                QObject::connect(button, &QPushButton::clicked, form, [form, gate = s.isDefault, command = s.item->intCommand, literal = s.literal] {
                    if (!(gate && form->Refuse())) command(literal);
                });
            } else {
                QObject::connect(button, &QPushButton::clicked, form, [form, gate = s.isDefault, command = s.item->command] {
                    if (!(gate && form->Refuse())) command();
                });
            }
            // If several buttons are marked as default, the last one in the list wins.
            if (s.isDefault) form->SetDefaultButton(button);
            if (!s.focusAfter.isEmpty()) focusAfter.push_back({button, s.focusAfter});
            w = button;
        }
        // A "focusAfter" entry finds its target by this name, so it must repeat the link exactly
        // as written, including any literal in parentheses.
        w->setObjectName(s.link);
        if (!s.tip.isEmpty()) w->setToolTip(s.tip);
        w->raise();  // the form's order is its stacking order, first at the bottom
        // Tab order follows the list, passing over widgets that take no focus, such as captions.
        if (w->focusPolicy() != Qt::NoFocus) {
            if (previousFocus != nullptr) QWidget::setTabOrder(previousFocus, w);
            previousFocus = w;
        }
        widgets.push_back(w);
        // Measured after the widget has its parent, so that font and style are those it is shown
        // with. Each iteration adds one element to both vectors, which lets the geometry be
        // applied by index below.
        layout.push_back({geometry(s), neededWidth(w, s), s.kind == QLatin1String("group")});
    }
    int formWidth = qRound(width * pxX);
    FormGeometry::Fit(layout, formWidth);
    for (std::size_t i = 0; i < widgets.size(); ++i) widgets[i]->setGeometry(layout[i].rect);
    // Only the width can have grown; Fit leaves vertical positions and heights alone.
    form->setFixedSize(formWidth, qRound(height * pxY));
    // After the button's command, the keyboard goes to the named control with its text selected.
    for (const auto& [button, name] : focusAfter) {
        // Qt calls slots in the order they were connected, so this one runs after the button's
        // command.
        QObject::connect(button, &QPushButton::clicked, form, [form, pressed = button, name = name] {
            if (pressed == form->DefaultButton() && form->RefusedField() != nullptr) return;  // the caret stays where Refuse put it
            // Looked up at each click; a name that matches no child leaves the focus where it is.
            if (auto* target = form->findChild<QWidget*>(name)) {
                target->setFocus(Qt::OtherFocusReason);
                // Covers number and text fields alike, since both derive from QLineEdit.
                if (auto* field = qobject_cast<QLineEdit*>(target)) field->selectAll();
            }
        });
    }
    return form;
}

}  // namespace

QWidget* Load(const QByteArray& form, const QString& formName, const Meta::Registry& names, QString& error) {
    try {
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(form, &parseError);
        // Text that fails to parse gives a null document, so this one test catches both broken
        // JSON and a top level that is not an object.
        if (!doc.isObject()) fail(formName, QStringLiteral("not a form document (%1)").arg(parseError.errorString()));
        const QJsonObject root = doc.object();
        const QJsonArray size = root.value(QStringLiteral("size")).toArray();
        if (size.size() != 2 || !size[0].isDouble() || !size[1].isDouble())
            fail(formName, QStringLiteral("\"size\" must be a width and a height in mm"));
        std::vector<Entry> entries;
        const QJsonArray controls = root.value(QStringLiteral("controls")).toArray();
        for (int i = 0; i < controls.size(); ++i) {
            const QJsonObject o = controls[i].toObject();
            // Names the control by its position counted from 1, and by its link or, without one,
            // its untranslated text, as in: form "Main", control 3 (A.x).
            const QString where = QStringLiteral("form \"%1\", control %2 (%3)")
                                      .arg(formName)
                                      .arg(i + 1)
                                      .arg(o.value(QStringLiteral("link")).toString(o.value(QStringLiteral("text")).toString()));
            entries.push_back(parseControl(o, names, where));
        }
        return build(entries, size[0].toDouble(), size[1].toDouble());
    } catch (const Failure& f) {
        // Set only on failure; a successful load leaves the caller's string untouched.
        error = f.message;
        return nullptr;
    }
}

}  // namespace FormLoader
