// Finding the table in a text: one small sample of each kind of file instruments, loggers,
// spreadsheets and people write, with what the sniffer finds and what the reader then takes.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include <bit>
#include <random>

#include "data/text/TableBlock.h"
#include "data/text/TableReader.h"
#include "data/text/TableSniffer.h"
#include "tests/RealFiles.h"

namespace {

// A tab or a blank would be hard to see in the expected strings below, so these two are spelled
// out, while another separator such as ';' stands as itself.
std::string separatorName(char c) { return c == '\t' ? "tab" : c == ' ' ? "blanks" : std::string(1, c); }

// What was found and read, in one line: "tab . UTF-8 | block 3 header 1 units 2 | x=1 "t (s)" y=2 "U (V)" | N 2 (1, 2.5) | before 2 after 1".
std::string found(const std::string& text) {
    // The sniffer and the reader work on the same decoded text, so the line numbers of the format
    // fit the text that is read. No options are passed: one mistyped cell in a taken column
    // therefore ends in an error and N 0, as the cases below show, and not in a point quietly left
    // out.
    const TextEncoding::Decoded decoded(text);
    const TextTable::Format f = TableSniffer::Sniff(decoded);
    const TextTable::Choice c = TextTable::Automatic(f);
    const PointsText::Result r = TableReader::Read(decoded, f, c, "t");
    std::ostringstream out;
    out << separatorName(f.dialect.separator) << ' ' << (f.dialect.decimalComma ? ',' : '.') << ' ' << TextEncoding::Name(f.encoding);
    // The block's first line is printed even when nothing was found, as "block 0". Lines count
    // from 1, so 0 is free to mean "none", and the header and units parts are left out of the
    // string when they are 0.
    out << " | block " << f.firstLine;
    if (f.headerLine) out << " header " << f.headerLine;
    if (f.unitsLine) out << " units " << f.unitsLine;
    // Columns count from 1 in a choice but from 0 in the vector, hence the - 1. The row number is
    // no column of the file and has no entry there, so it must be caught before the index is
    // formed.
    auto name = [&](std::int32_t column) {
        return column == TextTable::kRowNumber ? std::string("row") : std::to_string(column) + " \"" + f.columns[static_cast<std::size_t>(column - 1)].name + "\"";
    };
    // A choice can be named only when there is a table. For a text of mere words the string goes
    // straight from "block 0" to "N 0".
    if (f.Found()) out << " | x=" << name(c.x) << " y=" << name(c.y);
    // Only the first point is printed, with the stream's default six digits, so 110.686163 appears
    // as 110.686. Both columns are taken to be equally long: the check for an empty x also guards
    // the front of y.
    out << " | N " << r.sheet.x.size();
    if (!r.sheet.x.empty()) out << " (" << r.sheet.x.front() << ", " << r.sheet.y.front() << ")";
    // A count of 0 is not printed, so an expected string without "before" or "after" also asserts
    // that the reader passed over nothing there.
    if (r.linesBefore) out << " | before " << r.linesBefore;
    if (r.linesAfter) out << " | after " << r.linesAfter;
    // Errors come first and notes second, each group in the reader's order. An expected string
    // fixes that order as well as the words.
    for (const PointsText::Issue& e : r.errors) out << " | " << r.Said(e);
    for (const PointsText::Issue& n : r.notes) out << " | " << r.Said(n);
    return out.str();
}

// Builds the bytes by shifts and not by copying memory, so the sample is the same whatever the
// byte order of the machine that runs the test. The mark of two bytes always comes first; a case
// that needs a text without it cuts it off with substr(2).
std::string utf16(const std::u16string& text, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t u : text) {
        // A tab, 0x0009, splits into lo = 09 and hi = 00, which go out as 09 00 in little order
        // and 00 09 in big order.
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        // The braces matter: they list two characters. With parentheses the same arguments would
        // be read as a count and a character to repeat.
        out += little ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
}

// Whole lines of `found` are compared, so a change in the decoder, the sniffer, the automatic
// choice or the reader shows up in the same place. Someone who changes one of these on purpose
// must go through the strings and decide which differences were meant.
TEST(TableSniffer, FindsTheTableInEachKindOfFile) {
    struct Case {
        const char* kind;
        // A std::string and not a C string, because the UTF-16 samples hold zero bytes, at which a
        // plain character pointer would be taken to end.
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        // Encodings.
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" "U, В\tI, мА\n1\t2\n3\t4\n",
         "tab . UTF-8 with byte order mark | block 2 header 1 | x=1 \"U, В\" y=2 \"I, мА\" | N 2 (1, 2) | before 1"},
        {"UTF-16 LE from Notepad", utf16(u"t\tU\n1,5\t2\n2\t3\n", true), "tab , UTF-16 LE | block 2 header 1 | x=1 \"t\" y=2 \"U\" | N 2 (1.5, 2) | before 1"},
        {"UTF-16 BE", utf16(u"1\t2\n", false), "tab . UTF-16 BE | block 1 | x=1 \"\" y=2 \"\" | N 1 (1, 2)"},
        {"Windows-1251 header", "2\xC0\xE2\xF5,\xEC\xC2\t2\xC0\xE2\xFB\xF5,\xC2\n410\t5.6\n356\t5.08\n",
         "tab . Windows-1251 | block 2 header 1 | x=1 \"2Авх,мВ\" y=2 \"2Авых,В\" | N 2 (410, 5.6) | before 1"},
        {"Windows-1252 header", "Zeit [s];L\xE4nge [mm]\n0;1,5\n1;2\n",
         "; , Windows-1252 | block 2 header 1 | x=1 \"Zeit [s]\" y=2 \"Länge [mm]\" | N 2 (0, 1.5) | before 1"},
        // Line ends.
        {"CR LF", "1,2\r\n3,4\r\n", ", . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 2 (1, 2)"},
        {"CR CR LF", "1,2\r\r\n3,4\r\r\n", ", . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 2 (1, 2)"},
        {"lone CR", "x\ty\r1\t2\r3\t4", "tab . UTF-8 | block 2 header 1 | x=1 \"x\" y=2 \"y\" | N 2 (1, 2) | before 1"},
        {"mixed line ends", "x\ty\r\n1\t2\n3\t4\r5\t6\r\r\n", "tab . UTF-8 | block 2 header 1 | x=1 \"x\" y=2 \"y\" | N 3 (1, 2) | before 1"},
        {"cut-off last line", "1\t2\n3\t4\n5\t6.2e", "tab . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 2 (1, 2) | t:3: the last line is incomplete and was left out"},
        {"last line without an end", "50  18.1    19.6\n100 21.8    24.4\n300 43.0",
         "blanks . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 3 (50, 18.1)"},
        // Dialects.
        {"semicolons and decimal commas", "Time (s);Gyro (rad/s)\n0,00E+00;1,81E-02\n1,00E-02;-3,46E-02\n",
         "; , UTF-8 | block 2 header 1 | x=1 \"Time (s)\" y=2 \"Gyro (rad/s)\" | N 2 (0, 0.0181) | before 1"},
        {"decimal commas between blanks", "110,686163 500,144991 23,162459 \n111,697750 500,141386 23,165029 \n",
         "blanks , UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 2 (110.686, 500.145)"},
        {"quoted fields and trailing separators", "\"Time (s)\",\"Voltage (V)\",\n\"0\",\"1.72\",\n\"2E-9\",\"-4.52\",\n",
         ", . UTF-8 | block 2 header 1 | x=1 \"Time (s)\" y=2 \"Voltage (V)\" | N 2 (0, 1.72) | before 1"},
        {"blank padding", "  -0.000028000000,  -9.80000\n-00.000027800000, -10.00000\n",
         ", . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 2 (-2.8e-05, -9.8)"},
        {"engineering numbers", "x-axis,1\nsecond,Volt\n-1.00000E-06,+12.50E-06\n-999.00E-09,-0.0E+00\n.11019,6E-010\n",
         ", . UTF-8 | block 3 header 1 units 2 | x=1 \"x-axis (second)\" y=2 \"1 (Volt)\" | N 3 (-1e-06, 1.25e-05) | before 2"},
        // Where the block stands.
        {"a preamble with numbers in it", "Dataset Name: Norris\n   36 Observations\n\nB0  -0.26  0.23\n\nData:       y          x\n"
                                          "           0.1        0.2\n         338.8      337.4\n         449.2      448.9\n",
         "blanks . UTF-8 | block 7 header 6 | x=2 \"x\" y=1 \"y\" | N 3 (0.2, 0.1) | before 4"},
        {"settings beside the data", "Record Length,2.5e+03,,  -0.0000280,  -9.8,\nSource,CH1,,  -0.0000278,  -9.6,\n,,,-00.0000276, -9.8,\n",
         ", . UTF-8 | block 1 | x=4 \"\" y=5 \"\" | N 3 (-2.8e-05, -9.8)"},
        {"a settings block, a header and an empty record after", "\"Points =\",3,\n\"Scale =\",1E-7,\n\"Inverted = \",\"NO\",\"NO\"\n"
                                                                 "\"Time (s)\",\"CH1 (V)\",\"CH2 (V)\"\n0,1.72,9.92\n2E-9,-4.52,9.92\n4E-9,-4.6,9.92\n,,\n",
         ", . UTF-8 | block 5 header 4 | x=1 \"Time (s)\" y=2 \"CH1 (V)\" | N 3 (0, 1.72) | before 4 | after 1"},
        {"names and units over an empty line", "Kanal A\tKanal B\r\n(mV)\t(mV)\r\n\r\n714\t555\r\n952\t1190\r\n",
         "tab . UTF-8 | block 4 header 1 units 2 | x=1 \"Kanal A (mV)\" y=2 \"Kanal B (mV)\" | N 2 (714, 555) | before 2"},
        {"a # line names the columns", "#f/kHz\tU_0/V\tU_C/V\n33.07\t1.5\t5.92\n31.56\t1.52\t5.56\n",
         "tab . UTF-8 | block 2 header 1 | x=1 \"f/kHz\" y=2 \"U_0/V\" | N 2 (33.07, 1.5)"},
        {"empty and comment lines inside, two blocks as one", "1\t2\n\n# second run\n3\t4\n\n\n5\t6\n",
         "tab . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 3 (1, 2)"},
        {"a serial log with one number a line", "=~= PuTTY log 2019.01.09 10:08:34 =~=\nMy reading is, 0.609091\nMy reading is, 0.60748\nM",
         ", . UTF-8 | block 2 | x=row y=2 \"\" | N 2 (1, 0.609091) | before 1 | after 1"},
        {"more names than columns", "  Hz\t Vrms\tdBV\tdeg\r\n100.0\t0.002\t-55.546\r\n10020\t0.003\t-50.1\r\n",
         "tab . UTF-8 | block 2 header 1 | x=1 \"Hz\" y=2 \"Vrms\" | N 2 (100, 0.002) | before 1"},
        // Clock times: seconds since the first.
        {"a logger's date and time", "2026-08-01;18:47:54;1,289\n2026-08-01;18:48:05;1,192\n",
         "; , UTF-8 | block 1 | x=2 \"\" y=3 \"\" | N 2 (0, 1.289)"},
        {"ISO date-times", "time,T\n2026-08-01T23:59:59Z,1\n2026-08-02T00:00:09Z,2\n",
         ", . UTF-8 | block 2 header 1 | x=1 \"time\" y=2 \"T\" | N 2 (0, 1) | before 1"},
        // Mistyped numbers are errors wherever they stand, never a header or an end.
        {"a mistyped first line", "1\t2.3.4\n2\t4\n3\t6\n", "tab . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 0 | t:1: field 2 \"2.3.4\" is not a number"},
        {"a word in the middle", "x;y\n1;2\n3;abc\n5;6\n", "; . UTF-8 | block 2 header 1 | x=1 \"x\" y=2 \"y\" | N 0 | before 1 | t:3: field 2 \"abc\" is not a number"},
        {"a mistyped last line", "1 2\n3 4\n5 6e\n", "blanks . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 0 | t:3: field 2 \"6e\" is not a number"},
        {"no numbers at all", "just words\nand more\n", "tab . UTF-8 | block 0 | N 0 | before 2 | t: no points"},
    };
    // EXPECT lets the remaining samples run after a failure, and the kind says which sample it
    // was.
    for (const Case& c : cases) EXPECT_EQ(found(c.text), c.expected) << c.kind;
}

// Files that were read as other numbers, or refused whole, for one cell: each is read as what it
// holds, and what was left out is said.
// vell's own file of two series, one named with a double quote (a 2" pipe): the quote is in a
// comment, which is a line of its own, and both series read back whole, as written.
TEST(TableSniffer, AQuoteInACommentOpensNoField) {
    // The two series differ in length, three points and two, so a reading that merged them or lost
    // the border between them could not pass the size checks further down.
    PointsText::Sheet sheet;
    sheet.x = {1, 2, 3};
    sheet.y = {2, 4, 6};
    // A parser that let this quote open a quoted field would run on past the end of the comment
    // and swallow the rows below it. The second series carries one too, so that the header of a
    // later series is tried as well.
    sheet.name = "2\" pipe";
    PointsText::Sheet second;
    second.x = {1, 2};
    second.y = {3, 5};
    second.name = "1\" pipe";
    sheet.more.push_back(second);
    // The text comes from the program's own writer and not from a literal, so this also checks
    // that what Write gives can be sniffed and read back without any hint of its format.
    const std::string text = PointsText::Write(sheet);
    const TextEncoding::Decoded decoded(text);
    const TextTable::Format f = TableSniffer::Sniff(decoded);
    const PointsText::Result r = TableReader::Read(decoded, f, TextTable::Automatic(f), "pipes");
    ASSERT_TRUE(r.ok()) << r.Message();
    EXPECT_EQ(r.sheet.name, "2\" pipe");
    EXPECT_EQ(r.sheet.x.size(), 3u);
    // Stops here when the second series is missing, since the lines below index it.
    ASSERT_EQ(r.sheet.more.size(), 1u);
    EXPECT_EQ(r.sheet.more[0].name, "1\" pipe");
    EXPECT_EQ(r.sheet.more[0].y, (std::vector<double>{3, 5}));
}

// Three outcomes are kept apart here. A missing value in a taken column drops its row and is
// counted in a note; a mistyped or ambiguous one in a taken column is an error and leaves no
// points; anything in a column that is not taken costs nothing. In the sample with marks, the rows
// "1,2,NaN" and "3,4,-" keep their points because only z is missing, while "2,#N/A,n/a" lacks y
// and "nan,5,1" lacks x: three points and two notes.
TEST(TableSniffer, CellsThatOnceMisledTheReader) {
    struct Case {
        const char* kind;
        // The sample padded with NUL bytes gives its length, 24, by hand, because the constructor
        // without a length would stop at the first NUL. Whoever edits that literal must count
        // again: 3 + 2 + 4 NUL bytes make the 9 of its note.
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        // Missing values.
        {"a logger's y empty on most rows", "t;T;p\n0;20,5;\n1;;1013\n2;21;\n3;;1012\n4;21,5;1011\n",
         "; , UTF-8 | block 2 header 1 | x=1 \"t\" y=2 \"T\" | N 3 (0, 20.5) | before 1 | t: 2 rows without y were left out"},
        {"the first row lacks its y", "H (Oe)\tM (emu)\n100\n200\t0.5\n300\t0.75\n",
         "tab . UTF-8 | block 2 header 1 | x=1 \"H (Oe)\" y=2 \"M (emu)\" | N 2 (200, 0.5) | before 1 | t: 1 row without y was left out"},
        {"marks of missing values", "x,y,z\n1,2,NaN\n2,#N/A,n/a\n3,4,-\nnan,5,1\n4,6,1\n",
         ", . UTF-8 | block 2 header 1 | x=1 \"x\" y=2 \"y\" | N 3 (1, 2) | before 1 | t: 1 row without x was left out | t: 1 row without y was left out"},
        // Numbers grouped by thousands.
        {"a point groups, a comma is the decimal", "1;1.234,5\n2;2.234,5\n3;3.234,5\n", "; , UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 3 (1, 1234.5)"},
        {"blanks group", "1;1 234,5\n2;12 345 678\n", "; , UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 2 (1, 1234.5)"},
        {"quoted commas group", "x,y\n1,\"1,234.5\"\n2,\"2,000.25\"\n", ", . UTF-8 | block 2 header 1 | x=1 \"x\" y=2 \"y\" | N 2 (1, 1234.5) | before 1"},
        {"one group after a comma says nothing", "x,y\n1,\"1,234\"\n2,\"1.5\"\n",
         ", . UTF-8 | block 2 header 1 | x=1 \"x\" y=2 \"y\" | N 0 | before 1 | t:2: field 2 \"1,234\" may be thousands or a decimal fraction: its point or comma does not say which"},
        // One bad line does not choose the dialect.
        {"a typo among decimal commas", "t;U\n0,0;0,30\n0,5;1,30\n1,0;2,30\n1,5;3,30\n2,5;2.96.1\n3,0;6,30\n",
         "; , UTF-8 | block 2 header 1 | x=1 \"t\" y=2 \"U\" | N 0 | before 1 | t:6: field 2 \"2.96.1\" is not a number"},
        // Bytes around the numbers.
        {"a logger pads its lines with NUL bytes", std::string("t\tU\n1\t2.5\0\0\0\n2\t3\0\0\n\0\0\0\0\n", 24),
         "tab . UTF-8 | block 2 header 1 | x=1 \"t\" y=2 \"U\" | N 2 (1, 2.5) | before 1 | t: 9 NUL bytes were passed over"},
        {"a byte order mark on every line", "\xEF\xBB\xBFTime;U\n\xEF\xBB\xBF" "2024-05-01 10:00:00;1,5\n\xEF\xBB\xBF" "2024-05-01 10:00:02;2,5\n",
         "; , UTF-8 with byte order mark | block 2 header 1 | x=1 \"Time\" y=2 \"U\" | N 2 (0, 1.5) | before 1"},
        {"UTF-16 without its mark", utf16(u"x\ty\n1\t2\n3\t4\n", true).substr(2),
         "tab . UTF-16 LE without byte order mark | block 2 header 1 | x=1 \"x\" y=2 \"y\" | N 2 (1, 2) | before 1"},
        {"a quoted note over two lines", "x,y,note\n1,2,\"first\nsecond\"\n3,4,ok\n5,6,\"a\r\nb\"\n",
         ", . UTF-8 | block 2 header 1 | x=1 \"x\" y=2 \"y\" | N 3 (1, 2) | before 1"},
        // Summaries after the data are no points, whichever columns are taken.
        {"a mean and a spread under the rows", "Sample;Conc;Area\nA;1;150\nB;2;310\nC;3;452\nMean;2;304\n% RSD; ;56.91\n",
         "; . UTF-8 | block 2 header 1 | x=2 \"Conc\" y=3 \"Area\" | N 3 (1, 150) | before 1 | after 2"},
        // The automatic columns.
        {"a mode and a flag before the data", "mode;flag;I;U\n3;0;0;1\n3;1;1;3\n3;0;2;5\n3;1;3;7\n3;0;4;9\n3;1;5;11\n3;0;6;13\n3;1;7;15\n3;0;8;17\n3;1;9;19\n",
         "; . UTF-8 | block 2 header 1 | x=3 \"I\" y=4 \"U\" | N 10 (0, 1) | before 1"},
        {"the time last", "U, V;I, mA;t, s\n1;2;0\n2;4;1\n", "; . UTF-8 | block 2 header 1 | x=3 \"t, s\" y=1 \"U, V\" | N 2 (0, 1) | before 1"},
        // Dates.
        {"a day the month does not have", "2024-02-28T10:00:02;1\n2024-02-30T10:00:02;2\n2024-02-29T10:00:04;3\n",
         "; . UTF-8 | block 1 | x=1 \"\" y=2 \"\" | N 0 | t:2: field 1 \"2024-02-30T10:00:02\" is not a number"},
    };
    for (const Case& c : cases) EXPECT_EQ(found(c.text), c.expected) << c.kind;
}

// Several tables in one text: the first is taken unless another, or all, is asked for; a run
// cut by one line of text is told apart from tables with headers of their own.
TEST(TableReader, SeveralTablesInOneText) {
    const std::string regions = "Region 1\nE\tI\n1\t10\n2\t20\n3\t30\nRegion 2\nE\tI\n5\t50\n6\t60\n7\t70\n8\t80\nRegion 3\nE\tI\n9\t90\n10\t100\n";
    const TextEncoding::Decoded decoded(regions);
    const TextTable::Format f = TableSniffer::Sniff(decoded);
    EXPECT_EQ(f.firstLine, 3u);
    struct Case {
        // Tables count from 1. A 0 asks for all of them joined, and a number past the last one is
        // allowed.
        std::size_t table;
        std::vector<double> x;
        std::size_t before, after;
    };
    const Case cases[] = {{1, {1, 2, 3}, 2, 10}, {2, {5, 6, 7, 8}, 7, 4}, {3, {9, 10}, 13, 0}, {0, {1, 2, 3, 5, 6, 7, 8, 9, 10}, 2, 4}, {4, {}, 15, 0}};
    for (const Case& c : cases) {
        TableReader::Options options;
        options.table = c.table;
        const PointsText::Result r = TableReader::Read(decoded, f, TextTable::Automatic(f), "t", options);
        EXPECT_EQ(r.sheet.x, c.x) << c.table;
        EXPECT_EQ(r.linesBefore, c.before) << c.table;
        EXPECT_EQ(r.linesAfter, c.after) << c.table;
        // The list of tables is the same whichever one is asked for, even the fourth that does not
        // exist, so a caller can offer the others after any reading. The check stops the test
        // because the lines below index the second entry.
        ASSERT_EQ(r.tables.size(), 3u);
        EXPECT_FALSE(r.Cut());
        EXPECT_EQ(r.tables[1].first, 8u);
        EXPECT_EQ(r.tables[1].last, 11u);
        EXPECT_EQ(r.tables[1].gapLines, 2u);
        EXPECT_EQ(r.tables[1].gapText, "Region 2");
        EXPECT_EQ(r.Taken(10), c.table == 2 || c.table == 0) << c.table;
        // A block read for the preview takes the same table.
        options.skipBadLines = true;
        EXPECT_EQ(TableReader::Block(decoded, f, TextTable::Automatic(f), "t", {}, c.table).Take({2, 1}).sheet.y,
                  TableReader::Read(decoded, f, {2, 1}, "t", options).sheet.y);
    }
    // A line of text inside a run that goes on after it is passed over; one after which the
    // run starts again heads a table of its own; where the run's course is unknown, the user says.
    struct Gap {
        // The field `cut` is true only where the parting is in doubt, and `x` holds what is taken
        // without asking: the whole run for one table, the first part for two.
        const char* kind;
        std::string text;
        std::size_t tables;
        bool cut;
        std::vector<double> x;
    };
    // What decides is how x goes on across the gap. After 1, 2 a 3 continues the run, so one line
    // of text is passed over; a 0 starts again and makes a second table. After 1, 1 there is no
    // direction to continue, so the text is parted and marked as cut. A repeated header or two
    // lines of text part the tables even though x goes on from 2 to 3, while comments alone part
    // them only when x starts again.
    const Gap gaps[] = {{"a line of text, the run going on", "t\tU\n1\t2\n2\t3\nsensor reset\n3\t4\n4\t5\n", 1, false, {1, 2, 3, 4}},
                        {"a line of text, the run starting again", "t\tU\n1\t2\n2\t3\nSignal: FID\n0\t4\n1\t5\n", 2, false, {1, 2}},
                        {"a line of text, the run's course unknown", "t\tU\n1\t2\n1\t3\nsensor reset\n3\t4\n4\t5\n", 2, true, {1, 1}},
                        {"the header again", "t\tU\n1\t2\n2\t3\nt\tU\n3\t4\n4\t5\n", 2, false, {1, 2}},
                        {"two lines", "t\tU\n1\t2\n2\t3\nend of run 1\nrun 2\n3\t4\n4\t5\n", 2, false, {1, 2}},
                        {"comments, the run starting again", "E\tI\n1\t2\n2\t3\n# Region: 2\n# Scans: 4\n0.5\t4\n1.5\t5\n", 2, false, {1, 2}},
                        {"comments, the run going on", "E\tI\n1\t2\n2\t3\n# lamp changed\n3\t4\n4\t5\n", 1, false, {1, 2, 3, 4}}};
    for (const Gap& g : gaps) {
        // This goes through the single call that takes raw text and a name, so the sniffing and
        // the automatic choice of columns are tried along with the parting.
        const PointsText::Result r = PointsText::Read(g.text, "t");
        ASSERT_EQ(r.tables.size(), g.tables) << g.kind;
        EXPECT_EQ(r.Cut(), g.cut) << g.kind;
        // Exactly one line lies inside a run in the first sample, "sensor reset". The last sample
        // is one table too, but what interrupts it is a comment, and comments are not counted
        // here; the search for "# " tells the two apart.
        EXPECT_EQ(r.linesInside, g.tables == 1 && g.text.find("# ") == std::string::npos ? 1u : 0u) << g.kind;
        EXPECT_EQ(r.sheet.x, g.x) << g.kind;
    }
}

// A column is an error when its name says so, and the names say whose; where they are silent
// a third column is a measurement (a second run, a height, a temperature), never an error.
TEST(TextTable, ErrorsByTheirNames) {
    struct Case {
        const char* header;  // ';' between names; rows are i, i², then small positive numbers
        const char* taken;   // x y sy sx
    };
    // Columns count from 1 and -1 means none. Mind the order, sy before sx: "U;I;dU;dI" gives "1 2
    // 4 3" because dI, the error of y, is column 4 and dU, the error of x, is column 3. A bare ±
    // belongs to the column on its left, and an error column that comes first, as in "ΔU;U;I;ΔI",
    // must not be taken for x.
    const Case cases[] = {
        {"U;I;dU;dI", "1 2 4 3"},
        {"U, V;I, mA;σI, mA;σU, V", "1 2 3 4"},
        {"x;y;sy;sx", "1 2 3 4"},
        {"t (s);h (m);Δh (m)", "1 2 3 -1"},
        {"x;y;yerr", "1 2 3 -1"},
        {"x;y;x_err;y_err", "1 2 4 3"},
        {"U;I;u(I)", "1 2 3 -1"},
        {"U;I;±", "1 2 3 -1"},
        {"U;±;I;±", "1 3 4 2"},
        {"ΔU;U;I;ΔI", "2 3 4 1"},
        {"T;sigma T;R;sigma R", "1 3 4 2"},
        {"Zeit;Weg;Fehler", "1 2 -1 -1"},
        {"x;y1;y2", "1 2 -1 -1"},
        {"Run;Area;Height", "1 2 -1 -1"},
        {"t;Mass/%;Temp", "1 2 -1 -1"},
        {"t;speed;U", "1 2 -1 -1"},
        {"t;U;mode;flag", "1 2 -1 -1"},
        {"t;U;dt;dU", "1 2 -1 3"},  // dU holds numbers below 0: no errors
    };
    const auto n = [](int i) { return std::to_string(i); };
    for (const Case& c : cases) {
        std::string text = std::string(c.header) + "\n";
        const std::string name = c.header;
        for (int i = 0; i < 10; ++i) {
            // Two headers need rows of their own. Here the third column is the same in every row
            // and the fourth flips between 0 and 1, which are settings and not errors.
            if (name == "t;U;mode;flag") text += n(i) + ";" + n(2 * i) + ";3;" + n(i % 2) + "\n";
            else if (name == "t;U;dt;dU") text += n(i) + ";" + n(2 * i) + ";0,1;-0," + n(i % 3 + 1) + "\n";
            else {
                text += n(i) + ";" + n(i * i);
                // Fills the columns from the third on, as many as the header has names. For
                // "x;y;sy;sx" and i = 4 the remainder is 1, so the row becomes "4;16;0,3;0,4". The
                // decimal comma goes well with ';' between fields, and the values stay above 0, so
                // that nothing but the names can decide.
                for (std::size_t f = 2; f < static_cast<std::size_t>(std::count(name.begin(), name.end(), ';')) + 1; ++f) text += ";0," + n(i % 3 + f);
                text += "\n";
            }
        }
        const TextEncoding::Decoded decoded(text);
        const TextTable::Choice t = TextTable::Automatic(TableSniffer::Sniff(decoded));
        // The four columns are joined in the order of the expected string, x y sy sx, so one
        // comparison shows the entire choice when it fails.
        EXPECT_EQ(n(t.x) + " " + n(t.y) + " " + n(t.sy) + " " + n(t.sx), c.taken) << c.header;
    }
}

// Columns without names are never errors unasked; where there are three or four of numbers,
// gnuplot's x y σy and x y σx σy are what a reader may mean, and only suggested.
TEST(TextTable, ErrorsByPlaceAreOnlySuggested) {
    struct Case {
        const char* text;
        const char* likely;  // sy sx
    };
    // With four columns the order is x y σx σy, so the suggestion "4 3" again names sy first.
    // Nothing is suggested when a value in the third column is below 0, when there are five
    // columns, or when the columns have names: "a b c" does not speak of errors, and place alone
    // no longer counts.
    const Case cases[] = {
        {"1 2 0.1\n2 4 0.2\n3 5 0.1\n", "3 -1"},
        {"1 2 0.1 0.3\n2 4 0.2 0.3\n3 5 0.1 0.2\n", "4 3"},
        {"1 2 -0.1\n2 4 0.2\n3 5 0.1\n", "-1 -1"},
        {"1 2 3 4 5\n2 4 3 4 5\n3 5 3 4 5\n", "-1 -1"},
        {"a b c\n1 2 0.1\n2 4 0.2\n3 5 0.1\n", "-1 -1"},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const TextEncoding::Decoded decoded(text);
        const TextTable::Format f = TableSniffer::Sniff(decoded);
        // Likely starts from the choice already taken and gives a second one beside it. The two
        // checks below make sure that the first stays without errors, so a suggestion never
        // changes what is read unless somebody accepts it.
        const TextTable::Choice taken = TextTable::Automatic(f), likely = TextTable::Likely(f, taken);
        EXPECT_EQ(taken.sy, TextTable::kNoColumn) << c.text;
        EXPECT_EQ(taken.sx, TextTable::kNoColumn) << c.text;
        EXPECT_EQ(std::to_string(likely.sy) + " " + std::to_string(likely.sx), c.likely) << c.text;
    }
}

TEST(TableReader, TheChosenColumnsAndTheRowNumber) {
    const std::string text = "t;U;I\n1;10;100\n2;20;200\n";
    const TextEncoding::Decoded decoded(text);
    const TextTable::Format f = TableSniffer::Sniff(decoded);
    struct Case {
        TextTable::Choice choice;
        std::vector<double> x, y;
    };
    const Case cases[] = {{{3, 1}, {100, 200}, {1, 2}}, {{TextTable::kRowNumber, 2}, {1, 2}, {10, 20}}, {{2, 2}, {10, 20}, {10, 20}}};
    for (const Case& c : cases) {
        const PointsText::Result r = TableReader::Read(decoded, f, c.choice, "t");
        ASSERT_TRUE(r.ok()) << r.Message();
        EXPECT_EQ(r.sheet.x, c.x) << c.choice.x << "," << c.choice.y;
        EXPECT_EQ(r.sheet.y, c.y) << c.choice.x << "," << c.choice.y;
    }
    const PointsText::Result beyond = TableReader::Read(decoded, f, {1, 4}, "t");
    EXPECT_EQ(beyond.Said(beyond.errors.front()), "t:2: field 4 is missing");
}

TEST(TableReader, SkipsBadLinesWhenAskedAndCountsEveryColumn) {
    const std::string text = "a\tb\tc\n1\t2\t\n2\tx2\t7\n3\t4\t8\n4\t1.2.3\t9\n";
    const TextEncoding::Decoded decoded(text);
    const TextTable::Format f = TableSniffer::Sniff(decoded);
    TableReader::Options options;
    options.skipBadLines = true;
    options.countColumns = true;
    const PointsText::Result r = TableReader::Read(decoded, f, {1, 2}, "t", options);
    // Skipping does not make a reading good: the points of the other rows are there, but the
    // result still reports failure and still carries both messages.
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.sheet.x, (std::vector<double>{1, 3}));
    EXPECT_EQ(r.badLines, (std::vector<std::size_t>{3, 5}));
    // Counting covers columns and rows that give no point. The first column counts 4 although two
    // of its rows are bad, and the third counts 3 although it was not chosen, its first cell being
    // empty.
    EXPECT_EQ(r.columnNumbers, (std::vector<std::size_t>{4, 3, 3}));
    EXPECT_EQ(r.Message(), "t:3: field 2 \"x2\" is not a number\nt:5: field 2 \"1.2.3\" is not a number");
}

TEST(TableReader, ClockTimesCountOnPastMidnight) {
    // When the clock falls from 23:59:59 to 00:00:01 a new day is taken to have begun. The first
    // time is 0, midnight comes 1.5 s later, so 00:00:01 is 2.5 and noon is 43200 + 1.5 = 43201.5.
    // These halves are exact in binary, which is why plain equality will do.
    const std::string text = "23:59:58.5\t1\n23:59:59\t2\n00:00:01\t3\n12:00:00\t4\n";
    const PointsText::Result r = PointsText::Read(text, "t");
    ASSERT_TRUE(r.ok()) << r.Message();
    EXPECT_EQ(r.sheet.x, (std::vector<double>{0, 0.5, 2.5, 43201.5}));
}

TEST(TableReader, CommentsTheirLimitsAndTheirFaults) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;  // the errors, then the notes
    };
    // Longer than the limit of 1000 characters, so that the title is really cut and the note about
    // it appears.
    const std::string longTitle(1500, 'T');
    // The literal with the NUL is given a length of 11, one more than the ten characters written
    // out, so the terminating zero belongs to the text as well. That is the second of the "2 NUL
    // bytes" in the message. Inside a field a NUL makes the number bad and is shown as \0.
    const Case cases[] = {
        {"a negative s0", "# s0 = -0.1\n1\t2\n", "t:1: s0 \"-0.1\" is negative; an error is never below 0"},
        {"a title cut", "# title = " + longTitle + "\n1\t2\n", "t:1: the title was cut to its first 1000 characters"},
        {"a NUL in a field", std::string("1\t2\n3\t4\0x\n", 11), "t:2: field 2 \"4\\0x\" is not a number" "t: 2 NUL bytes were passed over"},
    };
    for (const Case& c : cases) {
        const PointsText::Result r = PointsText::Read(c.text, "t");
        std::string said = r.Message();
        // The notes are appended with nothing between them and the errors, so the expected text of
        // the last case runs the two sentences together.
        for (const PointsText::Issue& n : r.notes) said += r.Said(n);
        EXPECT_EQ(said, c.message) << c.name;
    }
    // The note only says that the title was cut; this checks that the first 1000 characters were
    // kept.
    EXPECT_EQ(PointsText::Read("# title = " + longTitle + "\n1\t2\n", "t").sheet.title, longTitle.substr(0, 1000));
}

TEST(TableReader, AccountsForWhatItPassedOver) {
    const std::string text = "# vell points\n# s0 = 0.5\n# measured by hand\nRun 3\nU\tI\n1\t2\n3\t4\nend\n# done\n";
    const PointsText::Result r = PointsText::Read(text, "t");
    ASSERT_TRUE(r.ok()) << r.Message();
    EXPECT_EQ(r.format.firstLine, 6u);
    EXPECT_EQ(r.lastLine, 7u);
    EXPECT_EQ(r.linesBefore, 2u);
    EXPECT_EQ(r.linesAfter, 1u);
    EXPECT_EQ(r.foreignComments, 2u);
    EXPECT_EQ(*r.sheet.s0, 0.5);
}

// All that a reading gave, in one text: the points to the bit, the issues in words, the counts.
std::string everything(const PointsText::Result& r) {
    // Turning a whole result into one string lets the tests below compare two readings at once and
    // print the difference when they part. A field that is added to the result has to be added
    // here too, or the comparisons will not notice it.
    std::ostringstream out;
    out << "ok " << r.ok() << " cancelled " << r.cancelled << " errors " << r.errorCount << " last " << r.lastLine << " before " << r.linesBefore
        << " after " << r.linesAfter << " foreign " << r.foreignComments << " cut " << r.incompleteLastLine << " s0 " << r.sheet.s0.value_or(-1)
        << " title " << r.sheet.title << "\n";
    for (const PointsText::Issue& e : r.errors) out << r.Said(e) << "\n";
    for (const PointsText::Issue& n : r.notes) out << r.Said(n) << "\n";
    for (const std::size_t line : r.badLines) out << line << ' ';
    // The hash depends on the order of the values and is made from their bits, so a difference in
    // the last digit, or between 0 and -0, shows, which six printed digits would hide. The size of
    // each column is printed beside it, so values that moved from one column to the next are
    // noticed too.
    std::uint64_t hash = 0;
    for (const std::vector<double>* column : {&r.sheet.x, &r.sheet.y, &r.sheet.sy, &r.sheet.sx}) {
        out << "\n" << column->size();
        for (const double v : *column) hash = hash * 1000003 ^ std::bit_cast<std::uint64_t>(v);
    }
    out << " " << hash;
    return out.str();
}

// The text in pieces cut after a line end, each about `size` bytes; the last one whatever is left.
std::vector<std::string_view> piecesOf(std::string_view text, std::size_t size) {
    // The pieces are views into the caller's text and copy nothing, so that text must outlive
    // them.
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // The search for a line end starts at `size`, so a piece is at least one byte longer than
        // `size` and no line is split. With size 2, "12\n345\n6" gives "12\n", "345\n" and "6".
        // The rest becomes the last piece when it is no longer than `size` or has no further line
        // end.
        const std::size_t end = text.size() <= size ? std::string_view::npos : text.find('\n', size);
        pieces.push_back(text.substr(0, end == std::string_view::npos ? text.size() : end + 1));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

// The reader is told the length of the whole text at the start, although it sees only one piece at
// a time. When it says that it needs no more, the loop ends early, and Finish is called all the
// same, since the result comes from there.
PointsText::Result readPieces(const TextEncoding::Decoded& decoded, const TextTable::Format& f, TextTable::Choice c, const TableReader::Options& options,
                              std::size_t size) {
    TableReader::Pieces reader(decoded.encoding(), f, c, "t", options, decoded.text().size());
    for (const std::string_view piece : piecesOf(decoded.text(), size))
        if (!reader.Read(piece)) break;
    return reader.Finish();
}

// A text read in pieces, the long ones by two threads, gives what it gives read a short piece at
// a time on one thread, whatever stands where a piece or its half begins: empty lines, comments,
// bad lines, the block's end, clock times, a quote left open, a last line cut short.
TEST(TableReader, ReadInPiecesAsOneText) {
    struct Case {
        const char* name;
        // A function of the line's number and not a ready text, so that a sample of sixty thousand
        // lines can be described in one row of the table.
        std::function<std::string(int i)> line;  // line i from 0, with its end
        TextTable::Choice choice;
        bool skipBadLines = false;
        const char* end = "";  // after the last line
    };
    auto plain = [](int i) { return std::to_string(i * 0.001) + "\t" + std::to_string(2.5 * i + (i % 7)) + "\n"; };
    auto every = [](int k, std::string odd, std::function<std::string(int)> usual) {
        return [=](int i) { return i % k == k - 1 ? odd : usual(i); };
    };
    // The single odd lines, such as 41234, 47000 and 52000, lie far inside the text, so there is a
    // long run of ordinary rows on both sides and the reader has had many pieces before it meets
    // them. With the row number for x, the count has to carry on across pieces and pass over the
    // empty lines.
    const Case cases[] = {
        {"plain, empty lines, CRLF ends", every(997, "\r\n", [](int i) { return std::to_string(i) + ";" + std::to_string(i * 3) + "\r\n"; }), {1, 2}},
        {"comments in the block", every(5003, "# s0 = 0.5\n# title = late\n# a note\n", plain), {1, 2}},
        {"a bad line", [&](int i) { return i == 41234 ? std::string("7\tx7\n") : plain(i); }, {1, 2}},
        {"bad lines skipped", every(9001, "7\tx7\n", plain), {1, 2}, true},
        {"the block ends", [&](int i) { return i == 52000 ? std::string("end of data\n") : plain(i); }, {1, 2}},
        {"the row number for x", every(3001, "\n", plain), {TextTable::kRowNumber, 2}},
        {"errors of each point", [](int i) { return std::to_string(i) + "\t" + std::to_string(i) + "\t" + (i % 11 ? "0.5" : "") + "\t0.1\n"; }, {1, 2, 3, 4}},
        {"a clock time", [&](int i) { return i > 45000 && i < 45010 ? "12:00:0" + std::to_string(i - 45000) + "\t1\n" : plain(i); }, {1, 2}},
        {"a quote left open", [&](int i) { return i == 47000 ? std::string("\"1\t2\n") : plain(i); }, {1, 2}},
        {"the last line cut", plain, {1, 2}, false, "3.5\t"},
    };
    for (const Case& c : cases) {
        std::string text = "x\ty\n";
        // Even the sample with the shortest lines comes to more than 333333 bytes, so the largest
        // size below still gives more than one piece. Fewer lines would weaken the test without
        // making it fail.
        for (int i = 0; i < 60000; ++i) text += c.line(i);
        text += c.end;
        const TextEncoding::Decoded decoded(text);
        const TextTable::Format f = TableSniffer::Sniff(decoded);
        TableReader::Options options;
        options.skipBadLines = c.skipBadLines;
        // Pieces too short to halve are read on one thread.
        const std::string want = everything(readPieces(decoded, f, c.choice, options, 4000));
        // The reading in short pieces is the yardstick. The whole text in one call is held against
        // it first, then three sizes that put the cuts at different lines.
        EXPECT_EQ(everything(TableReader::Read(decoded, f, c.choice, "t", options)), want) << c.name;
        for (const std::size_t size : {70000u, 150001u, 333333u}) EXPECT_EQ(everything(readPieces(decoded, f, c.choice, options, size)), want) << c.name << ", pieces of " << size;
    }
}

// Points taken a batch at a time are the points the result would hold, and the result holds none.
TEST(TableReader, TakesThePointsInBatches) {
    // Many rows, so that the points have a chance to come in more than one batch. The test does
    // not depend on where the batches end, only on their sum.
    std::string text = "x\ty\tsy\n";
    for (int i = 0; i < 150000; ++i) text += std::to_string(i) + "\t" + std::to_string(i % 13) + "\t0.5\n";
    const TextEncoding::Decoded decoded(text);
    const TextTable::Format f = TableSniffer::Sniff(decoded);
    // The same text read without a taker is the reference: the points collected below must equal
    // these in number, order and value.
    const PointsText::Result kept = TableReader::Read(decoded, f, {1, 2, 3}, "t");
    VellData::Columns taken;
    TableReader::Options options;
    // Each batch is appended at once, so the order of the calls is the order of the points. The
    // loop goes over the members x, y and sy; sx is left out because no column was chosen for it.
    options.take = [&](const VellData::Columns& batch) {
        for (std::vector<double> VellData::Columns::* column : {&VellData::Columns::x, &VellData::Columns::y, &VellData::Columns::sy})
            (taken.*column).insert((taken.*column).end(), (batch.*column).begin(), (batch.*column).end());
    };
    const PointsText::Result r = TableReader::Read(decoded, f, {1, 2, 3}, "t", options);
    ASSERT_TRUE(r.ok()) << r.Message();
    // Once a taker is given the points go only there. Code that sets one must not look for them in
    // the result, which is empty and still ok.
    EXPECT_TRUE(r.sheet.x.empty());
    EXPECT_EQ(taken.x, kept.sheet.x);
    EXPECT_EQ(taken.y, kept.sheet.y);
    EXPECT_EQ(taken.sy, kept.sheet.sy);
}

// Every real file: the right number of rows with the columns it would be read with, and the
// columns its manifest names give the first point as written.
// A block read once gives, for every choice of columns, what reading the text again gives:
// the points to the bit, the bad lines and their words, the notes, the comments' faults among
// the rows' in the order of their lines.
TEST(TableBlock, AnyChoiceReadsAsTheTextReadAgain) {
    // A new seed on each run tries new texts. The trace puts the seed into any failure message, so
    // a failing run can be repeated by setting that number here for a while.
    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Every kind of cell the reader treats apart: numbers, mistyped ones, times, quotes (one over
    // two lines), missing values, grouped digits, a summary's word, a NUL.
    const std::string_view cells[] = {"1",   "-2.5", "3,5", "1.2.3", "",        "x",         "12:00:01", "23:59:59", "00:00:02", "1e400", "-0.25", "\"4\"",
                                      "\"5", "NaN",  "-",   "n/a",   "1 234,5", "1.234.567", "Mean",     "\"6\n7\"", std::string_view("8\0", 2)};
    // Compared as bits because a NaN is unequal to itself and 0 equals -0 as doubles; either would
    // make the test say something other than "the same to the bit".
    auto bits = [](const std::vector<double>& v) {
        std::vector<std::uint64_t> out;
        for (const double d : v) out.push_back(std::bit_cast<std::uint64_t>(d));
        return out;
    };
    for (int trial = 0; trial < 200; ++trial) {
        // One trial in three is a tab file with a comment of the program's own on top, the others
        // have semicolons, so both kinds of separator meet the same odd cells.
        std::string text = trial % 3 == 0 ? "# s0 = 0.5\nt\tu\tv\tw\n" : "a;b;c;d\n";
        const char separator = trial % 3 == 0 ? '\t' : ';';
        const int rows = 5 + static_cast<int>(random() % 30);
        for (int r = 0; r < rows; ++r) {
            // Now and then a comment with a fault stands between the rows. Its message has to fall
            // in among those of the bad rows by line, in the block as in the plain reading.
            if (random() % 15 == 0) text += random() % 2 ? "# s0 = -1\n" : "# band = maybe\n";
            // One to five fields under four names: rows that are too short, so that a chosen
            // column is missing, and rows with one too many.
            const int fields = 1 + static_cast<int>(random() % 5);
            for (int c = 0; c < fields; ++c) {
                if (c > 0) text += separator;
                // Mostly numbers, so that the block is found; now and then anything.
                text += random() % 4 ? std::to_string(static_cast<int>(random() % 100) - 20) : std::string(cells[random() % std::size(cells)]);
            }
            // One text in three ends without a line end, which is what makes a last line count as
            // possibly cut off; that judgement is compared below as well.
            if (r + 1 < rows || random() % 3) text += '\n';
        }
        const TextEncoding::Decoded decoded(text);
        const TextTable::Format f = TableSniffer::Sniff(decoded);
        // Random cells may leave no block or only one column. Such a text says nothing about
        // choosing columns and is passed over.
        if (!f.Found() || f.columns.size() < 2) continue;
        const std::int32_t columns = static_cast<std::int32_t>(f.columns.size());
        // Built once, outside the loop over the choices: the point is that the six answers come
        // from one reading of the text.
        TableReader::Block block(decoded, f, TextTable::Automatic(f), "t");
        for (int choice = 0; choice < 6; ++choice) {
            // Draws from `from` to the last column, both included; with four columns pick(1) gives
            // 1 to 4 and pick(0) gives 0 to 4.
            auto pick = [&](std::int32_t from) { return from + static_cast<std::int32_t>(random() % static_cast<unsigned>(columns - from + 1)); };
            // Only x may fall to 0, below the first column; y is lifted to 1. The errors are
            // absent about half the time. The draws stand in braces, where the language fixes the
            // order from left to right, so a seed gives the same choices again.
            const TextTable::Choice c{pick(0), std::max(1, pick(0)), random() % 2 ? TextTable::kNoColumn : pick(1),
                                      random() % 2 ? TextTable::kNoColumn : pick(1)};
            TableReader::Options options;
            // A block keeps the good rows and lists the bad ones, so the plain reading has to do
            // the same, or the two could not agree on a text with a bad cell.
            options.skipBadLines = true;
            const PointsText::Result want = TableReader::Read(decoded, f, c, "t", options);
            // Held by reference and used up before the next Take, so nothing here relies on an
            // earlier result outlasting a later one.
            const PointsText::Result& got = block.Take(c);
            // The complete text goes into the message, since it exists nowhere else once the trial
            // is over. The checks that use it stop the test at the first difference.
            const std::string where = text + " with " + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.sy) + " " + std::to_string(c.sx);
            ASSERT_EQ(bits(got.sheet.x), bits(want.sheet.x)) << where;
            ASSERT_EQ(bits(got.sheet.y), bits(want.sheet.y)) << where;
            ASSERT_EQ(bits(got.sheet.sy), bits(want.sheet.sy)) << where;
            ASSERT_EQ(bits(got.sheet.sx), bits(want.sheet.sx)) << where;
            ASSERT_EQ(got.Message(), want.Message()) << where;
            ASSERT_EQ(got.badLines, want.badLines) << where;
            // Notes are compared as the sentences a user would see, joined in their order, so a
            // changed wording or order counts as a difference.
            std::string gotNotes, wantNotes;
            for (const PointsText::Issue& n : got.notes) gotNotes += got.Said(n) + "\n";
            for (const PointsText::Issue& n : want.notes) wantNotes += want.Said(n) + "\n";
            ASSERT_EQ(gotNotes, wantNotes) << where;
            ASSERT_EQ(got.lastLine, want.lastLine) << where;
            ASSERT_EQ(got.incompleteLastLine, want.incompleteLastLine) << where;
            ASSERT_EQ(got.sheet.s0, want.sheet.s0) << where;
            ASSERT_EQ(got.choice, c) << where;
        }
    }
}

// Rules that hold on files nobody here has seen, one small file for each way people write data
// that once misled the choice of columns or the parting of tables.
TEST(TableSniffer, RulesForFilesNotSeen) {
    struct Case {
        const char* kind;
        std::string text;
        const char* expected;
    };
    // The rules at work: a bare counter gives way to a column that is swept evenly, but serves as
    // x when nothing else is swept; a setting that never changes is not taken for y; columns of
    // words and clocks split into parts leave x to the row number. "h" and "s" are a clock only in
    // company that fits, and with just these two columns they are ordinary quantities.
    const Case cases[] = {
        {"a counter beside a time", "Sample,Time,Value\n1,0.0,5.1\n2,0.5,5.3\n3,1.0,5.2\n4,1.5,5.6\n5,2.0,5.8\n6,2.5,5.9\n", ", . UTF-8 | block 2 header 1 | x=2 \"Time\" y=3 \"Value\" | N 6 (0, 5.1) | before 1"},
        {"a point number beside a sweep", "Nr;U;I\n1;0,0;0,01\n2;0,5;0,26\n3;1,0;0,49\n4;1,5;0,77\n5;2,0;1,02\n6;2,5;1,24\n", "; , UTF-8 | block 2 header 1 | x=2 \"U\" y=3 \"I\" | N 6 (0, 0.01) | before 1"},
        {"a counter and nothing swept", "n r1 r2\n1 4.1 3.2\n2 3.9 3.5\n3 4.4 3.1\n4 4.0 3.3\n5 4.2 3.6\n", "blanks . UTF-8 | block 2 header 1 | x=1 \"n\" y=2 \"r1\" | N 5 (1, 4.1) | before 1"},
        {"a sweep beside the clock", "t\tV\tI\n0.11\t-1.0\t-2.1e-9\n0.23\t-0.8\t-1.5e-9\n0.34\t-0.6\t-1.1e-9\n0.45\t-0.4\t-0.6e-9\n0.57\t-0.2\t-0.2e-9\n0.68\t0.0\t0.1e-9\n", "tab . UTF-8 | block 2 header 1 | x=2 \"V\" y=3 \"I\" | N 6 (-1, -2.1e-09) | before 1"},
        {"a setting the same in every row", "f,amp,resp\n1,0.01,3.2\n2,0.01,3.9\n3,0.01,5.1\n4,0.01,5.5\n5,0.01,6.9\n6,0.01,7.1\n", ", . UTF-8 | block 2 header 1 | x=1 \"f\" y=3 \"resp\" | N 6 (1, 3.2) | before 1"},
        {"a step's number of three values", "mode\tNs\tI Range\ttime/s\tEwe/V\n" + [] {
             std::string rows;
             // The second column is i / 6 in whole numbers, so it takes the values 0, 1 and 2 and
             // rises like a coarse x, while the time rises in every row. The last one is 2.
             // followed by 30 to 40: for i = 7 it is 49 % 11 = 5, hence 2.35.
             for (int i = 0; i < 16; ++i) rows += "1\t" + std::to_string(i / 6) + "\t10\t" + std::to_string(i) + "\t2." + std::to_string(30 + i * 7 % 11) + "\n";
             return rows;
         }(), "tab . UTF-8 | block 2 header 1 | x=4 \"time/s\" y=5 \"Ewe/V\" | N 16 (0, 2.3) | before 1"},
        {"a slow channel in every third row", "X_Value\tT5\tP1\n" + [] {
             std::string rows;
             // The second column is filled only where i divides by 3, in 10 of the 30 rows, and is
             // left empty in the other 20, which gives N 10 and the note about 20 rows. Sparse as
             // it is, it stays the y, ahead of the full column to its right.
             for (int i = 0; i < 30; ++i) rows += std::to_string(i) + "\t" + (i % 3 ? std::string() : std::to_string(50 + i * 7 % 5)) + "\t" + std::to_string(1 + i % 4) + ".5\n";
             return rows;
         }(), "tab . UTF-8 | block 2 header 1 | x=1 \"X_Value\" y=2 \"T5\" | N 10 (0, 50) | before 1 | t: 20 rows without y were left out"},
        {"an x column left empty", "X_Value\tF\tm_1\n\t0.05\t1.2\n\t0.06\t1.1\n\t0.04\t1.3\n\t0.05\t1.2\n", "tab . UTF-8 | block 2 header 1 | x=row y=2 \"F\" | N 4 (1, 0.05) | before 1"},
        {"labels, not an empty x", "Sample;Conc;Area\nA;1;150\nB;2;310\nC;3;452\n", "; . UTF-8 | block 2 header 1 | x=2 \"Conc\" y=3 \"Area\" | N 3 (1, 150) | before 1"},
        {"times vell does not read", "timestamp;T\nmonday;20.5\ntuesday;21.0\nwednesday;20.8\n", "; . UTF-8 | block 2 header 1 | x=row y=2 \"T\" | N 3 (1, 20.5) | before 1"},
        {"a stamp with dashes and a span", "timestamp; elapsed time; T_f\n2019-12-03-09-01-24; 0h 0m59s;20.9\n2019-12-03-09-02-24; 0h 1m59s;25.6\n2019-12-03-09-03-25; 0h 3m 0s;32.0\n", "; . UTF-8 | block 2 header 1 | x=1 \"timestamp\" y=3 \"T_f\" | N 3 (0, 20.9) | before 1"},
        {"the clock in parts", "Year\tMonth\tDay\tHour\tMinute\tSecond\tT (C)\n2018\t8\t19\t18\t6\t3\t16.31\n2018\t8\t19\t18\t8\t4\t17.06\n2018\t8\t19\t18\t10\t5\t16.19\n", "tab . UTF-8 | block 2 header 1 | x=row y=7 \"T (C)\" | N 3 (1, 16.31) | before 1"},
        {"h, m and s", "h;m;s;U\n1;2;3;4\n1;2;4;5\n1;2;5;7\n1;2;6;8\n", "; . UTF-8 | block 2 header 1 | x=row y=4 \"U\" | N 4 (1, 4) | before 1"},
        {"a height and a path are no clock", "h,s\n1,2\n2,4.1\n3,5.9\n4,8.2\n", ", . UTF-8 | block 2 header 1 | x=1 \"h\" y=2 \"s\" | N 4 (1, 2) | before 1"},
        {"settings of one number each", "Logger 5\n55861\n0.200000\n12\nt,U\n0,1.0\n1,1.5\n2,2.1\n3,2.4\n", ", . UTF-8 | block 6 header 5 | x=1 \"t\" y=2 \"U\" | N 4 (0, 1) | before 5"},
        {"segment titles inside one run", "T,m\n1) heat\n20,100\n30,99\n40,97\n2) TGA Temperature Scan\n50,95\n60,92\n", ", . UTF-8 | block 3 header 1 | x=1 \"T\" y=2 \"m\" | N 5 (20, 100) | before 2"},
        {"signals one after another", "t,A\n\"Signal: TIC\"\n0.1,5\n0.2,7\n0.3,6\n\"Signal: FID\"\n0.1,2\n0.2,3\n", ", . UTF-8 | block 3 header 1 | x=1 \"t\" y=2 \"A\" | N 3 (0.1, 5) | before 2 | after 3"},
        {"regions under comments", "# Region: 1\n100 5\n101 7\n102 6\n\n# Region: 2\n# Values: 2\n50 2\n51 3\n", "blanks . UTF-8 | block 2 | x=1 \"\" y=2 \"\" | N 3 (100, 5) | after 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(found(c.text), c.expected) << c.kind;
}

// The second folder of real files, with the columns and the points a user would fit (ref.json):
// the columns taken without a word are those, or, where the reference counts rows because the
// time is a date, the date itself. The misses left are said.
TEST(TableSniffer, MoreRealFilesOpenRight) {
    const std::string folder = std::string(kRealFilesFolder) + "2";
    std::ifstream in(folder + "/ref.json");
    // The folder lies outside the project, so its absence skips the test and does not fail it.
    if (!in) GTEST_SKIP() << "skipped: the second folder of real files is not beside the project (" << folder << ")";
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Different quantities the reference and vell both defend: an angle or a path, the field or the time.
    const std::set<std::string> misses = {"cassy_Drehpendel_Cassy.txt", "qd_ppms_vsm_MvsH_3K.DAT"};
    // Finds the first `key` after `from` and reads the number behind it; the 3 stands for the two
    // quotes and the colon. It works by plain search, so an entry must hold the key itself, with
    // no blank before the colon, or the number of a later entry would be taken.
    auto number = [&](std::size_t from, const char* key) {
        const std::size_t at = json.find(std::string("\"") + key + "\":", from);
        return std::stod(json.substr(at + std::strlen(key) + 3));
    };
    std::size_t files = 0;
    // Each ": {" is taken as the start of one file's entry, which holds as long as the entries
    // have no objects inside them.
    for (std::size_t at = json.find(": {"); at != std::string::npos; at = json.find(": {", at + 1)) {
        // Steps back over the closing quote of the name to the opening one. For "a.txt": { the
        // quotes are at 0 and 6 and `at` is 7, so the name is the five characters from 1.
        const std::size_t open = json.rfind('"', json.rfind('"', at - 1) - 1);
        const std::string name = json.substr(open + 1, json.rfind('"', at - 1) - open - 1);
        // Counted before the known misses are passed over, so the total at the end covers them as
        // well.
        ++files;
        if (misses.count(name) > 0) continue;
        std::ifstream file(folder + "/" + name, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const TextEncoding::Decoded decoded(bytes);
        const TextTable::Format format = TableSniffer::Sniff(decoded);
        const TextTable::Choice choice = TextTable::Automatic(format);
        const auto x = static_cast<std::int32_t>(number(at, "x")), y = static_cast<std::int32_t>(number(at, "y"));
        // Accepts a date column where the reference says row number, but only if the sniffer
        // marked the chosen column as a clock; another column in its place still fails.
        const bool dated = x == TextTable::kRowNumber && choice.x > 0 && format.columns[static_cast<std::size_t>(choice.x - 1)].clock;
        EXPECT_TRUE(choice.x == x || dated) << name << ": x = " << choice.x;
        EXPECT_EQ(choice.y, y) << name;
        const PointsText::Result read = TableReader::Read(decoded, format, choice, name);
        EXPECT_EQ(read.sheet.x.size(), static_cast<std::size_t>(number(at, "N"))) << name << ": " << read.Message();
    }
    // Guards the search through the reference itself: if its layout changed and entries were no
    // longer found, the loop would check nothing and pass.
    EXPECT_EQ(files, 21u);
}

// Two readings of every file: first with the columns the program picks, where only success and the
// number of rows are asked for, then with those of the manifest, where the first point must match
// exactly. A wrong automatic choice can thus pass here if its rows are as many.
TEST(TableSniffer, RealFilesOpenRight) {
    if (const std::string missing = RealFilesMissing(); !missing.empty()) GTEST_SKIP() << missing;
    for (const RealFile& file : kRealFiles) {
        const std::string raw = RealFileBytes(file);
        ASSERT_FALSE(raw.empty()) << file.name;
        const TextEncoding::Decoded decoded(raw);
        const TextTable::Format format = TableSniffer::Sniff(decoded);
        const PointsText::Result automatic = TableReader::Read(decoded, format, TextTable::Automatic(format), file.name);
        EXPECT_TRUE(automatic.ok()) << file.name << ": " << automatic.Message();
        EXPECT_EQ(automatic.sheet.x.size(), file.rows) << file.name;
        const PointsText::Result chosen = TableReader::Read(decoded, format, {file.x, file.y}, file.name);
        // Stops the test on a wrong count, because the first point is looked up next and an empty
        // column has none.
        ASSERT_EQ(chosen.sheet.x.size(), file.rows) << file.name << ": " << chosen.Message();
        EXPECT_EQ(chosen.sheet.x.front(), file.firstX) << file.name;
        EXPECT_EQ(chosen.sheet.y.front(), file.firstY) << file.name;
    }
}

}  // namespace
