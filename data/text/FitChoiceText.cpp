/*
 * Turns the choice of points and the x range of a fit into text and back. Lists parse into runs of
 * positions counted from 1, which Flags maps onto one block of points as indices from 0, and
 * WritePositions goes from flags straight to text. Reading is all or nothing: one bad item or end
 * refuses the whole text.
 */
#include "data/text/FitChoiceText.h"

#include <algorithm>
#include <charconv>

#include "data/text/NumberText.h"
#include "data/text/TextTable.h"

namespace FitChoiceText {

namespace {

std::optional<std::int32_t> position(std::string_view text) {
    text = TextTable::Trim(text);
    std::int32_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use and reports overflow as an error, so
    // "7x", "0" and a number past 32 bits are all refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || v < 1) return std::nullopt;
    return v;
}

}  // namespace

std::optional<std::vector<Run>> ReadPositions(std::string_view text) {
    std::vector<Run> runs;
    for (std::size_t begin = 0;;) {
        const std::size_t comma = text.find(',', begin);
        const std::string_view item = text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin);
        const std::size_t dash = item.find('-');
        // Without a dash the count is npos, so the whole item is the number. An empty item, as
        // after the comma in "3,", fails here.
        const auto first = position(item.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : position(item.substr(dash + 1));
        if (!first || !last || *last < *first) return std::nullopt;
        runs.push_back({*first, *last});
        if (comma == std::string_view::npos) return runs;
        begin = comma + 1;
    }
}

std::string WritePositions(const std::vector<bool>& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size();) {
        if (in[i]) {
            ++i;
            continue;
        }
        // With only indices 2, 6, 7 and 8 false, this gives "3" and then "7-9".
        std::size_t last = i;
        while (last + 1 < in.size() && !in[last + 1]) ++last;
        if (!out.empty()) out += ',';
        out += std::to_string(i + 1);
        if (last > i) out += '-' + std::to_string(last + 1);
        i = last + 1;
    }
    return out;
}

std::int32_t Highest(const std::vector<Run>& runs) {
    std::int32_t highest = 0;
    for (const Run& r : runs) highest = std::max(highest, r.last);
    return highest;
}

std::vector<bool> Flags(const std::vector<Run>& runs, std::size_t before, std::size_t count) {
    std::vector<bool> in;
    for (const Run& r : runs) {
        // Indices of the points from before + 1 on.
        const std::size_t first = std::max<std::size_t>(static_cast<std::size_t>(r.first), before + 1) - before - 1;
        // With before = 10 and count = 5, the run 8-12 gives first = 0 and end = 12, clearing
        // indices 0 and 1.
        const std::size_t end = std::min<std::size_t>(static_cast<std::size_t>(r.last), before + count);
        // The test against before comes first, as the unsigned subtraction would wrap for a run
        // that ends earlier.
        if (end <= before || first >= end - before) continue;
        if (in.empty()) in.assign(count, true);
        std::fill(in.begin() + static_cast<std::ptrdiff_t>(first), in.begin() + static_cast<std::ptrdiff_t>(end - before), false);
    }
    return in;
}

std::optional<VellData::FitRange> ReadRange(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    VellData::FitRange range;
    auto end = [](std::string_view part, double& into) {
        part = TextTable::Trim(part);
        // An empty end leaves the range's default in place.
        return part.empty() || NumberText::Read(part, true, into) == NumberText::Parse::ok;
    };
    if (!end(text.substr(0, colon), range.from) || !end(text.substr(colon + 1), range.to) || range.from > range.to) return std::nullopt;
    return range;
}

std::string WriteRange(const VellData::FitRange& range) {
    if (range.Whole()) return {};
    std::string out;
    if (range.from != -VellData::FitRange::kOpen) NumberText::AppendShortest(out, range.from);
    out += ':';
    if (range.to != VellData::FitRange::kOpen) NumberText::AppendShortest(out, range.to);
    return out;
}

}  // namespace FitChoiceText
