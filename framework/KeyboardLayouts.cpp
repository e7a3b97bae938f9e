#include "framework/KeyboardLayouts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <algorithm>

namespace KeyboardLayouts {

namespace {

// The keys of a standard keyboard, row by row, under each layout.
const QString kLatin = QStringLiteral("`qwertyuiop[]asdfghjkl;'zxcvbnm,.");
const QString kRussian = QStringLiteral("ёйцукенгшщзхъфывапролджэячсмитьбю");

// The first of the actions that has the letter for its key, or nullptr.
QAction* keyedBy(const QList<QAction*>& actions, QChar letter) {
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(letter.toUpper().unicode())));
    const auto found = std::find_if(actions.begin(), actions.end(),
                                    [&](const QAction* a) { return a->isVisible() && a->isEnabled() && QKeySequence::mnemonic(a->text()) == wanted; });
    return found == actions.end() ? nullptr : *found;
}

// Alt and a letter that opens no menu of the bar, in a widget of its window, opens the one whose
// key is the letter on the same key in the other layout; in a tool window, the one whose key is
// the letter or that other letter. In an open menu, a letter that is no item's key chooses the
// item whose key that other letter is.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        const QChar typed = key->text().isEmpty() ? QChar(key->key()).toLower() : key->text().at(0).toLower();
        const QChar other = OnTheSameKey(typed);
        if (other.isNull()) return false;
        if (auto* menu = qobject_cast<QMenu*>(widget); menu != nullptr && key->modifiers() == Qt::NoModifier) {
            if (keyedBy(menu->actions(), typed) != nullptr || keyedBy(menu->actions(), other) == nullptr) return false;
            QKeyEvent same(QEvent::KeyPress, other.toUpper().unicode(), Qt::NoModifier, QString(other));
            QApplication::sendEvent(menu, &same);
            return true;
        }
        if (key->modifiers() != Qt::AltModifier) return false;
        // A tool window of the bar's window has no menus of its own: there Alt and a letter that
        // is no key of the window's own open the bar's menu, by the letter or the other one.
        const QWidget* window = widget->window();
        const bool tool = window != bar_->window() && window->windowType() == Qt::Tool && window->parentWidget() != nullptr &&
                          window->parentWidget()->window() == bar_->window();
        if (window != bar_->window() && !tool) return false;
        QAction* menu = tool ? keyedBy(bar_->actions(), typed) : nullptr;
        if (menu == nullptr) menu = keyedBy(bar_->actions(), other);
        if (menu == nullptr) return false;
        if (tool) bar_->window()->activateWindow();
        bar_->setActiveAction(menu);
        return true;
    }

private:
    QMenuBar* bar_;
};

}  // namespace

QChar OnTheSameKey(QChar letter) {
    letter = letter.toLower();
    if (const qsizetype at = kLatin.indexOf(letter); at >= 0) return kRussian.at(at);
    if (const qsizetype at = kRussian.indexOf(letter); at >= 0) return kLatin.at(at);
    return {};
}

void FollowMenuKeys(QMenuBar& bar) { qApp->installEventFilter(new MenuKeys(&bar)); }

}  // namespace KeyboardLayouts
