#pragma once
// Views: objects that paint themselves into frames and answer questions about themselves.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/Ports.h"
#include "framework/Properties.h"

namespace Views {

// A frame the view paints into, on the screen, on paper or on an offscreen picture.
class Frame : public Ports::Frame {
public:
    virtual bool PaintsToPrinter() const = 0;
};

bool IsPrinterFrame(const Frame& f);

class View {
public:
    virtual ~View() = default;

    // Called on a fresh view made by NewEmpty when the framework copies `source`.
    virtual void CopyFromSimpleView(const View& source);
    virtual void HandlePropMsg(Properties::Message& msg);
    // Paints the view; l, t, r, b is the rectangle that needs repainting.
    virtual void Restore(Frame& f, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) = 0;
    // A fresh view of the same type, with every field zero, for copying.
    virtual std::shared_ptr<View> NewEmpty() const = 0;

private:
    friend class ViewPainting;
    // Set when a paint failed; painting then stops until RevalidateView.
    bool paintFailed_ = false;
};

// Passed to Update: repaint in the frames that already show the view.
constexpr bool keepFrames = false;

// Repaints every window showing v.
void Update(View& v, bool rebuildFrames);
// Clears the mark of a failed paint and repaints v.
void RevalidateView(View& v);
// Hands v to the framework; StdCmds::Open then shows it in a window.
void Deposit(std::shared_ptr<View> v);
// The view last deposited, taken out of the framework's hands (nullptr when there is none).
std::shared_ptr<View> TakeDeposited();

// What the mouse and the keyboard do in a window showing a view, at a place in the view's
// universal units.
struct Input {
    enum Kind { press, move, release, doubleClick, wheel, leave, key };
    enum Button { none, left, right, middle };
    enum Key { otherKey, escape, home, zoomIn, zoomOut, space };
    Kind kind = move;
    std::int32_t x = 0, y = 0;
    Button button = none;   // pressed or released; for a move, the one held (left before the others)
    bool shift = false, control = false;
    double steps = 0;       // of a wheel: notches, positive away from the user
    Key keyPressed = otherKey;
    bool released = false;  // of a key: let go
};
// What a handler of input asks of the window: a text for a tooltip and the status bar (empty:
// none), and whether it took the input (a key it did not take goes on).
struct Reply {
    std::string tip;
    bool taken = false;
    enum Pointer { arrow, cross, across, hand } pointer = arrow;
};
// Hands the input of every window showing v to `handler`, in place of none.
void OnInput(const View& v, std::function<Reply(const Input&)> handler);
// The reply of v's handler to the input; nothing taken when v has none.
Reply HandleInput(const View& v, const Input& input);

// The framework's copy of v: NewEmpty, then CopyFromSimpleView.
std::shared_ptr<View> CopyOf(const View& v);

struct Size {
    std::int32_t w = 0;
    std::int32_t h = 0;
};
// v's answer to a size preference.
Size SizeOf(View& v);

// Paints v into f, whole, unless an earlier paint failed; a paint that fails marks v
// and is reported. Every paint of the framework goes through here.
class ViewPainting {
public:
    static void Paint(View& v, Frame& f);
    static void Clear(View& v) { v.paintFailed_ = false; }
};

}  // namespace Views
