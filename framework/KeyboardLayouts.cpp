#include "framework/KeyboardLayouts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QString>

namespace KeyboardLayouts {

namespace {

// The keys of a standard keyboard, row by row, under each layout.
const QString kLatin = QStringLiteral("`qwertyuiop[]asdfghjkl;'zxcvbnm,.");
const QString kRussian = QStringLiteral("ёйцукенгшщзхъфывапролджэячсмитьбю");

// Opens the bar's menu whose key is the letter on the same key in the other layout, when Alt
// and a letter that opens none reach a widget of the bar's window.
class MenuKeys : public QObject {
public:
    explicit MenuKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->modifiers() != Qt::AltModifier || widget == nullptr || widget->window() != bar_->window()) return false;
        const QChar typed = key->text().isEmpty() ? QChar(key->key()).toLower() : key->text().at(0).toLower();
        const QChar other = OnTheSameKey(typed);
        if (other.isNull()) return false;
        const QKeySequence wanted(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(other.toUpper().unicode())));
        for (QAction* menu : bar_->actions())
            if (menu->isVisible() && menu->isEnabled() && QKeySequence::mnemonic(menu->text()) == wanted) {
                bar_->setActiveAction(menu);
                return true;
            }
        return false;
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
