// Lines a device writes, read into points as they come: the shapes devices write, the lines
// that are no reading (banners, half lines, garbage), a header's names and another choice of
// columns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/text/LiveLines.h"

namespace {

using Values = std::vector<double>;

struct Read {
    LiveLines::Reader reader;
    Values x, y;
};

// The text fed in pieces of `piece` bytes, the n-th piece coming at n seconds.
void feed(Read& r, const std::string& text, std::size_t piece) {
    for (std::size_t at = 0, n = 0; at < text.size(); at += piece, ++n) r.reader.Feed(std::string_view(text).substr(at, piece), static_cast<double>(n), r.x, r.y);
}

TEST(LiveLines, TheShapesDevicesWrite) {
    struct Case {
        const char* name;
        std::string text;
        Values x, y;
        std::size_t skipped;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"blanks", "0.5 1.25\n1 2\n", {0.5, 1}, {1.25, 2}, 0, {}},
        {"tabs and CRLF", "0.5\t1.25\r\n1\t2\r\n", {0.5, 1}, {1.25, 2}, 0, {}},
        {"commas", "1,2\n3,4\n", {1, 3}, {2, 4}, 0, {}},
        {"semicolons with decimal commas", "0,5;1,25\n1;2\n", {0.5, 1}, {1.25, 2}, 0, {}},
        {"blanks with decimal commas", "0,5 1,25\n1,5 2\n", {0.5, 1.5}, {1.25, 2}, 0, {}},
        {"a header with units", "t/s, U/V\n0.1, 3.3\n0.2, 3.1\n", {0.1, 0.2}, {3.3, 3.1}, 0, {"t/s", "U/V"}},
        {"a reset's banner, then a header", "Booting v2.1...\nready\nt;U\n1;2\n2;3\n", {1, 2}, {2, 3}, 2, {"t", "U"}},
        {"messages between readings", "1 2\nsensor timeout\n2 3\n\n3 4 5\n4 5\n", {1, 2, 4}, {2, 3, 5}, 2, {}},
        {"a line with a field that does not read", "1 2\n2 x\n3 4\n", {1, 3}, {2, 4}, 1, {}},
    };
    for (const Case& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, c.text.size()}) {
            Read r;
            feed(r, c.text, piece);
            // The last line is taken once a line after it says it was whole, or straight away:
            // every case's lines here are whole.
            EXPECT_EQ(r.x, c.x) << c.name << ", pieces of " << piece;
            EXPECT_EQ(r.y, c.y) << c.name << ", pieces of " << piece;
            EXPECT_EQ(r.reader.Skipped(), c.skipped) << c.name;
            EXPECT_EQ(r.reader.Names(), c.names) << c.name;
            EXPECT_FALSE(r.reader.Garbled()) << c.name;
        }
    }
}

// A value alone and the plotter's labelled values are against the time the line came; the
// labels name the columns, parted by blanks, tabs or commas as the plotter takes them, and a
// line with other labels is no reading.
TEST(LiveLines, ValuesAloneAreAgainstTheirTime) {
    Read alone;
    alone.reader.Feed("512\n", 0.25, alone.x, alone.y);
    alone.reader.Feed("513\n600\n", 0.5, alone.x, alone.y);
    EXPECT_EQ(alone.reader.X(), LiveLines::kTime);
    EXPECT_EQ(alone.x, (Values{0.25, 0.5, 0.5}));
    EXPECT_EQ(alone.y, (Values{512, 513, 600}));

    Read plotter;
    plotter.reader.Feed("U:1.25 I:0.3\nU:1.5,I:0.35\nU:1.75 I:0.4\nT:20 I:0.4\n", 2, plotter.x, plotter.y);
    EXPECT_EQ(plotter.reader.Names(), (std::vector<std::string>{"U", "I"}));
    EXPECT_EQ(plotter.x, (Values{2, 2, 2}));
    EXPECT_EQ(plotter.y, (Values{1.25, 1.5, 1.75}));
    EXPECT_EQ(plotter.reader.Skipped(), 1u);
    // I against U, every row taken again.
    plotter.reader.Choose(0, 1, plotter.x, plotter.y);
    EXPECT_EQ(plotter.x, (Values{1.25, 1.5, 1.75}));
    EXPECT_EQ(plotter.y, (Values{0.3, 0.35, 0.4}));
    // A column the lines do not have changes nothing.
    plotter.reader.Choose(0, 5, plotter.x, plotter.y);
    EXPECT_EQ(plotter.reader.Y(), 1);
}

// The port may open in the middle of a line: its end, come at once, is no reading when it shows
// itself cut, by a shorter first field or another shape than the lines after it. Lines that
// come later, as a reset device writes them, are whole.
TEST(LiveLines, AHalfFirstLineIsNoPoint) {
    struct Case {
        const char* name;
        std::string text;
        double seconds;
        Values x;
        std::size_t skipped;
    };
    const Case cases[] = {
        {"its first field cut", "3.5 7.1\n1024.5 8.2\n1025.5 8.3\n", 0.01, {1024.5, 1025.5}, 1},
        {"fewer fields", ".3\n10 2\n11 3\n", 0.01, {10, 11}, 1},
        {"fewer fields, later", ".3\n10 2\n11 3\n", 2, {10, 11}, 1},
        {"whole", "1024.5 8.2\n1025.5 8.3\n", 0.01, {1024.5, 1025.5}, 0},
        {"a short field later on", "0 3.3\n0.1 3.1\n", 1.5, {0, 0.1}, 0},
    };
    for (const Case& c : cases) {
        Read r;
        r.reader.Feed(c.text, c.seconds, r.x, r.y);
        EXPECT_EQ(r.x, c.x) << c.name;
        EXPECT_EQ(r.reader.Skipped(), c.skipped) << c.name;
    }
}

// Bytes read at another speed than the device's are no text: said, and never a point. A line
// longer than any reading is passed over without being kept.
TEST(LiveLines, GarbageIsSaidAndNeverAPoint) {
    Read wrong;
    std::string garbage;
    for (int i = 0; i < 400; ++i) {
        const int b = (i * 97 + 13) % 256;
        garbage += static_cast<char>(b == '\n' || b == '\r' ? 0x81 : b);
    }
    feed(wrong, garbage, 32);
    EXPECT_TRUE(wrong.x.empty());
    EXPECT_TRUE(wrong.reader.Garbled());

    Read lines;
    feed(lines, "\xF0\x12\x80\n\x8F\xFE\n\x01\x02\n\xC0\xC1\n", 64);
    EXPECT_TRUE(lines.reader.Garbled());
    EXPECT_EQ(lines.reader.Skipped(), 4u);

    Read longLine;
    feed(longLine, std::string(3 * LiveLines::kLongestLine, '1') + "\n1 2\n2 3\n", 1000);
    EXPECT_EQ(longLine.x, (Values{1, 2}));
    EXPECT_EQ(longLine.reader.Skipped(), 1u);
    EXPECT_FALSE(longLine.reader.Garbled());
}

}  // namespace
