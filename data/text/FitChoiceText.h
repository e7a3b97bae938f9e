#pragma once
// Which points a fit takes, as text: the points left out as a list of their positions
// ("3,7-9", from 1, as "# out = " in a points file and --exclude on the command line), and the
// x range as its two ends ("1.5:10", either end empty for an open one, as "# range = " and
// --range). A points file writes them only when some point is out, so a file of a fit of
// every point is the same as before they existed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/points/FitRange.h"

namespace FitChoiceText {

// A run of positions, first to last, both in.
struct Run {
    std::int32_t first = 0, last = 0;
    bool operator==(const Run&) const = default;
};

// The runs of a list: numbers from 1 and runs "a-b" (a <= b) parted by commas, blanks allowed
// around them; none for a malformed list, an empty one among them.
std::optional<std::vector<Run>> ReadPositions(std::string_view text);
// The positions of the points whose flag is false, from 1, as the shortest list of runs;
// empty when every point is in.
std::string WritePositions(const std::vector<bool>& in);
// The highest position of the runs, 0 for none.
std::int32_t Highest(const std::vector<Run>& runs);
// Flags of the `count` points after the first `before`, false at each position of the runs;
// empty when none is false, as the columns keep it.
std::vector<bool> Flags(const std::vector<Run>& runs, std::size_t before, std::size_t count);

// The range "from:to", each end a number by the readers' grammar or empty; none when malformed
// or backwards.
std::optional<VellData::FitRange> ReadRange(std::string_view text);
// "from:to" with the shortest numbers that read back, an open end empty; empty for the whole range.
std::string WriteRange(const VellData::FitRange& range);

}  // namespace FitChoiceText
