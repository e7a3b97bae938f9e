// Any text: sniffing ends without a fault, whatever columns are then chosen the reader ends
// without one too, and every table it accepts writes and reads back to the same points, bit for
// bit.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/text/TableReader.h"
#include "data/text/TableSniffer.h"
#include "data/points/SameBits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TextEncoding::Decoded decoded(std::string_view(reinterpret_cast<const char*>(data), size));
    const TextTable::Format format = TableSniffer::Sniff(decoded);
    if (format.Found() && (format.columns.empty() || format.core == 0)) std::abort();
    const auto columns = static_cast<std::int32_t>(format.columns.size());
    for (std::int32_t x = TextTable::kRowNumber; x <= std::min(columns, 3); ++x) {
        for (std::int32_t y = 1; y <= std::min(columns + 1, 3); ++y) {
            TableReader::Options options;
            options.skipBadLines = (x + y) % 2 == 0;
            options.countColumns = true;
            const PointsText::Result r = TableReader::Read(decoded, format, {x, y}, "fuzz", options);
            if (r.sheet.x.size() != r.sheet.y.size()) std::abort();
            if (!r.ok() && (r.errors.empty() || (!options.skipBadLines && !r.sheet.x.empty()))) std::abort();
            if (r.sheet.x.empty()) continue;
            const PointsText::Result again = PointsText::Read(PointsText::Write(r.sheet), "again");
            if (!again.ok() || !VellData::SameBits(r.sheet.x, again.sheet.x) || !VellData::SameBits(r.sheet.y, again.sheet.y)) std::abort();
        }
    }
    return 0;
}
