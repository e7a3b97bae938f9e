/*
 * Makes the items that tie a name to a variable or a procedure, and keeps them in a map by name.
 * Each maker sets the kind and the fields that go with it and leaves the others at their defaults,
 * so kind must be looked at before one of the functions is called.
 */
#include "framework/Meta.h"

namespace Meta {

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Real: return "a real variable";
        case Kind::Int: return "an integer variable";
        case Kind::Bool: return "a Boolean variable";
        case Kind::Text: return "a text variable";
        case Kind::Command: return "a command";
        case Kind::IntCommand: return "a command with an integer argument";
        case Kind::Notifier: return "a notifier";
    }
    return "unknown";
}

namespace {

template <class T>
Item variable(Kind kind, std::function<T*()> where, bool readOnly) {
    Item item;
    item.kind = kind;
    // The type is lost here: the pointer comes back as void*, and kind alone tells what to cast it
    // to. The place is asked for at each call, so the variable may move.
    item.address = [where = std::move(where)]() -> void* { return where(); };
    item.readOnly = readOnly;
    return item;
}

}  // namespace

Item Real(std::function<double*()> where, bool readOnly) { return variable(Kind::Real, std::move(where), readOnly); }
Item RealOrShare(std::function<double*()> where, std::function<double*()> percent) {
    // The kind stays Real; only a filled percent shows that a share is accepted.
    Item item = Real(std::move(where));
    item.percent = std::move(percent);
    return item;
}
Item Int(std::function<std::int32_t*()> where, bool readOnly) { return variable(Kind::Int, std::move(where), readOnly); }
Item Bool(std::function<bool*()> where) { return variable(Kind::Bool, std::move(where), false); }
Item Text(std::function<std::string*()> where, int longest) {
    Item item = variable(Kind::Text, std::move(where), false);
    item.longest = longest;
    return item;
}

Item Command(std::function<void()> command) {
    Item item;
    item.kind = Kind::Command;
    item.command = std::move(command);
    return item;
}

Item IntCommand(std::function<void(std::int32_t)> command) {
    Item item;
    item.kind = Kind::IntCommand;
    item.intCommand = std::move(command);
    return item;
}

Item Notifier(std::function<void(std::int32_t, std::int32_t, std::int32_t)> notifier) {
    Item item;
    item.kind = Kind::Notifier;
    item.notifier = std::move(notifier);
    return item;
}

// A name added again replaces the earlier item.
void Registry::Add(std::string name, Item item) { items_[std::move(name)] = std::move(item); }

const Item* Registry::Find(std::string_view name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : &it->second;
}

// Made at the first call, so static initialisers elsewhere can already add names.
Registry& Global() {
    static Registry registry;
    return registry;
}

}  // namespace Meta
