// Points as text: what the reader takes, what it refuses and with which message, and the
// writer's texts reading back bit for bit.

#include <gtest/gtest.h>

#include <algorithm>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/fit/FitLaw.h"
#include "data/text/FitChoiceText.h"
#include "data/text/PointsText.h"
#include "data/text/TextEncoding.h"
#include "data/points/VellData.h"

namespace {

using PointsText::Read;
using Values = std::vector<double>;

// Equality of doubles calls 0.0 and -0.0 the same, so the tests that promise an exact round trip
// compare these bit patterns instead.
std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

TEST(PointsText, AcceptedTexts) {
    struct Case {
        const char* name;
        std::string text;
        Values x, y;
        double s0;  // NaN: none in the text
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"tabs", "1\t2\n3\t4\n", {1, 3}, {2, 4}, none},
        {"semicolons, decimal commas", "1,5;2,25\n-3,0;4\n", {1.5, -3}, {2.25, 4}, none},
        {"commas, decimal points", "1.5,2\n3,4.25\n", {1.5, 3}, {2, 4.25}, none},
        {"runs of blanks", "  1   2\n3 4  \n", {1, 3}, {2, 4}, none},
        {"tab with a decimal comma", "0,5\t1\n", {0.5}, {1}, none},
        {"exponents e E D d and +", "+1e2\t2E-1\n3D1\t-4d0\n", {100, 30}, {0.2, -4}, none},
        {"blanks around fields", " 1 ; 2 \n", {1}, {2}, none},
        {"quoted fields", "\"1,5\";\"2\"\n\" 3 \";4\n", {1.5, 3}, {2, 4}, none},
        {"byte order mark", "\xEF\xBB\xBF" "1\t2\n", {1}, {2}, none},
        {"CRLF and no last line end", "1\t2\r\n3\t4", {1, 3}, {2, 4}, none},
        {"header skipped", "x\ty\n1\t2\n", {1}, {2}, none},
        {"header with units", "t, s;U, V\n1;2\n", {1}, {2}, none},
        {"comments, empty lines, s0", "# vell points\n# s0 = 0.25\n\n# a note\nx\ty\n1\t2\n", {1}, {2}, 0.25},
        {"s0 with a decimal comma", "# S0 = 0,5\n1 2\n", {1}, {2}, 0.5},
        {"more than two columns", "1\t2\tgood\n3\t4\t5\n", {1, 3}, {2, 4}, none},
        {"point and fraction forms", "5.\t.5\n", {5}, {0.5}, none},
        {"below the smallest double", "1e-400\t-1e-400\n", {0}, {-0.0}, none},
        {"a header is decided by the lines below it", "time, s\tvoltage\n1\t2\n", {1}, {2}, none},
        {"decimal commas between blanks", "1 2\n1,5 2,5\n", {1, 1.5}, {2, 2.5}, none},
        {"an empty cell between x and y", "1;;2\n", {1}, {2}, none},
        {"a label under the data", "x\ty\n1\t2\n3\t4\nOperator\tAnna\n", {1, 3}, {2, 4}, none},
    };
    for (const auto& c : cases) {
        const auto r = Read(c.text, "t");
        ASSERT_TRUE(r.ok()) << c.name << ": " << r.Message();
        EXPECT_EQ(r.sheet.x, c.x) << c.name;
        EXPECT_EQ(r.sheet.y, c.y) << c.name;
        for (std::size_t i = 0; i < c.y.size(); ++i) EXPECT_EQ(std::signbit(r.sheet.y[i]), std::signbit(c.y[i])) << c.name;
        EXPECT_EQ(r.sheet.s0.has_value(), !std::isnan(c.s0)) << c.name;
        if (r.sheet.s0) {
            EXPECT_EQ(*r.sheet.s0, c.s0) << c.name;
        }
    }
}

TEST(PointsText, RefusedTextsAndTheirMessages) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"not a number", "1\t2\n1.2.3\t4\n", "points.csv:2: field 1 \"1.2.3\" is not a number"},
        {"second field", "x;y\n1;2\n3;abc\n", "points.csv:3: field 2 \"abc\" is not a number"},
        {"infinity", "1\t2\n3\tinf\n", "points.csv:2: field 2 \"inf\" is not a finite number"},
        {"beyond the range", "1\t2\n1E999\t1\n", "points.csv:2: field 1 \"1E999\" is beyond the range of a double"},
        {"empty", "", "points.csv: no points"},
        {"only a header and comments", "# s0 = 1\nx\ty\n", "points.csv: no points (line 2 was read as a header)"},
        {"one line of words is a header", "1st;2nd\n", "points.csv: no points (line 1 was read as a header)"},
        {"unclosed quote", "1\t2\n\"3\t4\n", "points.csv:2: a quoted field has no closing quote"},
        {"bad s0", "# s0 = abc\n1\t2\n", "points.csv:1: s0 \"abc\" is not a number"},
        {"small e needs digits", "0\t1\n1\t2e\n", "points.csv:2: field 2 \"2e\" is not a number"},
        {"a typo in the last line's first field", "x\ty\n1\t2\n2\t3\n3\t4\ny6\t7\n", "points.csv:5: field 1 \"y6\" is not a number"},
    };
    for (const auto& c : cases) {
        const auto r = Read(c.text, "points.csv");
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.Message(), c.message) << c.name;
        EXPECT_TRUE(r.sheet.x.empty()) << c.name;
    }
}

TEST(PointsText, ListsTheFirstTenErrorsAndCountsTheRest) {
    std::string text = "1\t2\n";
    for (int i = 0; i < 13; ++i) text += "1.2.3\t4e\n";
    const auto r = Read(text, "f");
    EXPECT_EQ(r.errorCount, 26u);
    ASSERT_EQ(r.errors.size(), 10u);
    EXPECT_EQ(r.Said(r.errors[0]), "f:2: field 1 \"1.2.3\" is not a number");
    EXPECT_EQ(r.Said(r.errors[9]), "f:6: field 2 \"4e\" is not a number");
    EXPECT_NE(r.Message().find("\n... and 16 more errors"), std::string::npos) << r.Message();
}

TEST(PointsText, UnicodeTextFromASpreadsheet) {
    const std::u16string utf16 = u"x\ty\n1,5\t2\n";
    // Each text opens with the byte order mark of its own byte order, FF FE for little-endian and
    // FE FF for big-endian.
    std::string little = "\xFF\xFE", big = "\xFE\xFF";
    for (const char16_t u : utf16) {
        // The low byte goes first here and the high byte first in the line below: x, which is
        // 0x0078, becomes 78 00 in one text and 00 78 in the other. Appending single chars keeps
        // the zero bytes, at which a plain C string would end.
        little += static_cast<char>(u & 0xFF), little += static_cast<char>(u >> 8);
        big += static_cast<char>(u >> 8), big += static_cast<char>(u & 0xFF);
    }
    for (const std::string& text : {little, big}) {
        const auto r = Read(text, "u");
        ASSERT_TRUE(r.ok()) << r.Message();
        // Only the second line gives a point, as the first is a header; its 1,5 also shows that
        // decimal commas work after the decoding.
        EXPECT_EQ(r.sheet.x, Values{1.5});
    }
}

TEST(PointsText, WrittenTextsReadBackBitForBit) {
    // A fixed seed draws the same doubles on every run, so a failure can be repeated.
    std::mt19937_64 rng(20261213);
    // The edges of the format: both zeros, the smallest subnormal and smallest normal values, the
    // largest finite one, and fractions that have no exact binary form.
    const double special[] = {0.0, -0.0, 1e308, -1e308, std::numeric_limits<double>::denorm_min(),
                              -std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::min(), 0.1, 1.0 / 3};
    PointsText::Sheet sheet;
    for (const double v : special) sheet.x.push_back(v), sheet.y.push_back(-v);
    // Random bit patterns reach all exponents alike, where a uniform distribution would hardly
    // ever give tiny values. Patterns that are NaN or infinite are drawn again, since a points
    // text holds finite numbers only.
    while (sheet.x.size() < 20000) {
        const double x = std::bit_cast<double>(rng()), y = std::bit_cast<double>(rng());
        if (std::isfinite(x) && std::isfinite(y)) sheet.x.push_back(x), sheet.y.push_back(y);
    }
    sheet.s0 = std::numeric_limits<double>::denorm_min();
    // The title is kept on a single comment line, so its line break has to become a blank;
    // otherwise "line two" would stand in the file as a line of its own. That is why the title
    // read back below differs from this one.
    sheet.title = "U(t)\nline two";
    sheet.xTitle = "t, s";
    sheet.yTitle = "U, В";
    const std::string text = PointsText::Write(sheet);
    // The 47 characters are 14 for the first line, 14 for the s0 line, each with its line end, and
    // 19 for "# title = U(t) line". The smallest subnormal is written in its short form, 5e-324.
    EXPECT_EQ(text.substr(0, 47), "# vell points\n# s0 = 5e-324\n# title = U(t) line");
    const auto r = Read(text, "w");
    ASSERT_TRUE(r.ok()) << r.Message();
    ASSERT_EQ(r.sheet.x.size(), sheet.x.size());
    for (std::size_t i = 0; i < sheet.x.size(); ++i) {
        // ASSERT stops at the first point that differs, and its index is printed, instead of
        // reporting up to 20000 failures.
        ASSERT_EQ(bits(r.sheet.x[i]), bits(sheet.x[i])) << i;
        ASSERT_EQ(bits(r.sheet.y[i]), bits(sheet.y[i])) << i;
    }
    EXPECT_EQ(bits(*r.sheet.s0), bits(*sheet.s0));
    EXPECT_EQ(r.sheet.title, "U(t) line two");
    EXPECT_EQ(r.sheet.xTitle, "t, s");
    EXPECT_EQ(r.sheet.yTitle, "U, В");
}

TEST(PointsText, ProgressIsToldAndCanStopTheReading) {
    // Long enough to come in several pieces, each told of as it is read.
    std::string text = "x\ty\n";
    for (int i = 0; i < 200000; ++i) text += std::to_string(i) + "\t" + std::to_string(2 * i) + "\n";
    std::vector<double> told;
    // The callback gets the share of the text already read and returns true to let the reading go
    // on.
    const auto whole = PointsText::Read(text, "big.tsv", [&](double done) {
        told.push_back(done);
        return true;
    });
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.sheet.x.size(), 200000u);
    ASSERT_GE(told.size(), 4u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    // A report follows a piece that has been read, so the first is above 0. None says 1, so a
    // caller learns of the end from the return of Read and not from the callback.
    EXPECT_GT(told.front(), 0.0);
    EXPECT_LT(told.back(), 1.0);

    // The first report of 0.5 or more returns false, which stops the reading halfway.
    const auto stopped = PointsText::Read(text, "big.tsv", [](double done) { return done < 0.5; });
    EXPECT_TRUE(stopped.cancelled);
    // A stopped reading is not ok although it has no errors, so a caller has to look at cancelled
    // to tell it from a refused text. The points read up to then are not handed over.
    EXPECT_FALSE(stopped.ok());
    EXPECT_TRUE(stopped.sheet.x.empty());
    EXPECT_EQ(stopped.errorCount, 0u);
}

TEST(PointsText, WrittenInPiecesByTwoThreadsAsWhole) {
    PointsText::Sheet sheet;
    std::mt19937_64 rng(7);
    // The shift clears the sign bit and the top bit of the exponent. The exponent field is then at
    // most 0x3FF, so every y is finite, not negative and below 2, and no pattern has to be drawn
    // again.
    for (int i = 0; i < 200000; ++i) sheet.x.push_back(i * 0.001), sheet.y.push_back(std::bit_cast<double>(rng() >> 2));
    sheet.s0 = 0.25;
    sheet.title = "t";
    std::string pieces;
    std::size_t count = 0;
    // The sink appends without a lock, and the joined pieces must equal the text written as a
    // whole. WriteTo therefore has to call it one piece at a time and in the order of the text,
    // also with two threads.
    ASSERT_TRUE(PointsText::WriteTo(sheet, '\t', [&](std::string_view piece) {
        pieces += piece;
        ++count;
        return true;
    }, 2));
    EXPECT_EQ(pieces, PointsText::Write(sheet));
    EXPECT_GT(count, 5u);
    // A sink that says stop is asked no more.
    std::size_t asked = 0;
    // The sink returns true for calls 1 and 2 and false for call 3. A count still at 3 afterwards
    // shows that no piece already prepared was handed over after the refusal.
    EXPECT_FALSE(PointsText::WriteTo(sheet, '\t', [&](std::string_view) { return ++asked < 3; }, 2));
    EXPECT_EQ(asked, 3u);
}

TEST(PointsText, RowsForASpreadsheet) {
    PointsText::Sheet rows;
    rows.x = {1, 2.5};
    rows.y = {-0.0, 1e-7};
    // Rows carry the column names but neither the "# vell points" line nor an s0 line, which Write
    // puts before them. The sign of -0.0 survives as -0.
    EXPECT_EQ(PointsText::WriteRows(rows), "x\ty\n1\t-0\n2.5\t1e-07\n");
    // Only sx is given, yet an empty sy column is written before it, which keeps sx in the fourth
    // place. The first point has no error, so both its cells are empty.
    rows.sx = {VellData::kNoError, 0.5};
    EXPECT_EQ(PointsText::WriteRows(rows), "x\ty\tsy\tsx\n1\t-0\t\t\n2.5\t1e-07\t\t0.5\n");
    // A point left out of the fit pastes back so.
    rows.in = {true, false};
    const std::string text = PointsText::WriteRows(rows);
    EXPECT_EQ(text, "# out = 2\nx\ty\tsy\tsx\n1\t-0\t\t\n2.5\t1e-07\t\t0.5\n");
    EXPECT_EQ(Read(text, "clipboard").sheet.in, rows.in);
    // A sheet with no s0 set is still written by Write with "# s0 = 0".
    PointsText::Sheet one;
    one.x = {1};
    one.y = {2};
    EXPECT_EQ(PointsText::Write(one), "# vell points\n# s0 = 0\nx\ty\n1\t2\n");
}

// Points with errors of their own write two more columns, empty where a point has none, and
// read back bit for bit; a column with no error at all is no column; a bad error is an error.
TEST(PointsText, ErrorsOfThePointsReadBackBitForBit) {
    using VellData::kNoError;
    PointsText::Sheet sheet;
    sheet.x = {1, 2, 3, 4};
    sheet.y = {0.5, 1.5, 2.25, 3};
    // An error of 0 and no error at all are different things: the first is written as a number,
    // the second as an empty cell. The smallest subnormal is there to catch rounding.
    sheet.sy = {0.1, kNoError, 5e-324, 0};
    sheet.sx = {kNoError, 0.02, kNoError, 1e300};
    sheet.s0 = 0.3;
    // Empty cells have to survive both separators: point 2 has no sy but has an sx, so two
    // separators follow each other in its row.
    for (const char separator : {'\t', ','}) {
        const std::string text = PointsText::Write(sheet, separator);
        const auto r = Read(text, "e");
        ASSERT_TRUE(r.ok()) << r.Message() << "\n" << text;
        // The columns are counted from 1 and stand for x, y, sy and sx, in the order the writer
        // puts them.
        EXPECT_EQ(r.choice, (TextTable::Choice{1, 2, 3, 4}));
        ASSERT_EQ(r.sheet.sy.size(), 4u);
        ASSERT_EQ(r.sheet.sx.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(bits(r.sheet.x[i]), bits(sheet.x[i]));
            EXPECT_EQ(bits(r.sheet.sy[i]), bits(sheet.sy[i])) << i;
            EXPECT_EQ(bits(r.sheet.sx[i]), bits(sheet.sx[i])) << i;
        }
    }
    // The sx column has a name but no value in any row, so it comes back empty. The sy column has
    // one value, so it keeps a place for both points.
    const auto onlySy = Read("x\ty\tsy\tsx\n1\t2\t0.1\t\n2\t3\t\t\n", "o");
    ASSERT_TRUE(onlySy.ok()) << onlySy.Message();
    EXPECT_EQ(onlySy.sheet.sy.size(), 2u);
    EXPECT_TRUE(onlySy.sheet.sx.empty());
    const auto negative = Read("x\ty\tsy\tsx\n1\t2\t0.1\t\n2\t3\t-0.5\t\n", "n");
    EXPECT_EQ(negative.Message(), "n:3: field 3 \"-0.5\" is negative; an error is never below 0");
    const auto word = Read("x\ty\tsy\tsx\n1\t2\t0.1\t\n2\t3\t0.1\tabc\n", "w");
    EXPECT_EQ(word.Message(), "w:3: field 4 \"abc\" is not a number");
}

// Series as a hand-made file may give them: a named series with no points is none, and what it
// said (its S0, its law) is not the next one's; a series without a name is written "-" and reads
// back without one; more series than a document holds do not read.
TEST(PointsText, SeriesAsFilesGiveThem) {
    const auto empty = Read("# s0 = 0.5\n# model = exp\n# series = empty\n# series = second\n1 2\n2 4\n", "e");
    ASSERT_TRUE(empty.ok()) << empty.Message();
    EXPECT_EQ(empty.sheet.name, "second");
    EXPECT_FALSE(empty.sheet.s0.has_value());
    EXPECT_EQ(empty.sheet.model, LineFit::Model::line);
    EXPECT_TRUE(empty.sheet.more.empty());

    PointsText::Sheet two;
    two.x = {1, 2};
    two.y = {3, 4};
    two.more.resize(1);
    two.more[0].x = {5};
    two.more[0].y = {6};
    two.more[0].name = "B";
    const auto back = Read(PointsText::Write(two, '\t'), "b");
    ASSERT_TRUE(back.ok()) << back.Message();
    EXPECT_EQ(back.sheet.name, "");
    ASSERT_EQ(back.sheet.more.size(), 1u);
    EXPECT_EQ(back.sheet.more[0].name, "B");

    std::string many;
    for (int k = 0; k <= PointsText::kMostSeries; ++k) many += "# series = S" + std::to_string(k) + "\n1 2\n";
    EXPECT_EQ(Read(many, "m").Message(), "m:33: more than 16 series; a document holds no more");
}

// A stray byte among UTF-8 characters (a title pasted from a Latin-1 text) leaves the file
// UTF-8, the byte read as U+FFFD; the file written then is UTF-8 throughout and reads back the
// same. A text of a code page alone stays one.
TEST(PointsText, AStrayByteLeavesAFileUtf8) {
    const auto mixed = Read("# title = Spannung \xE4 Messung\n# x = t, \xD1\x81\n1 2\n2 3\n", "m");
    ASSERT_TRUE(mixed.ok()) << mixed.Message();
    EXPECT_EQ(mixed.sheet.title, "Spannung \xEF\xBF\xBD Messung");
    EXPECT_EQ(mixed.sheet.xTitle, "t, \xD1\x81");
    const std::string written = PointsText::Write(mixed.sheet, '\t');
    EXPECT_NE(written.find("# title = Spannung \xEF\xBF\xBD Messung\n"), std::string::npos);
    const TextEncoding::Decoded again(written);
    EXPECT_EQ(again.encoding(), TextEncoding::Encoding::utf8);
    EXPECT_EQ(Read(written, "again").sheet.xTitle, "t, \xD1\x81");
    // Written from a title that holds the stray byte itself, the file is UTF-8 all the same.
    PointsText::Sheet raw = mixed.sheet;
    raw.title = "Spannung \xE4 Messung";
    EXPECT_NE(PointsText::Write(raw, '\t').find("# title = Spannung \xEF\xBF\xBD Messung\n"), std::string::npos);
    const std::string_view latinText = "# title = Messung \xE4 und \xFC\n1 2\n";
    const TextEncoding::Decoded latin(latinText);
    EXPECT_EQ(latin.encoding(), TextEncoding::Encoding::windows1252);
}

// An error may be a share of the value it is the error of: "2%" in a σy cell is 2 % of that
// row's |y|, in a σx cell of its |x|; "# s0 = 2%" makes S0 a share, which Write keeps.
TEST(PointsText, ErrorsAsASharePercent) {
    const auto r = Read("x\ty\tsy\tsx\n-2\t50\t2%\t10%\n4\t-0.5\t1\t\n", "p");
    ASSERT_TRUE(r.ok()) << r.Message();
    ASSERT_EQ(r.sheet.sy.size(), 2u);
    EXPECT_DOUBLE_EQ(r.sheet.sy[0], 1.0);
    EXPECT_DOUBLE_EQ(r.sheet.sx[0], 0.2);
    EXPECT_EQ(r.sheet.sy[1], 1.0);
    EXPECT_EQ(Read("x\ty\tsy\n1\t2\t-2%\n", "n").Message(), "n:2: field 3 \"-2%\" is negative; an error is never below 0");
    EXPECT_EQ(Read("x\ty\tsy\n1\t2\t%\n", "w").Message(), "w:2: field 3 \"%\" is not a number");

    struct Case {
        const char* text;
        double s0, percent;
    };
    for (const Case& c : {Case{"# s0 = 2%\n1 2\n", 0, 2}, {"# s0 = 0,5 %\n1 2\n", 0, 0.5}, {"# s0 = 0.1\n1 2\n", 0.1, 0}, {"# s0 = 0%\n1 2\n", 0, 0}}) {
        const auto read = Read(c.text, "s");
        ASSERT_TRUE(read.ok()) << c.text;
        EXPECT_EQ(read.sheet.s0, c.s0) << c.text;
        EXPECT_EQ(read.sheet.s0percent, c.percent) << c.text;
        const auto again = Read(PointsText::Write(read.sheet, '\t'), "again");
        EXPECT_EQ(again.sheet.s0, c.s0) << c.text;
        EXPECT_EQ(again.sheet.s0percent, c.percent) << c.text;
    }
    PointsText::Sheet sheet;
    sheet.x = {1};
    sheet.y = {2};
    sheet.s0 = 0;
    sheet.s0percent = 1.5;
    EXPECT_NE(PointsText::Write(sheet, '\t').find("# s0 = 1.5%\n"), std::string::npos);
    EXPECT_EQ(Read("# s0 = -2%\n1 2\n", "m").Message(), "m:1: s0 \"-2%\" is negative; an error is never below 0");
}

}  // namespace

// The plot's look travels with the points: written only when it is not the plain one, read
// back whole, and a setting that makes no sense is left out with a note.
TEST(PointsText, TheLookOfThePlotReadsBack) {
    PointsText::Sheet sheet;
    sheet.x = {1, 2};
    sheet.y = {3, 5};
    // A look with nothing changed is written just as no look at all.
    sheet.look = PointsText::Look{};
    EXPECT_EQ(PointsText::Write(sheet).find("style"), std::string::npos);
    // The values follow the order of the lines expected below: style, line, legend, band,
    // residuals and width.
    sheet.look = PointsText::Look{true, false, true, true, false, 80};
    const std::string text = PointsText::Write(sheet);
    EXPECT_NE(text.find("# style = report\n# line = off\n# legend = on\n# band = on\n# residuals = off\n# width = 80\n"), std::string::npos);
    const auto r = Read(text, "look");
    ASSERT_TRUE(r.ok()) << r.Message();
    EXPECT_EQ(r.sheet.look, sheet.look);
    // A text without settings leaves the look unset, which a caller can tell from a look that
    // holds the defaults.
    EXPECT_FALSE(Read("1\t2\n2\t3\n", "plain").sheet.look.has_value());
    // Logarithmic axes are said only when on, after the rest, so that other files stay as they were.
    EXPECT_EQ(text.find("logaxes"), std::string::npos);
    sheet.look->logAxes = true;
    const std::string logText = PointsText::Write(sheet);
    EXPECT_NE(logText.find("# width = 80\n# logaxes = on\n"), std::string::npos) << logText;
    EXPECT_EQ(Read(logText, "log").sheet.look, sheet.look);
    // So is the legend's place, when it is not left to the program; every place reads back.
    EXPECT_EQ(logText.find("legendat"), std::string::npos);
    // Place 0 is the one left to the program and writes no legendat line, so the loop starts at 1.
    // Places and words are matched by number alone: the words must stay in the order of the
    // enumerators.
    for (std::size_t at = 1; at < std::size(PointsText::kLegendAtWords); ++at) {
        sheet.look->legendAt = static_cast<PointsText::LegendAt>(at);
        const std::string placed = PointsText::Write(sheet);
        EXPECT_NE(placed.find("# logaxes = on\n# legendat = " + std::string(PointsText::kLegendAtWords[at]) + "\n"), std::string::npos) << placed;
        EXPECT_EQ(Read(placed, "placed").sheet.look, sheet.look) << placed;
    }
    // Capitals make no difference to the words of a setting.
    EXPECT_EQ(Read("# legendat = Top Right\n1\t2\n2\t3\n", "case").sheet.look->legendAt, PointsText::LegendAt::topRight);

    const auto odd = Read("# style = fancy\n# band = yes\n# width = 5\n# residuals = ON\n# legendat = middle\n1\t2\n2\t3\n", "odd");
    ASSERT_TRUE(odd.ok()) << odd.Message();
    EXPECT_EQ(odd.sheet.look, (PointsText::Look{false, true, true, false, true, 150}));
    std::vector<std::string> notes;
    for (const PointsText::Issue& note : odd.notes) notes.push_back(odd.Said(note));
    EXPECT_EQ(notes, (std::vector<std::string>{"odd:1: style \"fancy\" is not report or classic; left out", "odd:2: band \"yes\" is not on or off; left out",
                                                   "odd:3: width \"5\" is not a width from 40 to 400 mm; left out",
                                                   "odd:5: legendat \"middle\" is not a place for the legend (auto, top left, top right, bottom right, "
                                                   "bottom left, right, below); left out"}));
}

// Which points a fit takes, as text: position lists and x ranges, both ways.
TEST(FitChoiceText, ListsAndRanges) {
    using Runs = std::vector<FitChoiceText::Run>;
    struct Case {
        const char* text;
        std::optional<Runs> runs;
    };
    // Positions start at 1, so 0 is refused. A run must not go down, an element between commas
    // must not be empty, and an empty text is no list at all. Blanks around numbers and signs are
    // passed over, and 99999999999 needs more than 32 bits.
    const Case lists[] = {
        {"3", Runs{{3, 3}}},       {"3,7-9", Runs{{3, 3}, {7, 9}}}, {" 1 - 2 , 5 ", Runs{{1, 2}, {5, 5}}}, {"", std::nullopt},
        {"0", std::nullopt},       {"-3", std::nullopt},            {"9-7", std::nullopt},              {"3,,4", std::nullopt},
        {"3,", std::nullopt},      {"1.5", std::nullopt},           {"x", std::nullopt},                {"99999999999", std::nullopt},
    };
    for (const Case& c : lists) EXPECT_EQ(FitChoiceText::ReadPositions(c.text), c.runs) << c.text;
    // The flags say which points are taken, the text which are left out: false at positions 2, 4,
    // 5, 6 and 8 gives "2,4-6,8", with neighbours joined into one run.
    EXPECT_EQ(FitChoiceText::WritePositions({true, false, true, false, false, false, true, false}), "2,4-6,8");
    EXPECT_EQ(FitChoiceText::WritePositions({true, true}), "");
    // The flags of points 4 to 8 (after the first 3), of runs reaching before, into and past them.
    EXPECT_EQ(FitChoiceText::Flags({{1, 4}, {6, 6}, {8, 20}}, 3, 5), (std::vector<bool>{false, true, false, true, false}));
    // Neither run touches points 4 to 8, so the answer is an empty vector and not five times true.
    // Empty flags mean that every point is taken.
    EXPECT_TRUE(FitChoiceText::Flags({{1, 3}, {9, 9}}, 3, 5).empty());

    struct RangeCase {
        const char* text;
        std::optional<VellData::FitRange> range;
    };
    constexpr double kOpen = VellData::FitRange::kOpen;
    // A side left out is open, and a colon alone is the whole range. Equal ends such as 3:3 are a
    // range too, but 10:1 goes down and is refused. The decimal comma in 2,5 is read as in the
    // points.
    const RangeCase ranges[] = {
        {"1.5:10", VellData::FitRange{1.5, 10}}, {":10", VellData::FitRange{-kOpen, 10}}, {"12:", VellData::FitRange{12, kOpen}},
        {" -2 : 2,5 ", VellData::FitRange{-2, 2.5}}, {":", VellData::FitRange{}},        {"3:3", VellData::FitRange{3, 3}},
        {"10:1", std::nullopt},                   {"1-10", std::nullopt},                  {"a:b", std::nullopt}, {"1:2:3", std::nullopt},
    };
    for (const RangeCase& c : ranges) EXPECT_EQ(FitChoiceText::ReadRange(c.text), c.range) << c.text;
    for (const VellData::FitRange& r : {VellData::FitRange{0.1, 1e300}, VellData::FitRange{-kOpen, -0.0}, VellData::FitRange{5, kOpen}})
        EXPECT_EQ(FitChoiceText::ReadRange(FitChoiceText::WriteRange(r)), r) << FitChoiceText::WriteRange(r);
    // The whole range writes as nothing, which lets a points file leave out its range line.
    EXPECT_EQ(FitChoiceText::WriteRange({}), "");
}

// The points left out and the fit's range are kept in a points file, which says nothing of them
// when every point is fitted.
// The law is kept only when it is not the line: a file of the line is written as it always was.
TEST(PointsText, TheLawReadsBack) {
    PointsText::Sheet sheet;
    sheet.x = {1, 2};
    sheet.y = {3, 5};
    // A new sheet has the line as its law, and that law is not written.
    EXPECT_EQ(PointsText::Write(sheet).find("model"), std::string::npos);
    for (const LineFit::Model model : FitLaw::kAll) {
        sheet.model = model;
        const auto r = Read(PointsText::Write(sheet), "law");
        ASSERT_TRUE(r.ok()) << r.Message();
        EXPECT_EQ(r.sheet.model, model) << FitLaw::Key(model);
    }
    EXPECT_EQ(Read("# model = EXP\n1\t2\n2\t3\n", "upper").sheet.model, LineFit::Model::exp);
    const auto odd = Read("# model = cubic\n1\t2\n2\t3\n", "odd");
    ASSERT_TRUE(odd.ok()) << odd.Message();
    // An unknown law does not make the text a refused one: the points are read, the law stays the
    // line, and the note says what was passed over.
    EXPECT_EQ(odd.sheet.model, LineFit::Model::line);
    ASSERT_EQ(odd.notes.size(), 1u);
    EXPECT_EQ(odd.Said(odd.notes[0]), "odd:1: model \"cubic\" is not a law vell fits (line, origin, exp, power, log, inverse); left out");
}

// A formula of one's own in place of the law, with its starts and held values, reads back; a
// model of the catalogue by its name reads as its formula; a list that is no list is a note.
TEST(PointsText, TheFormulaReadsBack) {
    PointsText::Sheet sheet;
    sheet.x = {1, 2, 3};
    sheet.y = {3, 5, 6};
    sheet.formula = "A*exp(-x/tau) + C";
    sheet.start = {{"A", 2.5}, {"tau", 0.125}};
    sheet.hold = {{"C", 0}};
    const std::string text = PointsText::Write(sheet);
    EXPECT_NE(text.find("# model = A*exp(-x/tau) + C\n# start = A=2.5; tau=0.125\n# hold = C=0\n"), std::string::npos) << text;
    const auto r = Read(text, "formula");
    ASSERT_TRUE(r.ok()) << r.Message();
    EXPECT_EQ(r.sheet.formula, sheet.formula);
    EXPECT_EQ(r.sheet.start, sheet.start);
    EXPECT_EQ(r.sheet.hold, sheet.hold);
    EXPECT_EQ(Read("# model = gauss+c\n1\t2\n2\t3\n", "named").sheet.formula, "A*exp(-(x-x0)^2/(2*s^2)) + C");
    // Coordinates of its own, and quantities of the fit, a line each, with their references.
    sheet.yas = "y^2";
    sheet.quantities = {{"g", "4*pi^2/A", 9.81, 0.01}, {"tau2", "2*tau", std::nullopt, std::nullopt}};
    sheet.look = PointsText::Look{};
    sheet.look->report = true;
    sheet.look->quantities = false;
    const std::string withQuantities = PointsText::Write(sheet);
    EXPECT_NE(withQuantities.find("# quantity = g = 4*pi^2/A vs 9.81 ± 0.01\n# quantity = tau2 = 2*tau\n"), std::string::npos) << withQuantities;
    EXPECT_NE(withQuantities.find("# quantities = off\n"), std::string::npos) << withQuantities;
    const auto back = Read(withQuantities, "quantities");
    EXPECT_EQ(back.sheet.quantities, sheet.quantities);
    EXPECT_EQ(back.sheet.yas, "y^2");
    EXPECT_TRUE(back.sheet.xas.empty());
    ASSERT_TRUE(back.sheet.look.has_value());
    EXPECT_FALSE(back.sheet.look->quantities);
    EXPECT_EQ(Read("# quantity = 4*pi^2\n1\t2\n2\t3\n", "wrong").notes.size(), 1u);
    const auto bad = Read("# model = A*x\n# start = A\n1\t2\n2\t3\n", "bad");
    ASSERT_TRUE(bad.ok()) << bad.Message();
    ASSERT_EQ(bad.notes.size(), 1u);
    EXPECT_EQ(bad.Said(bad.notes[0]), "bad:2: start \"A\" is not a list of parameters' values such as A=1; tau=2; left out");
}

TEST(PointsText, WhatIsFittedReadsBack) {
    PointsText::Sheet sheet;
    sheet.x = {1, 2, 3, 4, 5};
    sheet.y = {3, 5, 7, 9, 30};
    sheet.s0 = 0.5;
    EXPECT_EQ(PointsText::Write(sheet), "# vell points\n# s0 = 0.5\nx\ty\n1\t3\n2\t5\n3\t7\n4\t9\n5\t30\n");
    // Points 2 and 5 are false and not neighbours, so they are written as "2,5". The upper end is
    // open and leaves nothing after the colon of "1.5:".
    sheet.in = {true, false, true, true, false};
    sheet.range = {1.5, VellData::FitRange::kOpen};
    const std::string text = PointsText::Write(sheet);
    EXPECT_NE(text.find("# out = 2,5\n# range = 1.5:\nx\ty\n"), std::string::npos) << text;
    const auto r = Read(text, "chosen");
    ASSERT_TRUE(r.ok()) << r.Message();
    EXPECT_EQ(r.sheet.in, sheet.in);
    EXPECT_EQ(r.sheet.range, sheet.range);
    EXPECT_TRUE(Read("1\t2\n2\t3\n", "plain").sheet.in.empty());

    // Positions beyond the points are passed over; values that are not lists or ranges, noted.
    const auto odd = Read("# out = 2,9\n# range = 5:1\n1\t2\n2\t3\n3\t4\n", "odd");
    ASSERT_TRUE(odd.ok()) << odd.Message();
    // There are three points, so position 9 has no effect and only point 2 is left out. No note is
    // made of it; the single note below is about the range.
    EXPECT_EQ(odd.sheet.in, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(odd.sheet.range.Whole());
    ASSERT_EQ(odd.notes.size(), 1u);
    EXPECT_EQ(odd.Said(odd.notes[0]), "odd:2: range \"5:1\" is not a range of x such as 1.5:10; left out");
    // The run 2- has no end and is noted as no list of positions. Using at(0) throws when there is
    // no note, which fails the test instead of reading past the end.
    EXPECT_EQ(Read("# out = 2-\n1\t2\n2\t3\n", "bad").notes.at(0).code, PointsText::Issue::Code::notPositions);
}

TEST(PointsText, SeveralSeriesReadBack) {
    // Three series: the first without errors, left out and ranged; the second with σy, through
    // the origin, hidden; the third a power law with S0 and a point left out.
    PointsText::Sheet sheet;
    sheet.x = {1, 2, 3};
    sheet.y = {2.1, 3.9, 6.2};
    sheet.s0 = 0.1;
    sheet.in = {true, false, true};
    sheet.range = {0.5, 10};
    sheet.title = "Springs";
    sheet.name = "R1";
    PointsText::Sheet second;
    second.x = {1, 2};
    second.y = {1.0, 2.5};
    second.sy = {0.2, VellData::kNoError};
    second.model = LineFit::Model::origin;
    second.hidden = true;
    second.name = "R2 (hot)";
    PointsText::Sheet third;
    third.x = {1, 2, 4, 8};
    third.y = {3, 4.2, 6, 8.5};
    third.s0 = 0.3;
    third.in = {true, true, false, true};
    third.model = LineFit::Model::power;
    third.name = "R3";
    // The sheet gets copies, so second and third remain as they were for the comparison further
    // down.
    sheet.more = {second, third};
    const std::string text = PointsText::Write(sheet);
    // The column names stand once, above the first series, and hold for all of them. The second
    // series has a sy, so every row has the two error cells, and those of the first and third
    // series stay empty. Each later "# series" line begins the next series and its own settings.
    EXPECT_EQ(text,
              "# vell points\n# s0 = 0.1\n# title = Springs\n# series = R1\n# out = 2\n# range = 0.5:10\nx\ty\tsy\tsx\n1\t2.1\t\t\n2\t3.9\t\t\n3\t6.2\t\t\n"
              "# series = R2 (hot)\n# s0 = 0\n# shown = off\n# model = origin\n1\t1\t0.2\t\n2\t2.5\t\t\n"
              "# series = R3\n# s0 = 0.3\n# out = 3\n# model = power\n1\t3\t\t\n2\t4.2\t\t\n4\t6\t\t\n8\t8.5\t\t\n");
    const auto r = Read(text, "series");
    ASSERT_TRUE(r.ok()) << r.Message();
    const PointsText::Sheet& got = r.sheet;
    EXPECT_EQ(got.title, "Springs");
    ASSERT_EQ(got.more.size(), 2u);
    // The first series is the sheet itself and the others are in more; the two arrays line them up
    // so that one loop can compare all three.
    const PointsText::Sheet* expected[] = {&sheet, &second, &third};
    const PointsText::Sheet* read[] = {&got, &got.more[0], &got.more[1]};
    for (int i = 0; i < 3; ++i) {
        const PointsText::Sheet &e = *expected[i], &g = *read[i];
        EXPECT_EQ(g.name, e.name) << i;
        EXPECT_EQ(g.x, e.x) << i;
        EXPECT_EQ(g.y, e.y) << i;
        // The sy column is there for every row of the text, but a series whose cells are all empty
        // must come back with no sy.
        EXPECT_EQ(g.sy.empty(), e.sy.empty()) << i;
        EXPECT_EQ(g.sx.empty(), true) << i;
        // Empty flags and flags that are all true mean the same, so both sides are filled out to
        // full length before they are compared.
        EXPECT_EQ(g.in.empty() ? std::vector<bool>(g.x.size(), true) : g.in, e.in.empty() ? std::vector<bool>(e.x.size(), true) : e.in) << i;
        EXPECT_EQ(g.range, e.range) << i;
        EXPECT_EQ(g.model, e.model) << i;
        EXPECT_EQ(g.hidden, e.hidden) << i;
        // The second series has no s0 but is written with "# s0 = 0", so an unset value and 0
        // count as equal here.
        EXPECT_EQ(g.s0.value_or(0), e.s0.value_or(0)) << i;
    }
    EXPECT_EQ(bits(got.more[0].sy[0]), bits(0.2));
    EXPECT_FALSE(VellData::Given(got.more[0].sy[1]));
    // Written again, the same text.
    EXPECT_EQ(PointsText::Write(got), text);
    // A document of one series says nothing of series.
    sheet.more.clear();
    // The sheet still has its name R1, but with no other series the name is not written.
    EXPECT_EQ(PointsText::Write(sheet).find("series"), std::string::npos);
    // Every series' residuals on the strip: said only when asked for, and read back.
    PointsText::Look look;
    look.allResiduals = true;
    sheet.look = look;
    const std::string withSwitch = PointsText::Write(sheet);
    EXPECT_NE(withSwitch.find("# allresiduals = on\n"), std::string::npos) << withSwitch;
    EXPECT_EQ(Read(withSwitch, "switch").sheet.look, look);
}
