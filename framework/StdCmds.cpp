#include "framework/StdCmds.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "framework/FormLoader.h"
#include "framework/Host.h"
#include "framework/Meta.h"
#include "framework/QtText.h"
#include "framework/Resources.h"
#include "framework/Trap.h"
#include "framework/ViewWindow.h"
#include "framework/Views.h"

namespace StdCmds {

namespace {

// Rich text carries no tab stops of its own; every line with tabs gets the document's
// stops, at 11, 54 and 116 mm.
void setTabStops(QTextBrowser& text) {
    QList<QTextOption::Tab> tabs;
    for (double mm : {11.0, 54.0, 116.0}) tabs.append(QTextOption::Tab(mm * text.logicalDpiX() / 25.4, QTextOption::LeftTab));
    QTextCursor cursor(text.document());
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().contains(QLatin1Char('\t'))) continue;
        QTextBlockFormat format = block.blockFormat();
        format.setTabPositions(tabs);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

}  // namespace

void Open() {
    auto view = Views::TakeDeposited();
    if (!view) return;
    Host::OpenDocumentWindow(new ViewWindow(std::move(view)), Host::NextUntitled());
}

void OpenAuxDialog(std::string_view path, std::string_view title) {
    const QString windowTitle = toQString(title);
    if (QWidget* open = Host::FindWindow(windowTitle)) {
        Host::Raise(open);
        return;
    }
    QString error;
    const QByteArray form = Resources::Read(Resources::FormOf(path), error);
    QWidget* dialog = form.isNull() ? nullptr : FormLoader::Load(form, toQString(path), Meta::Global(), error);
    if (dialog == nullptr) {
        Trap::Report(error.toStdString());
        return;
    }
    Host::OpenToolWindow(dialog, windowTitle);
}

namespace {

// Closes `window` when Escape is pressed in what it watches.
class EscapeCloses : public QObject {
public:
    EscapeCloses(QWidget* window, QObject* parent) : QObject(parent), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            window_->close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
};

}  // namespace

void OpenDoc(std::string_view path) {
    QString error;
    const QByteArray html = Resources::Read(Resources::DocumentOf(path), error);
    if (html.isNull()) {
        Trap::Report(error.toStdString());
        return;
    }
    auto* text = new QTextBrowser;
    text->setReadOnly(true);
    text->setOpenLinks(false);
    text->setHtml(QString::fromUtf8(html));
    setTabStops(*text);
    QWidget* window = Host::OpenToolWindow(text, QFileInfo(toQString(path)).baseName());
    // A document to read closes with Escape, as a message does: the keys go to the text.
    text->installEventFilter(new EscapeCloses(window, text));
    text->setFocus(Qt::OtherFocusReason);
    // A window of its own, as wide as the document's longest line and as tall as the document,
    // within nine tenths of the screen; a longer text scrolls. Measured once shown: only then is
    // the document laid out as it is painted.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QTextDocument* document = text->document();
    document->setTextWidth(-1);
    const int chrome = 2 * text->frameWidth() + 2 * static_cast<int>(document->documentMargin()) +
                       text->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int width = std::min(static_cast<int>(std::ceil(document->idealWidth())) + chrome, screen.width() * 9 / 10);
    document->setTextWidth(width - chrome);
    const int height = std::min(static_cast<int>(std::ceil(document->size().height())) + chrome, screen.height() * 9 / 10);
    window->resize(width, height);
    window->move(screen.center() - window->rect().center());
    // In front, with the keys, so that Escape reaches it at once.
    Host::Raise(window);
}

}  // namespace StdCmds
