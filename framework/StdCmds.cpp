#include "framework/StdCmds.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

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
    text->resize(static_cast<int>(190 * text->logicalDpiX() / 25.4), static_cast<int>(160 * text->logicalDpiY() / 25.4));
    Host::OpenDocumentWindow(text, QFileInfo(toQString(path)).baseName());
}

}  // namespace StdCmds
