/*
 * Links views with their windows. Repaint requests go out through ViewWindow; input and painting
 * come in through HandleInput and ViewPainting::Paint, which pass them to the registered handler
 * or to Restore. Both catch standard exceptions and report them through Trap. The deposited view
 * and the handlers, keyed by view address, are shared by the whole program.
 */
#include "framework/Views.h"

#include <exception>
#include <map>
#include <utility>

#include "framework/Trap.h"
#include "framework/ViewWindow.h"

namespace Views {

bool IsPrinterFrame(const Frame& f) { return f.PaintsToPrinter(); }

namespace {
std::shared_ptr<View> deposited;
std::map<const View*, std::function<Reply(const Input&)>> inputHandlers;
}  // namespace

void Deposit(std::shared_ptr<View> v) { deposited = std::move(v); }

std::shared_ptr<View> TakeDeposited() { return std::exchange(deposited, nullptr); }

void View::CopyFromSimpleView(const View&) {}

void View::HandlePropMsg(Properties::Message&) {}

void Update(View& v, bool) { ViewWindow::RepaintAll(v); }

void RevalidateView(View& v) {
    ViewPainting::Clear(v);
    ViewWindow::RepaintAll(v);
}

void OnInput(const View& v, std::function<Reply(const Input&)> handler) { inputHandlers[&v] = std::move(handler); }

Reply HandleInput(const View& v, const Input& input) {
    const auto handler = inputHandlers.find(&v);
    if (handler == inputHandlers.end()) return {};
    // A fault of the handler is reported, never let through the event loop.
    try {
        return handler->second(input);
    } catch (const std::exception& e) {
        Trap::Report(e.what());
    }
    return {};
}

std::shared_ptr<View> CopyOf(const View& v) {
    auto copy = v.NewEmpty();
    copy->CopyFromSimpleView(v);
    return copy;
}

Size SizeOf(View& v) {
    // A view that does not answer the message leaves the preference's initial values as its size.
    Properties::SizePref pref;
    v.HandlePropMsg(pref);
    return {pref.w, pref.h};
}

void ViewPainting::Paint(View& v, Frame& f) {
    if (v.paintFailed_) return;
    const Size size = SizeOf(v);
    try {
        v.Restore(f, 0, 0, size.w, size.h);
    } catch (const std::exception& e) {
        // Later paints now return at once, so a view that keeps failing opens one box, not one per
        // repaint.
        v.paintFailed_ = true;
        Trap::Report(std::string("A view could not be painted: ") + e.what());
    }
}

}  // namespace Views
