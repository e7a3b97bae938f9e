#pragma once
// What the dialog toolkit offers the program: refreshing the controls bound to a record,
// the beep for text that does not convert, and the notifier operation code.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Dialog {

// What a notifier is told happened: the control's value changed.
constexpr std::int32_t changed = 3;

// Sounds the system beep; counted, so tests can observe it.
void Beep();
std::int32_t BeepCount();

// A control's notifier, told what happened, with the value before and after where it is an integer.
using Notifier = std::function<void(std::int32_t op, std::int32_t from, std::int32_t to)>;
// Tells `notify` that the variable bound to a control changed, as the control does: while it
// runs, Changing() names that variable.
void Notify(const void* variable, const Notifier& notify, std::int32_t from = 0, std::int32_t to = 0);
// The variable whose change the running notifier is told of; null outside a notifier, or for a
// notifier called by hand.
const void* Changing();

// Called whenever the user types into a field a text that converts, with the address of the
// variable the field is bound to, after its notifier, whether or not the value changed: the
// program may take typing "0" over a 0 as an answer.
void OnTyped(std::function<void(const void* variable)> listener);
void Typed(const void* variable);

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
