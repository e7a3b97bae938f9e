#pragma once
// Answers the next message boxes the program shows, as a user clicking one of their buttons.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <deque>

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
    if (timer != nullptr) return;
    timer = new QTimer(qApp);
    idle.start();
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
