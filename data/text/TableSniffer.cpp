#include "data/text/TableSniffer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "data/text/NumberText.h"
#include "data/text/TextLines.h"

namespace TableSniffer {

namespace {

using TextTable::Dialect;

constexpr std::size_t kSampledLines = 4096;  // lines that are neither empty nor comments
constexpr std::size_t kSampledBytes = 1 << 20;
constexpr std::size_t kMostColumns = 1024;
constexpr std::size_t kCandidateCores = 8;
// Fewer lines of numbers than this before the best run are taken for settings, not a table.
constexpr std::size_t kLeastTableRows = 3;
// A status column: one or two whole numbers over at least kStatusRows rows, or three over
// kStatusRows for each (a mode, a range, a step's number).
constexpr std::size_t kStatusValues = 3;
constexpr std::size_t kStatusRows = 5;
// A time or a sweep steps evenly, but for a clock's jitter: its largest step at most this many
// times its smallest.
constexpr double kSteadySteps = 1.25;
// A units row holds short words: "Volt", "s", "(mV)".
constexpr std::size_t kLongestUnit = 16;

// In order of preference when two read equally well.
constexpr Dialect kDialects[] = {{'\t', false}, {'\t', true}, {';', false}, {';', true},
                                 {',', false},  {' ', false}, {' ', true}};

struct Line {
    std::size_t number = 0;
    std::string_view text;
    bool empty = false;
    bool comment = false;
};

// One line as read by one dialect; masks have bit c - 1 for column c.
struct Shape {
    std::uint64_t numbers = 0;
    std::uint64_t numeric = 0;  // numbers and mistyped numbers
    std::uint64_t words = 0;
    int mistyped = 0;
    int glued = 0;  // fields that hold numbers parted by another dialect's separator ("0,5;1")
};

struct Run {
    long long score = 0;
    std::size_t first = 0, last = 0;  // indices of content lines
    std::uint64_t core = 0;
    bool found = false;
    int widest = 0;  // the most numbers a line of it holds
};

std::uint64_t bit(std::size_t column) { return column < TextTable::kMaskedColumns ? std::uint64_t{1} << column : 0; }

bool isNumber(std::string_view field, bool decimalComma) {
    double value = 0;
    bool dated = false;
    return NumberText::Read(field, decimalComma, value) == NumberText::Parse::ok || NumberText::ReadClock(field, value, dated);
}

// Digits on both sides of a tab or semicolon: a field of a line that other separators part.
bool glued(std::string_view field) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < field.size(); ++i)
        if ((field[i] == ';' || field[i] == '\t') && digit(field[i - 1]) && (digit(field[i + 1]) || field[i + 1] == '-')) return true;
    return false;
}

Shape shapeOf(const std::vector<std::string_view>& fields, bool decimalComma) {
    Shape s;
    for (std::size_t c = 0; c < fields.size(); ++c) {
        const std::string_view f = fields[c];
        if (NumberText::Missing(f)) continue;
        if (isNumber(f, decimalComma)) {
            s.numbers |= bit(c);
            s.numeric |= bit(c);
        } else if (NumberText::LooksNumeric(f)) {
            s.numeric |= bit(c);
            ++s.mistyped;
        } else {
            s.words |= bit(c);
            s.glued += glued(f) ? 1 : 0;
        }
    }
    if (TextTable::Summary(fields)) s.words = ~std::uint64_t{0};
    return s;
}

bool continues(const Shape& s, std::uint64_t core) { return (s.words & core) == 0 && (s.numeric & core) != 0; }

// The best run of lines for one core: the most numbers in it, less the words and the mistyped
// numbers, and less two for each field the line's own separators would have parted, so that the dialect most
// lines agree on wins over one that reads a number in two pieces. With `first`, the first run
// of at least `least` lines instead: the first of several tables, where lines of one number
// each (a header's settings, "55861", "0.200000") are no table of several columns.
Run bestRun(const std::vector<Shape>& shapes, std::uint64_t core, bool first = false, std::size_t least = 0) {
    Run best, current;
    const int columns = std::min(2, std::popcount(core));
    auto close = [&] {
        const bool better = first ? !best.found && current.last - current.first + 1 >= least && current.widest >= columns
                                  : !best.found || current.score > best.score;
        if (current.found && better) best = current;
        current = Run{};
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!continues(shapes[i], core)) {
            close();
            continue;
        }
        if (!current.found) current = Run{0, i, i, core, true};
        current.last = i;
        current.widest = std::max(current.widest, std::popcount(shapes[i].numbers));
        current.score += std::popcount(shapes[i].numbers) - std::popcount(shapes[i].words) - shapes[i].mistyped - 2 * shapes[i].glued;
    }
    close();
    return best;
}

// The cores worth trying: the sets of columns with numbers that lines have most often.
std::vector<std::uint64_t> candidateCores(const std::vector<Shape>& shapes) {
    std::map<std::uint64_t, std::size_t> seen;
    for (const Shape& s : shapes)
        if (s.numbers != 0) ++seen[s.numbers];
    std::vector<std::pair<std::size_t, std::uint64_t>> byCount;
    for (const auto& [mask, count] : seen) byCount.emplace_back(count, mask);
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::uint64_t> cores;
    for (std::size_t i = 0; i < byCount.size() && i < kCandidateCores; ++i) cores.push_back(byCount[i].second);
    return cores;
}

bool unitLike(std::string_view field) {
    if (field.empty()) return true;
    const bool bracketed = (field.front() == '(' || field.front() == '[') && (field.back() == ')' || field.back() == ']');
    return bracketed || (field.size() <= kLongestUnit && field.find(' ') == std::string_view::npos);
}

// A field as a name: doubled quotes single, the code page's letters in UTF-8.
std::string nameOf(std::string_view field, const TextEncoding::Decoded& text) {
    std::string plain;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A name is one line: a line end or a tab a quoted field holds is a blank in it.
        plain += static_cast<unsigned char>(field[i]) < 0x20 ? ' ' : field[i];
        if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
    }
    return text.Utf8(plain);
}

std::string withUnit(const std::string& name, const std::string& unit) {
    if (unit.empty()) return name;
    if (name.empty()) return unit;
    const bool bracketed = unit.front() == '(' || unit.front() == '[';
    return name + (bracketed ? " " + unit : " (" + unit + ")");
}

class Sniffer {
public:
    Sniffer(const TextEncoding::Decoded& text, const Given& given) : text_(text), given_(given) {}

    TextTable::Format Find() {
        TextTable::Format format;
        format.encoding = text_.encoding();
        Sample();
        struct {
            Run run;
            Dialect dialect;
        } best{};
        // The lines the data may start on: from the line given, if one is.
        const auto from = static_cast<std::size_t>(
            std::find_if(content_.begin(), content_.end(), [&](std::size_t i) { return lines_[i].number >= given_.firstLine; }) - content_.begin());
        std::vector<Shape> bestShapes;
        for (const Dialect& d : kDialects) {
            if (given_.dialect && d != *given_.dialect) continue;
            std::vector<Shape> shapes = ShapesUnder(d);
            shapes.erase(shapes.begin(), shapes.begin() + static_cast<std::ptrdiff_t>(from));
            bool better = false;
            for (const std::uint64_t core : candidateCores(shapes)) {
                Run run = bestRun(shapes, core);
                // A line given starts the data, whatever ran before it.
                if (given_.firstLine > 0) run = bestRun(shapes, core, true, 1);
                if (run.found && (!best.run.found || run.score > best.run.score)) best = {run, d}, better = true;
            }
            if (better) bestShapes = std::move(shapes);
        }
        if (!best.run.found) return format;
        // Of several tables in the text, the first is the data; a few lines of numbers before it
        // are not a table.
        if (given_.firstLine == 0) {
            // The best run itself, where no run before it is a table of its columns.
            if (const Run first = bestRun(bestShapes, best.run.core, true, std::min(kLeastTableRows, best.run.last - best.run.first + 1)); first.found) best.run = first;
        } else
            best.run.first += from, best.run.last += from;
        format.dialect = best.dialect;
        format.core = best.run.core;
        std::size_t first = best.run.first, last = best.run.last;
        DescribeColumns(format, first, last);
        // Now that the columns are known, a data line with a mistyped number next to the run
        // joins it; its neighbours beyond may then join too.
        const std::size_t before = first, after = last;
        while (first > from && Keeps(format, first - 1)) --first;
        while (last + 1 < content_.size() && Keeps(format, last + 1)) ++last;
        if (first != before || last != after) DescribeColumns(format, first, last);
        format.firstLine = lines_[content_[first]].number;
        format.rows = last - first + 1;
        NameColumns(format, content_[first]);
        return format;
    }

    // Whether the sample stopped at its bounds rather than at the text's end.
    bool Full() const { return full_; }

private:
    void Sample() {
        TextLines::Cursor cursor(text_.text());
        std::string_view line;
        std::size_t bytes = 0;
        while (content_.size() < kSampledLines && bytes < kSampledBytes && cursor.Next(line)) {
            const std::size_t number = cursor.Number();
            // A comment is a line of its own whatever quotes it holds (a series named 2" pipe),
            // as the reader reads it.
            if (const std::string_view start = TextTable::Trim(line); start.empty() || start.front() != '#') RunOn(cursor, line);
            const std::string_view content = TextTable::Trim(line);
            Line l{number, line, content.empty(), !content.empty() && content.front() == '#'};
            if (!l.empty && !l.comment) {
                content_.push_back(lines_.size());
                bytes += line.size();
            }
            lines_.push_back(l);
        }
        full_ = content_.size() >= kSampledLines || bytes >= kSampledBytes;
    }

    // A line with an open quote runs on to the line that closes it, as the reader reads it: a
    // quoted field may hold line ends.
    static void RunOn(TextLines::Cursor& cursor, std::string_view& line) {
        auto closed = [](std::string_view text) { return std::count(text.begin(), text.end(), '"') % 2 == 0; };
        if (!closed(line)) TextLines::RunOn(cursor, line, closed);
    }

    std::vector<Shape> ShapesUnder(const Dialect& d) {
        std::vector<Shape> shapes;
        shapes.reserve(content_.size());
        for (const std::size_t i : content_) {
            TextTable::Split(lines_[i].text, d, fields_, kMostColumns);
            shapes.push_back(shapeOf(fields_, d.decimalComma));
        }
        return shapes;
    }

    bool Keeps(const TextTable::Format& format, std::size_t content) {
        TextTable::Split(lines_[content_[content]].text, format.dialect, fields_, std::max(kMostColumns, format.columns.size() + 1));
        return TextTable::KeepsShape(fields_, format);
    }

    void DescribeColumns(TextTable::Format& format, std::size_t first, std::size_t last) {
        std::map<std::size_t, std::size_t> fieldCounts;
        std::vector<TextTable::Column> columns;
        // The first values of each column, to tell a status column: kStatusValues + 1 at most.
        std::vector<std::vector<double>> values;
        std::vector<bool> whole;
        // Each column's last value and how it went from row to row.
        struct Course {
            double last = 0, least = std::numeric_limits<double>::infinity(), most = 0;  // steps, in size
            bool seen = false, byOne = true, up = true, down = true;
        };
        std::vector<Course> courses;
        for (std::size_t i = first; i <= last; ++i) {
            TextTable::Split(lines_[content_[i]].text, format.dialect, fields_, kMostColumns);
            ++fieldCounts[fields_.size()];
            for (std::size_t c = 0; c < fields_.size(); ++c) {
                if (c >= columns.size()) columns.resize(c + 1), values.resize(c + 1), whole.resize(c + 1, true), courses.resize(c + 1);
                if (fields_[c].empty()) continue;
                columns[c].empty = false;
                double value = 0;
                bool dated = false;
                if (NumberText::Read(fields_[c], format.dialect.decimalComma, value) == NumberText::Parse::ok) {
                    ++columns[c].numbers;
                    Course& course = courses[c];
                    if (course.seen) {
                        course.byOne = course.byOne && value == course.last + 1;
                        course.up = course.up && value > course.last;
                        course.down = course.down && value < course.last;
                        course.least = std::min(course.least, std::abs(value - course.last));
                        course.most = std::max(course.most, std::abs(value - course.last));
                    }
                    course.last = value;
                    course.seen = true;
                    columns[c].negative = columns[c].negative || value < 0;
                    whole[c] = whole[c] && value == std::floor(value);
                    if (values[c].size() <= kStatusValues && std::find(values[c].begin(), values[c].end(), value) == values[c].end()) values[c].push_back(value);
                } else if (NumberText::ReadClock(fields_[c], value, dated)) {
                    ++columns[c].numbers;
                    columns[c].clock = true;
                }
            }
        }
        // As many columns as most rows have, and any further one that holds a number.
        std::size_t usual = 0, most = 0;
        for (const auto& [count, rows] : fieldCounts)
            if (rows > most) usual = count, most = rows;
        std::size_t width = usual;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].numbers > 0) width = std::max(width, c + 1);
        columns.resize(width);
        for (std::size_t c = 0; c < width; ++c) {
            columns[c].number = static_cast<std::int32_t>(c + 1);
            const std::size_t distinct = c < values.size() ? values[c].size() : 0;
            const bool enough = !columns[c].clock && columns[c].numbers >= kStatusRows;
            columns[c].status = enough && whole[c] && (distinct <= 2 || (distinct <= kStatusValues && columns[c].numbers >= kStatusRows * distinct));
            columns[c].constant = enough && distinct == 1;
            if (c < courses.size()) {
                columns[c].counter = enough && whole[c] && courses[c].byOne;
                // Steps of about one size, as a clock's or a sweep's are; a measurement that
                // merely rises has its own.
                columns[c].steady = columns[c].numbers >= kStatusRows &&
                                    (columns[c].clock || ((courses[c].up || courses[c].down) && courses[c].most <= kSteadySteps * courses[c].least));
            }
        }
        format.columns = std::move(columns);
    }

    // The nearest line above `at` that is not empty.
    std::optional<std::size_t> above(std::size_t at) const {
        while (at > 0)
            if (!lines_[--at].empty) return at;
        return std::nullopt;
    }

    std::vector<std::string_view> fieldsOf(std::size_t line, const Dialect& d) {
        std::string_view text = lines_[line].text;
        if (lines_[line].comment) text = TextTable::Trim(text).substr(1);
        std::vector<std::string_view> fields;
        TextTable::Split(text, d, fields, kMostColumns);
        return fields;
    }

    void NameColumns(TextTable::Format& format, std::size_t blockStart) {
        std::size_t width = format.columns.size();
        const std::optional<std::size_t> nearest = above(blockStart);
        if (!nearest) return;
        std::vector<std::string_view> names = fieldsOf(*nearest, format.dialect);
        std::vector<std::string_view> units;
        std::size_t namesLine = *nearest, unitsLine = 0;
        if (lines_[*nearest].comment) {
            // A comment names the columns only as a header would: a word for every column, no "key = value".
            if (names.size() != width || lines_[*nearest].text.find('=') != std::string_view::npos) return;
            // Nor does a remark that the separator happens to part ("LOGGING with cycle 3.0 sec,
            // and mode 'CPM'", "# Region: 1"): a name holds no number standing alone.
            for (const std::string_view name : names) {
                std::vector<std::string_view> words;
                TextTable::Split(name, {' ', false}, words, kMostColumns);
                if (std::any_of(words.begin(), words.end(), [](std::string_view w) { return isNumber(w, false); })) return;
            }
        } else if (names.size() < 2 && width > 1) {
            // A banner or a title, not names; the names may stand above it ("T,m" over "1) heat").
            const std::optional<std::size_t> over = above(*nearest);
            if (!over || lines_[*over].comment) return;
            std::vector<std::string_view> overNames = fieldsOf(*over, format.dialect);
            if (overNames.size() != width ||
                std::any_of(overNames.begin(), overNames.end(), [&](std::string_view f) { return isNumber(f, format.dialect.decimalComma); }))
                return;
            names = std::move(overNames);
            namesLine = *over;
        } else {
            const auto inWidth = [&](const std::vector<std::string_view>& f) {
                return std::all_of(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(std::min(f.size(), width)), unitLike);
            };
            // Names and units stand on neighbouring lines.
            if (const std::size_t upper = *nearest - 1; *nearest > 0 && !lines_[upper].empty && !lines_[upper].comment && inWidth(names)) {
                std::vector<std::string_view> upperNames = fieldsOf(upper, format.dialect);
                if (upperNames.size() == names.size()) {
                    units = std::move(names);
                    names = std::move(upperNames);
                    unitsLine = lines_[*nearest].number;
                    namesLine = upper;
                }
            }
        }
        // "Data:  y  x" above two columns: the first word says what follows.
        if (names.size() > width && !names.front().empty() && names.front().back() == ':') names.erase(names.begin());
        format.headerLine = lines_[namesLine].number;
        format.unitsLine = unitsLine;
        // The errors vell writes are columns of their own even where no row gives one.
        while (width < names.size() && (names[width] == "sy" || names[width] == "sx")) {
            format.columns.push_back({});
            format.columns.back().number = static_cast<std::int32_t>(++width);
        }
        for (std::size_t c = 0; c < width; ++c) {
            const std::string name = c < names.size() ? nameOf(names[c], text_) : std::string();
            const std::string unit = c < units.size() ? nameOf(units[c], text_) : std::string();
            format.columns[c].name = withUnit(name, unit);
        }
    }

    const TextEncoding::Decoded& text_;
    const Given& given_;
    std::vector<Line> lines_;
    std::vector<std::size_t> content_;  // indices in lines_ of the lines that are neither empty nor comments
    std::vector<std::string_view> fields_;
    bool full_ = false;
};

}  // namespace

TextTable::Format Sniff(const TextEncoding::Decoded& text, bool* beyond, const Given& given) {
    Sniffer sniffer(text, given);
    TextTable::Format format = sniffer.Find();
    if (beyond != nullptr) *beyond = sniffer.Full();
    return format;
}

}  // namespace TableSniffer
