/*
 * Turns a text of NAME=VALUE items into pairs in the order written, and such pairs back into text;
 * the first bad item ends the reading, and its fault goes into `mistake` in place of any values.
 */
#include "data/formula/ParameterList.h"

#include <charconv>
#include <initializer_list>

#include "data/text/NumberText.h"
#include "data/text/TextTable.h"

namespace ParameterList {

std::optional<Values> Read(std::string_view text, std::string& mistake) {
    Values values;
    std::size_t from = 0;
    // After "A=1;" `from` is 4, the text's size, and one last empty item is read; after an item
    // that ends the text it is size + 1, which substr would throw on.
    while (from <= text.size()) {
        std::size_t end = text.find_first_of(",;", from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view item = TextTable::Trim(text.substr(from, end - from));
        from = end + 1;
        // Empty items are passed over: "A=1,,B=2" gives two values, and an empty text gives an
        // empty list, not a mistake.
        if (item.empty()) {
            if (end == text.size()) break;
            continue;
        }
        const std::size_t equals = item.find('=');
        // The mistake's words, joined from their pieces.
        auto fail = [&](std::initializer_list<std::string_view> pieces) {
            mistake.clear();
            for (const std::string_view piece : pieces) mistake.append(piece);
            return std::nullopt;
        };
        if (equals == std::string_view::npos) return fail({"'", item, "' is not NAME=VALUE"});
        const std::string name(TextTable::Trim(item.substr(0, equals)));
        const std::string_view number = TextTable::Trim(item.substr(equals + 1));
        double value = 0;
        if (name.empty()) return fail({"'", item, "' names no parameter before '='"});
        if (NumberText::Read(number, false, value) != NumberText::Parse::ok) return fail({"'", name, "' has no number after '=': '", number, "'"});
        // Names are compared exactly, case included, and a repeat fails even with an equal value.
        for (const auto& [known, _] : values)
            if (known == name) return fail({"'", name, "' is given twice"});
        values.emplace_back(name, value);
    }
    return values;
}

std::string Write(const Values& values) {
    std::string out;
    for (const auto& [name, value] : values) {
        // `out` is empty only before the first pair, as each pair adds at least its '='.
        if (!out.empty()) out.append("; ");
        out.append(name).append("=");
        NumberText::AppendShortest(out, value);
    }
    return out;
}

}  // namespace ParameterList
