// Any text: the reader ends without a fault, and every text it accepts writes and reads back to
// the same points, bit for bit.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/text/PointsText.h"
#include "data/points/SameBits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PointsText::Result first = PointsText::Read(text, "fuzz");
    if (!first.ok()) {
        if (first.errors.empty() || !first.sheet.x.empty()) std::abort();
        return 0;
    }
    const PointsText::Result again = PointsText::Read(PointsText::Write(first.sheet), "again");
    if (!again.ok() || !VellData::SameBits(first.sheet.x, again.sheet.x) || !VellData::SameBits(first.sheet.y, again.sheet.y) ||
        !VellData::SameBits(first.sheet.sy, again.sheet.sy) || !VellData::SameBits(first.sheet.sx, again.sheet.sx))
        std::abort();
    if (first.sheet.s0.has_value() && std::bit_cast<std::uint64_t>(*first.sheet.s0) != std::bit_cast<std::uint64_t>(*again.sheet.s0))
        std::abort();
    return 0;
}
