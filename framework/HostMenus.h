#pragma once
// The host's menu bar, built from a menu document:
//
//   MENU "File"
//       "Exit"	""	"HostMenus.Exit"	""
//   END
//
// Each item is four double-quoted strings separated by tabs: label, keyboard shortcut,
// command and guard. A guard, when given, names a check the program adds (AddCheck): the item
// then bears a tick whenever the check holds as the menu opens. A command is one of the host's known commands, with its arguments as
// single-quoted strings: "StdCmds.OpenAuxDialog ( 'vell/Rsrc/vell.odc','Points' )". Commands
// are looked up in a fixed table (the host's own and those the program adds before the menus
// are built) and their arguments passed as data, never evaluated. A shortcut is a key sequence
// ("Ctrl+Y") or the name of the platform's standard one ("Save", "SaveAs", "Undo", ...); several
// are separated by " | ". An "&" in a label marks the letter that opens the menu or item.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QMenuBar;

namespace HostMenus {

enum class Command { Exit, OpenAuxDialog, OpenDoc, Program };

struct Item {
    std::string label;
    std::string shortcut;
    Command command = Command::Exit;
    std::string program;  // the name of a program command
    std::vector<std::string> arguments;
    std::string check;    // the name of the check whose tick the item bears; empty for none
};

// Adds a command without arguments that menu documents may name ("VellFiles.Save").
void AddCommand(std::string name, std::function<void()> run);
// Adds a check that menu documents may name as a guard ("Fit.IsLine"): whether the item is ticked.
void AddCheck(std::string name, std::function<bool()> holds);

struct Menu {
    std::string title;
    std::vector<Item> items;
};

// A line of the document that could not be used, and why; that line's item is left out.
struct Problem {
    int line = 0;
    std::string why;
};

struct Document {
    std::vector<Menu> menus;
    std::vector<Problem> problems;
};

Document Parse(std::string_view text);

// Builds the menus of the document at `path` into bar, reporting every problem.
void Build(QMenuBar& bar, std::string_view path);

// Quits the application.
void Exit();

}  // namespace HostMenus
