// Any bytes, as a device would write them in pieces of any size: reading ends without a fault,
// every point is a reading of the columns chosen, the same pieces read at once give the same
// points, and another choice of columns takes as many rows again.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "data/points/SameBits.h"
#include "data/text/LiveLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte sizes the pieces; the rest is what the device wrote.
    const std::size_t piece = 1 + data[0] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    LiveLines::Reader inPieces, whole;
    std::vector<double> x, y, wx, wy;
    for (std::size_t at = 0; at < text.size(); at += piece) inPieces.Feed(text.substr(at, piece), 0.5, x, y);
    whole.Feed(text, 0.5, wx, wy);
    if (x.size() != y.size() || !VellData::SameBits(x, wx) || !VellData::SameBits(y, wy)) std::abort();
    if (inPieces.Skipped() > inPieces.Lines() || x.size() > inPieces.Lines()) std::abort();
    if (inPieces.Decided()) {
        const std::size_t rows = x.size();
        inPieces.Choose(LiveLines::kTime, inPieces.Columns() - 1, x, y);
        if (x.size() != rows || y.size() != rows) std::abort();
    }
    return 0;
}
