#pragma once
// What the dialog toolkit offers the program: refreshing the controls bound to a record,
// the beep for text that does not convert, and the notifier operation codes.

#include <cstddef>
#include <cstdint>

namespace Dialog {

constexpr std::int32_t pressed = 1, released = 2, changed = 3, included = 5, excluded = 6, set = 7;

// Sounds the system beep; counted, so tests can observe it.
void Beep();
std::int32_t BeepCount();

// Refreshes every open control bound to a variable that lies inside [begin, begin + size).
void UpdateRange(const void* begin, std::size_t size);
// Refreshes every open control bound to a variable that lies inside the record r.
template <class T>
void Update(const T& r) {
    UpdateRange(&r, sizeof(T));
}

// A control bound to one variable; open controls register themselves.
class BoundControl {
public:
    BoundControl();
    virtual ~BoundControl();
    BoundControl(const BoundControl&) = delete;
    BoundControl& operator=(const BoundControl&) = delete;

    virtual const void* BoundAddress() const = 0;
    virtual void Refresh() = 0;
};

}  // namespace Dialog
