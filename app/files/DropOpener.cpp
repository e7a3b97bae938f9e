/*
 * Opens a file dropped on a window of the program. One event filter on the application makes
 * windows accept drops as they are shown, and takes a drag or drop only when its first URL is a
 * local file; the opening itself is queued to run after the drop.
 */
#include "app/files/DropOpener.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "app/files/Files.h"

namespace DropOpener {

namespace {

class Opener : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the event here; false lets it go on to the widget, so dragged text still
    // reaches a field.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
                if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) w->setAcceptDrops(true);
                return false;
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* drag = static_cast<QDropEvent*>(event);
                if (droppedFile(drag->mimeData()).isEmpty()) return false;
                drag->acceptProposedAction();
                return true;
            }
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                const QString file = droppedFile(drop->mimeData());
                if (file.isEmpty()) return false;
                drop->acceptProposedAction();
                // Not inside the drop: the question and the file dialog must not run in it.
                QMetaObject::invokeMethod(qApp, [file] { Files::OpenPath(file); }, Qt::QueuedConnection);
                return true;
            }
            default:
                return false;
        }
    }

private:
    static QString droppedFile(const QMimeData* data) {
        // Only the first URL counts: of a.csv and b.csv dropped together, a.csv is opened.
        if (data == nullptr || !data->hasUrls() || data->urls().isEmpty() || !data->urls().front().isLocalFile()) return {};
        return data->urls().front().toLocalFile();
    }
};

}  // namespace

void Install() {
    qApp->installEventFilter(new Opener(qApp));
    // Windows shown before the filter was installed have had their Show event already, so they are
    // switched on here.
    for (QWidget* w : QApplication::topLevelWidgets()) w->setAcceptDrops(true);
}

}  // namespace DropOpener
