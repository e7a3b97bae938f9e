#include "framework/Host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStatusBar>
#include <QVariant>
#include <algorithm>

#include "framework/Language.h"
#include "framework/WindowPlaces.h"

namespace Host {

namespace {

constexpr int kToolColumn = 380;  // pixels

QMainWindow* mainWindow = nullptr;
int untitled = 0;
std::function<bool()> closeGuard;
std::function<bool(QWidget*, const QString&)> placer;
bool quitting = false;  // the guard has said yes to quitting; closing asks no more
bool documentModified = false;  // as the document's title last said

QMdiArea* documentArea() { return mainWindow ? qobject_cast<QMdiArea*>(mainWindow->centralWidget()) : nullptr; }

bool mayClose() { return quitting || !closeGuard || closeGuard(); }

QString withoutMark(QString title) { return title.remove(QStringLiteral("[*]")); }

// A tool window is known by the title the program gave it, whatever language shows it.
const char* const kGivenTitle = "givenTitle";

QString givenTitle(const QWidget* w) {
    const QVariant given = w->property(kGivenTitle);
    return given.isValid() ? given.toString() : withoutMark(w->windowTitle());
}

// Closing the main window asks the guard first, and keeps where the windows stand.
class MainWindowCloser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A document window of the area clears the main window's mark when it is hidden, as
        // minimising the main window hides it; the mark is the document's, and comes back.
        if (event->type() == QEvent::ModifiedChange && watched == mainWindow && mainWindow->isWindowModified() != documentModified)
            QMetaObject::invokeMethod(mainWindow, [] { if (mainWindow != nullptr) mainWindow->setWindowModified(documentModified); }, Qt::QueuedConnection);
        if (event->type() == QEvent::Close && watched == mainWindow) {
            if (!mayClose()) {
                event->ignore();
                return true;
            }
            // The tool windows close with it, each kept where it stands.
            WindowPlaces::Keep(WindowPlaces::kMainWindow, *mainWindow);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->property(kGivenTitle).isValid()) WindowPlaces::Keep(givenTitle(w), *w);
        }
        return false;
    }
};

// Where each tool window stood when it was last hidden, and its size, are kept by its title: it
// comes back there, in this run and the next.
class PlaceKeeper : public QObject {
public:
    PlaceKeeper(QWidget* window, QString title) : QObject(window), title_(std::move(title)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) WindowPlaces::Keep(title_, *static_cast<QWidget*>(watched));
        return false;
    }

private:
    QString title_;
};

// Moves w so that it stands wholly on the screen, as far as it fits.
void keepOnScreen(QWidget* w) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = w->frameGeometry().size();
    const QPoint at(std::clamp(w->x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())),
                    std::clamp(w->y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height())));
    if (at != w->pos()) w->move(at);
}

}  // namespace

QMainWindow* CreateMainWindow() {
    mainWindow = new QMainWindow;
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(mainWindow, &QObject::destroyed, [] { mainWindow = nullptr; });
    mainWindow->setWindowTitle(QStringLiteral("vell"));
    mainWindow->installEventFilter(new MainWindowCloser(mainWindow));
    auto* area = new QMdiArea;
    area->setBackground(QColor(0x80, 0x80, 0x80));
    mainWindow->setCentralWidget(area);
    // The status bar from the start: the area above it keeps its size when the first message comes.
    mainWindow->statusBar();
    // Room on the right of the main window for the tool windows, where the screen allows.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    mainWindow->resize(std::clamp(screen.width() - kToolColumn, 640, 1000), std::min(screen.height(), 740));
    mainWindow->move(screen.topLeft());
    if (WindowPlaces::Restore(WindowPlaces::kMainWindow, *mainWindow)) keepOnScreen(mainWindow);
    mainWindow->show();
    return mainWindow;
}

QMainWindow* MainWindow() { return mainWindow; }

QWidget* OpenDocumentWindow(QWidget* content, const QString& title) {
    if (QMdiArea* area = documentArea()) {
        const QSize wanted = content->size();  // what the content asked for before it was placed
        const int cascade = 24 * static_cast<int>(area->subWindowList().size());
        QMdiSubWindow* sub = area->addSubWindow(content);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(title);
        sub->move(cascade, cascade);
        sub->show();
        sub->resize(sub->size() - content->size() + wanted.expandedTo(content->minimumSize()));
        return sub;
    }
    content->setAttribute(Qt::WA_DeleteOnClose);
    content->setWindowTitle(title);
    content->show();
    return content;
}

QWidget* OpenToolWindow(QWidget* content, const QString& title) {
    content->setParent(mainWindow, Qt::Tool);
    content->setAttribute(Qt::WA_DeleteOnClose);
    content->setWindowTitle(Language::Translated("Windows", title));
    content->setProperty(kGivenTitle, title);
    content->installEventFilter(new PlaceKeeper(content, title));
    if (WindowPlaces::Restore(title, *content)) {
        // where the user left it
    } else if (placer && placer(content, title)) {
        // placed by the program
    } else if (mainWindow != nullptr) {
        // Stack tool windows down the right of the main window, beside it where there is room.
        int top = mainWindow->geometry().top() + 60;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != content && w->isVisible() && (w->windowFlags() & Qt::Tool) == Qt::Tool)
                top = std::max(top, w->frameGeometry().bottom() + 10);
        const int screenRight = QGuiApplication::primaryScreen()->availableGeometry().right();
        const int beside = mainWindow->frameGeometry().right() + 10;
        content->move(beside + content->width() + 10 <= screenRight ? beside : screenRight - content->width() - 10, top);
    }
    keepOnScreen(content);
    content->show();
    return content;
}

void OpenKeptToolWindow(QWidget* content, const QString& title, bool first) {
    if (first) {
        OpenToolWindow(content, title);
        content->setAttribute(Qt::WA_DeleteOnClose, false);
        return;
    }
    content->show();
    Raise(content);
}

QWidget* FindWindow(const QString& title) {
    if (QMdiArea* area = documentArea())
        for (QMdiSubWindow* sub : area->subWindowList())
            if (withoutMark(sub->windowTitle()) == title) return sub;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && givenTitle(w) == title) return w;
    return nullptr;
}

void Raise(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) {
        sub->mdiArea()->setActiveSubWindow(sub);
        return;
    }
    window->raise();
    window->activateWindow();
}

QString NextUntitled() { return Language::Translated("Windows", QStringLiteral("Untitled %1")).arg(++untitled); }

void SetDocumentTitle(QWidget* content, const QString& title, bool modified) {
    QWidget* window = content;
    while (window->parentWidget() != nullptr && !window->isWindow() && !qobject_cast<QMdiSubWindow*>(window))
        window = window->parentWidget();
    window->setWindowTitle(title);
    window->setWindowModified(modified);
    documentModified = modified;
    if (mainWindow != nullptr) {
        mainWindow->setWindowTitle(title + QStringLiteral(" \u2014 vell"));
        mainWindow->setWindowModified(modified);
    }
}

void ShowStatus(const QString& text, int milliseconds) {
    if (mainWindow != nullptr) mainWindow->statusBar()->showMessage(text, milliseconds);
}

void SetCloseGuard(std::function<bool()> mayClose) { closeGuard = std::move(mayClose); }

void SetPlacer(std::function<bool(QWidget*, const QString&)> place) { placer = std::move(place); }

void Quit() {
    if (!mayClose()) return;
    quitting = true;
    QApplication::closeAllWindows();
    QApplication::quit();
}

}  // namespace Host
