/*
 * Turns the text of a menu document into Qt menus. Build reads the document, Parse takes it line
 * by line through Scanner into menus and problems, and each usable item becomes an action that
 * calls run when triggered. Program commands and checks live in two maps filled by AddCommand and
 * AddCheck. Both must be filled before Build: an item naming an unknown command or guard is
 * dropped while parsing, and later look-ups in run and the tick do not test for a missing name.
 */
#include "framework/HostMenus.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "framework/Host.h"
#include "framework/KeyboardLayouts.h"
#include "framework/Language.h"
#include "framework/Resources.h"
#include "framework/StdCmds.h"
#include "framework/Trap.h"

namespace HostMenus {

namespace {

// The argument count is a contract with run(), which indexes the arguments without a check: change
// both together.
struct Known {
    std::string_view name;
    Command command;
    std::size_t arguments;
};
constexpr Known kCommands[] = {
    {"HostMenus.Exit", Command::Exit, 0},
    {"StdCmds.OpenAuxDialog", Command::OpenAuxDialog, 2},
    {"StdCmds.OpenDoc", Command::OpenDoc, 1},
};

// A static inside a function exists from its first use, so commands can be added even during
// static initialisation. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, std::function<void()>, std::less<>>& programCommands() {
    static std::map<std::string, std::function<void()>, std::less<>> commands;
    return commands;
}

std::map<std::string, std::function<bool()>, std::less<>>& programChecks() {
    static std::map<std::string, std::function<bool()>, std::less<>> checks;
    return checks;
}

// Reads text from a small cursor over one line.
class Scanner {
public:
    // Keeps only a view, and Word() returns views into the same text, so the text must outlive
    // both.
    explicit Scanner(std::string_view s) : s_(s) {}
    // "\r" counts as a blank, so lines ending in CR LF parse like those ending in LF.
    void SkipBlanks() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
    }
    bool AtEnd() {
        SkipBlanks();
        return i_ == s_.size();
    }
    // Consumes the character only on a match, so a caller can try one and then another.
    bool Take(char c) {
        SkipBlanks();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    // A string in the given quotes; nullopt when there is none or it is not closed.
    std::optional<std::string> Quoted(char quote) {
        // There are no escapes: the text runs to the next quote of the same kind, blanks included.
        // On an unclosed string the opening quote is already consumed, so callers give the line
        // up.
        if (!Take(quote)) return std::nullopt;
        const auto end = s_.find(quote, i_);
        if (end == std::string_view::npos) return std::nullopt;
        std::string text(s_.substr(i_, end - i_));
        i_ = end + 1;
        return text;
    }
    // May be empty: an item line starts with a quote, so Parse gets an empty keyword and takes it
    // for an item.
    std::string_view Word() {
        SkipBlanks();
        const std::size_t start = i_;
        while (i_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.' || s_[i_] == '_')) ++i_;
        return s_.substr(start, i_ - start);
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

// Parses a command string into item; returns why it cannot be used, or an empty string.
std::string parseCommand(std::string_view text, Item& item) {
    Scanner scan(text);
    const std::string_view name = scan.Word();
    const auto known = std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Known& k) { return k.name == name; });
    // The host's table goes first, so a program command of the same name is never reached. Program
    // commands take no parentheses: even "()" after the name fails AtEnd and is reported as
    // unknown.
    if (known == std::end(kCommands)) {
        if (!programCommands().contains(name) || !scan.AtEnd()) return "unknown command \"" + std::string(text) + "\"";
        item.command = Command::Program;
        item.program = std::string(name);
        return {};
    }
    std::vector<std::string> arguments;
    if (scan.Take('(')) {
        // At least one argument must follow "(", so "HostMenus.Exit()" is refused and
        // "HostMenus.Exit" accepted. For "StdCmds.OpenAuxDialog ( 'a','b' )" the loop runs twice
        // and the count of 2 matches the table.
        do {
            auto argument = scan.Quoted('\'');
            if (!argument) return "arguments must be single-quoted strings in \"" + std::string(text) + "\"";
            arguments.push_back(*argument);
        } while (scan.Take(','));
        if (!scan.Take(')')) return "missing \")\" in \"" + std::string(text) + "\"";
    }
    if (!scan.AtEnd()) return "unexpected text after the command in \"" + std::string(text) + "\"";
    if (arguments.size() != known->arguments)
        return std::string(name) + " takes " + std::to_string(known->arguments) + " argument(s), not " +
               std::to_string(arguments.size());
    item.command = known->command;
    item.arguments = std::move(arguments);
    return {};
}

std::string parseItem(std::string_view line, Item& item) {
    Scanner scan(line);
    std::string fields[4];
    for (auto& field : fields) {
        auto quoted = scan.Quoted('"');
        if (!quoted) return "an item is four double-quoted strings: label, shortcut, command, guard";
        field = *quoted;
    }
    if (!scan.AtEnd()) return "unexpected text after the item";
    if (fields[0].empty()) return "an item needs a label";
    // Refusing unknown guards here is what lets Build use the result of find() directly.
    if (!fields[3].empty() && !programChecks().contains(fields[3])) return "unknown guard \"" + fields[3] + "\"";
    item.check = fields[3];
    item.label = fields[0];
    item.shortcut = fields[1];
    return parseCommand(fields[2], item);
}

// Relies on parseCommand having checked the argument count and the program command's name. The
// function is looked up at each call, so one replaced by AddCommand takes effect in menus already
// built.
void run(const Item& item) {
    switch (item.command) {
        case Command::Exit: Exit(); break;
        case Command::OpenAuxDialog: StdCmds::OpenAuxDialog(item.arguments[0], item.arguments[1]); break;
        case Command::OpenDoc: StdCmds::OpenDoc(item.arguments[0]); break;
        case Command::Program: programCommands().find(item.program)->second(); break;
    }
}

// Covers the names in the table of shortcutsOf; a name added there needs a case here too, or it
// yields an empty sequence where the platform has no key.
QKeySequence usualKey(QKeySequence::StandardKey key) {
    switch (key) {
        case QKeySequence::New: return QKeySequence(QStringLiteral("Ctrl+N"));
        case QKeySequence::Open: return QKeySequence(QStringLiteral("Ctrl+O"));
        case QKeySequence::Save: return QKeySequence(QStringLiteral("Ctrl+S"));
        case QKeySequence::SaveAs: return QKeySequence(QStringLiteral("Ctrl+Shift+S"));
        case QKeySequence::Quit: return QKeySequence(QStringLiteral("Ctrl+Q"));
        case QKeySequence::Undo: return QKeySequence(QStringLiteral("Ctrl+Z"));
        case QKeySequence::Redo: return QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
        case QKeySequence::Copy: return QKeySequence(QStringLiteral("Ctrl+C"));
        case QKeySequence::Paste: return QKeySequence(QStringLiteral("Ctrl+V"));
        case QKeySequence::Delete: return QKeySequence(Qt::Key_Delete);
        default: return {};
    }
}

// "Save | F2" gives the platform's keys for Save followed by F2. Names are matched with their
// case; any other part is read as a key sequence. Empty text gives no keys.
QList<QKeySequence> shortcutsOf(const std::string& text) {
    static const std::map<std::string, QKeySequence::StandardKey, std::less<>> standard = {
        {"New", QKeySequence::New},     {"Open", QKeySequence::Open},   {"Save", QKeySequence::Save},
        {"SaveAs", QKeySequence::SaveAs}, {"Quit", QKeySequence::Quit}, {"Undo", QKeySequence::Undo},
        {"Redo", QKeySequence::Redo},   {"Copy", QKeySequence::Copy},   {"Paste", QKeySequence::Paste},
        {"Delete", QKeySequence::Delete}};
    QList<QKeySequence> keys;
    for (const QString& part : QString::fromStdString(text).split(QStringLiteral(" | "), Qt::SkipEmptyParts)) {
        const auto it = standard.find(part.trimmed().toStdString());
        QList<QKeySequence> more = it != standard.end() ? QKeySequence::keyBindings(it->second) : QList{QKeySequence(part.trimmed())};
        // Some platforms name no key for some commands (Save As, Quit on plain X11): the usual one then.
        if (more.isEmpty() && it != standard.end()) more = {usualKey(it->second)};
        // A key named twice would make the shortcut ambiguous, and then it does nothing.
        for (const QKeySequence& key : more)
            if (!keys.contains(key)) keys += key;
    }
    return keys;
}

}  // namespace

// A bad line never stops the parse: it is noted in problems and the next line is read. Lines count
// from 1, blank ones included.
Document Parse(std::string_view text) {
    Document doc;
    std::optional<Menu> open;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        Scanner scan(line);
        if (scan.AtEnd()) continue;
        Scanner head(line);
        const std::string_view keyword = head.Word();
        if (keyword == "MENU") {
            auto title = head.Quoted('"');
            // Only a menu closed by END reaches doc.menus; the unfinished one is discarded below
            // with its items.
            if (open) doc.problems.push_back({number, "MENU inside a menu: the menu before has no END"});
            if (!title || !head.AtEnd()) {
                doc.problems.push_back({number, "MENU needs a title in double quotes"});
                open.reset();
                continue;
            }
            open = Menu{*title, {}};
        } else if (keyword == "END" && head.AtEnd()) {
            // Inside a menu, END with more text after it does not come here: it is parsed as an
            // item, reported, and the menu stays open.
            if (!open) doc.problems.push_back({number, "END without MENU"});
            else doc.menus.push_back(std::move(*open));
            // A moved-from optional still holds a value, so without the reset later lines would go
            // into a menu already handed over.
            open.reset();
        } else if (!open) {
            doc.problems.push_back({number, "text outside a menu"});
        } else {
            Item item;
            const std::string why = parseItem(line, item);
            if (why.empty()) open->items.push_back(std::move(item));
            else doc.problems.push_back({number, why});
        }
    }
    if (open) doc.problems.push_back({number, "the menu \"" + open->title + "\" has no END"});
    return doc;
}

// Needs the language chosen beforehand, as titles and labels are translated once, here. The bar is
// not cleared and each call installs another key filter, so a second call on the same bar would
// double both.
void Build(QMenuBar& bar, std::string_view path) {
    QString error;
    const QByteArray text = Resources::Read(Resources::MenuOf(path), error);
    // Null means the read failed; an empty document that is not null simply gives no menus.
    if (text.isNull()) {
        Trap::Report(error.toStdString());
        return;
    }
    const Document doc = Parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    for (const Problem& p : doc.problems)
        Trap::Report(std::string(path) + ", line " + std::to_string(p.line) + ": " + p.why);
    // May come before the menus exist, because the filter reads the bar's actions at each key
    // press.
    KeyboardLayouts::FollowMenuKeys(bar);
    for (const Menu& m : doc.menus) {
        QMenu* menu = bar.addMenu(Language::Translated("Menus", QString::fromStdString(m.title)));
        for (const Item& item : m.items) {
            QAction* action = menu->addAction(Language::Translated("Menus", QString::fromStdString(item.label)));
            action->setShortcuts(shortcutsOf(item.shortcut));
            // The keys work in every window of the program, tool windows included.
            action->setShortcutContext(Qt::ApplicationShortcut);
            // The item is captured by copy, since doc is gone once Build returns.
            QObject::connect(action, &QAction::triggered, action, [item] { run(item); });
            if (item.check.empty()) continue;
            action->setCheckable(true);
            // The tick follows the program, not the clicks: it is read again whenever the menu opens.
            const auto update = [action, check = item.check] { action->setChecked(programChecks().find(check)->second()); };
            // Calls the check during Build, so checks must be ready to answer by then.
            update();
            QObject::connect(menu, &QMenu::aboutToShow, action, update);
            // Qt flips a checkable action before it emits triggered; this sets the tick back to
            // what the check says. Connected after run, it also sees what the command changed.
            QObject::connect(action, &QAction::triggered, action, update);
        }
    }
}

// Adding a name again replaces the earlier function.
void AddCommand(std::string name, std::function<void()> run) { programCommands()[std::move(name)] = std::move(run); }

void AddCheck(std::string name, std::function<bool()> holds) { programChecks()[std::move(name)] = std::move(holds); }

void Exit() { Host::Quit(); }

}  // namespace HostMenus
