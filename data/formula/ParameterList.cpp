#include "data/formula/ParameterList.h"

#include <charconv>

#include "data/text/NumberText.h"
#include "data/text/TextTable.h"

namespace ParameterList {

std::optional<Values> Read(std::string_view text, std::string& mistake) {
    Values values;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t end = text.find_first_of(",;", from);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view item = TextTable::Trim(text.substr(from, end - from));
        from = end + 1;
        if (item.empty()) {
            if (end == text.size()) break;
            continue;
        }
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            mistake = "'" + std::string(item) + "' is not NAME=VALUE";
            return std::nullopt;
        }
        const std::string name(TextTable::Trim(item.substr(0, equals)));
        const std::string_view number = TextTable::Trim(item.substr(equals + 1));
        double value = 0;
        if (name.empty()) {
            mistake = "'" + std::string(item) + "' names no parameter before '='";
            return std::nullopt;
        }
        if (NumberText::Read(number, false, value) != NumberText::Parse::ok) {
            mistake = "'" + name + "' has no number after '=': '" + std::string(number) + "'";
            return std::nullopt;
        }
        for (const auto& [known, _] : values)
            if (known == name) {
                mistake = "'" + name + "' is given twice";
                return std::nullopt;
            }
        values.emplace_back(name, value);
    }
    return values;
}

std::string Write(const Values& values) {
    std::string out;
    for (const auto& [name, value] : values) {
        char number[32];
        out += (out.empty() ? "" : "; ") + name + "=" + std::string(number, std::to_chars(number, number + sizeof number, value).ptr);
    }
    return out;
}

}  // namespace ParameterList
