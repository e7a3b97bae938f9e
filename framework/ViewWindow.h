#pragma once
// The widget that shows a view in a document window at its true size on the screen, or smaller
// where the window has less room: the picture then shrinks as a whole, its proportions kept, and
// the mouse is read through the same scale.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "framework/Views.h"

class ViewWindow : public QWidget {
    Q_OBJECT
public:
    explicit ViewWindow(std::shared_ptr<Views::View> view, QWidget* parent = nullptr);
    ~ViewWindow() override;

    Views::View& view() const { return *view_; }

    // Schedules a repaint of every window that shows v.
    static void RepaintAll(const Views::View& v);
    // The first window that shows v, or nullptr.
    static ViewWindow* Showing(const Views::View& v);

    // The view's own size on this screen, in pixels, and how much smaller it shows (1 at its
    // true size).
    QSize sizeHint() const override { return natural_; }
    double Scale() const;

signals:
    // The view's own size changed (a wider figure, another look): its window may want more room.
    void NaturalSizeChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The standard Copy key puts a picture of the view on the clipboard; other keys, the mouse
    // and the wheel go to the view's handler of input (Views::OnInput).
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void CopyToClipboard();
    // Hands the input to the view's handler and shows its reply; whether it was taken.
    bool Hand(Views::Input input, QPointF at);
    bool HandKey(QKeyEvent* event, bool released);
    // Sizes the window to the view, whose size may have changed, within the room its document
    // window has.
    void FitToView();
    void FitFrame();
    // How much smaller than the view it shows in `room`: 1 where the view fits.
    double ScaleIn(const QSize& room) const;

    std::shared_ptr<Views::View> view_;
    QSize natural_;
    QPointer<QWidget> watchedRoom_;  // what the document window stands in, watched for its size
    QString shownTip_;  // in the status bar
};
