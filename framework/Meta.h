#pragma once
// Names by which forms and menus reach the program: qualified names such as
// "VellMain.out.x" or "VellMain.Goto", each bound to a variable or a procedure.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Meta {

enum class Kind { Real, Int, Bool, Text, Command, IntCommand, Notifier };

std::string_view KindName(Kind kind);

struct Item {
    Kind kind = Kind::Command;
    // For variables: where the variable lives now (nullptr while it does not exist).
    std::function<void*()> address;
    bool readOnly = false;
    int longest = 0;  // texts: at most this many characters; 0 for no bound
    // For a real that may also be typed as a share of what it is the error of ("2 %"): where the
    // share lives, in percent, 0 for none; the real is 0 while a share is given.
    std::function<double*()> percent;
    std::function<void()> command;
    std::function<void(std::int32_t)> intCommand;
    std::function<void(std::int32_t op, std::int32_t from, std::int32_t to)> notifier;
};

Item Real(std::function<double*()> where, bool readOnly = false);
// A real typed either as a number or as a share in percent ("2 %"), kept in `percent`.
Item RealOrShare(std::function<double*()> where, std::function<double*()> percent);
Item Int(std::function<std::int32_t*()> where, bool readOnly = false);
Item Bool(std::function<bool*()> where);
// A UTF-8 text (std::string) of at most `longest` characters (0: no bound).
Item Text(std::function<std::string*()> where, int longest = 0);
Item Command(std::function<void()> command);
Item IntCommand(std::function<void(std::int32_t)> command);
Item Notifier(std::function<void(std::int32_t, std::int32_t, std::int32_t)> notifier);

class Registry {
public:
    void Add(std::string name, Item item);
    // nullptr for an unknown name.
    const Item* Find(std::string_view name) const;

private:
    std::map<std::string, Item, std::less<>> items_;
};

// The names the host's forms and menus resolve against.
Registry& Global();

}  // namespace Meta
