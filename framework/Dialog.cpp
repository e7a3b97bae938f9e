#include "framework/Dialog.h"

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Dialog {

namespace {

std::int32_t beeps = 0;
const void* changing = nullptr;
std::vector<std::function<void(const void*)>> typedListeners;

std::vector<BoundControl*>& openControls() {
    static std::vector<BoundControl*> controls;
    return controls;
}

}  // namespace

void Beep() {
    ++beeps;
    QApplication::beep();
}

std::int32_t BeepCount() { return beeps; }

void Notify(const void* variable, const Notifier& notify, std::int32_t from, std::int32_t to) {
    if (!notify) return;
    // A notifier may set off another control's: each names its own variable while it runs.
    const void* const outer = std::exchange(changing, variable);
    notify(changed, from, to);
    changing = outer;
}

const void* Changing() { return changing; }

void OnTyped(std::function<void(const void* variable)> listener) { typedListeners.push_back(std::move(listener)); }

void Typed(const void* variable) {
    // A listener may refresh the controls, this one among them: work on a copy.
    const auto listeners = typedListeners;
    for (const auto& listener : listeners) listener(variable);
}

void UpdateRange(const void* begin, std::size_t size) {
    const auto first = reinterpret_cast<std::uintptr_t>(begin);
    // Refreshing may run notifiers that open or close forms; work on a copy.
    const std::vector<BoundControl*> controls = openControls();
    for (BoundControl* c : controls) {
        const auto at = reinterpret_cast<std::uintptr_t>(c->BoundAddress());
        const auto& live = openControls();
        if (at >= first && at < first + size && std::find(live.begin(), live.end(), c) != live.end()) c->Refresh();
    }
}

BoundControl::BoundControl() { openControls().push_back(this); }

BoundControl::~BoundControl() {
    auto& controls = openControls();
    controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
}

}  // namespace Dialog
