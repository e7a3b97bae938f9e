#pragma once
// Answers the next message boxes the program shows, as a user clicking one of their buttons.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <memory>

namespace answers {

struct Answer {
    QString button;
    QString* seen;
};

inline std::deque<Answer>& queue() {
    static std::deque<Answer> q;
    return q;
}

// Answers the box on the screen with the first answer in the queue; gives up on the queue when
// no box comes within two seconds, so that an answer never waits into another test.
inline void poll() {
    static QTimer* timer = nullptr;
    static QElapsedTimer idle;
    // A new answer waits its two seconds from now, also while answers before it are polled.
    idle.start();
    if (timer != nullptr) return;
    timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            if (idle.elapsed() > 2000) queue().clear();
            if (queue().empty()) {
                timer->deleteLater();
                timer = nullptr;
            }
            return;
        }
        if (queue().empty()) return;
        const Answer a = queue().front();
        queue().pop_front();
        idle.restart();
        if (a.seen != nullptr) *a.seen = box->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text().remove(QLatin1Char('&')) == a.button) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        box->reject();
    });
    timer->start(20);
}

}  // namespace answers

// Clicks the button whose text (without "&") is `button` in the next message box; answers given
// one after another go to the boxes in turn. `seen` receives the box's text.
inline void answerNextBox(const QString& button, QString* seen = nullptr) {
    answers::queue().push_back({button, seen});
    answers::poll();
}

// Acts on the next modal dialog of the class or object name `kind` ("QFileDialog",
// "ImportPreview") once it shows, as a user would; gives up after `milliseconds`.
inline void actOnNextDialog(const char* kind, std::function<void(QWidget*)> act, int milliseconds = 10000) {
    auto* timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("dialogWaiter"));
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* w = QApplication::activeModalWidget();
        const bool found = w != nullptr && w->isVisible() && (w->inherits(kind) || w->objectName() == QLatin1String(kind));
        if (!found && waited->elapsed() < milliseconds) return;
        timer->stop();
        timer->deleteLater();
        if (found) act(w);
    });
    timer->start(20);
}

// Drops the answers and dialog actions no box or dialog took, so that none reaches into the next
// test (where the text it was to record into no longer exists).
inline void forgetPendingAnswers() {
    answers::queue().clear();
    for (QTimer* waiter : qApp->findChildren<QTimer*>(QStringLiteral("dialogWaiter"), Qt::FindDirectChildrenOnly)) {
        waiter->stop();
        waiter->deleteLater();
    }
}
