#include "data/text/ErrorNames.h"

#include <algorithm>
#include <iterator>

#include "data/text/AsciiText.h"

namespace ErrorNames {

namespace {

constexpr std::string_view kBlanks = " \t\r";
// Between a word and the name it goes with: "err_I", "sigma-y", "U err".
constexpr std::string_view kJoiners = " _-.:";

std::string_view trim(std::string_view s, std::string_view what) {
    const std::size_t first = s.find_first_not_of(what);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(what) - first + 1);
}

// Lower case, capital delta as the small one: "ΔU" and "δu" are written alike.
std::string lowered(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\xCE' && i + 1 < s.size() && s[i + 1] == '\x94') {
            out += "\xCE\xB4";
            ++i;
        } else {
            out += LowerAscii(s[i]);
        }
    }
    return out;
}

// The words that say "error", longest first so that "error" is not read as "err" and "or".
constexpr std::string_view kWords[] = {"uncertainty", "погрешность", "stddev", "sigma", "stdev", "error", "err",
                                                            "unc",         "std",         "+/-",    "sd",    "+-",    "σ",     "δ",
                                                            "±"};

bool isWord(std::string_view word) { return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords); }

}  // namespace

std::string Key(std::string_view name) {
    const std::string lower = lowered(trim(name, kBlanks));
    return std::string(trim(std::string_view(lower).substr(0, lower.find_first_of("([,/")), kBlanks));
}

std::optional<std::string> Whose(std::string_view name, const std::vector<std::string>& keys) {
    auto named = [&](std::string_view rest) { return rest == "x" || rest == "y" || std::find(keys.begin(), keys.end(), rest) != keys.end(); };
    const std::string whole = lowered(trim(name, kBlanks));
    // "u(I)", "σ(U)": the error of what the brackets hold.
    if (const std::size_t open = whole.find('('); open != std::string::npos && whole.back() == ')') {
        const std::string_view word = trim(std::string_view(whole).substr(0, open), kBlanks);
        const std::string inner = Key(std::string_view(whole).substr(open + 1, whole.size() - open - 2));
        if ((word == "u" || isWord(word)) && named(inner)) return inner;
    }
    const std::string key = Key(name);
    const std::string_view k = key;
    if (isWord(k) || k == "errors") return std::string();
    for (const std::string_view word : kWords) {
        if (k.size() > word.size() && k.starts_with(word)) {
            if (const std::string_view rest = trim(k.substr(word.size()), kJoiners); named(rest)) return std::string(rest);
        }
        if (k.size() > word.size() && k.ends_with(word)) {
            if (const std::string_view rest = trim(k.substr(0, k.size() - word.size()), kJoiners); named(rest)) return std::string(rest);
        }
    }
    // "dU", "sU", "d_t": a letter before a name of the table.
    if (k.size() > 1 && (k.front() == 'd' || k.front() == 's')) {
        if (const std::string_view rest = trim(k.substr(1), "_"); !rest.empty() && named(rest)) return std::string(rest);
    }
    return std::nullopt;
}

}  // namespace ErrorNames
