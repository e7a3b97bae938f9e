#include "data/text/LiveLines.h"

#include <algorithm>

#include "data/text/NumberText.h"
#include "data/text/TextEncoding.h"

namespace LiveLines {

namespace {

// The partings a line of numbers is tried in; the one giving the most fields is its shape.
constexpr TextTable::Dialect kNumberDialects[] = {{'\t', true}, {';', true}, {',', false}, {' ', true}};

// The plotter's label:value pairs, parted by any run of blanks, tabs and commas.
void splitPairs(std::string_view line, std::vector<std::string_view>& pairs) {
    pairs.clear();
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t,", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(line.find_first_of(" \t,", start), line.size());
        pairs.push_back(line.substr(start, end - start));
        at = end;
    }
}

// A line of text as devices write it: UTF-8 with no control character but the tab. Bytes read
// at another speed than they were sent are mostly neither.
bool isText(std::string_view line) {
    return std::none_of(line.begin(), line.end(), [](char ch) {
               const auto c = static_cast<unsigned char>(ch);
               return c != '\t' && (c < 0x20 || c == 0x7F);
           }) &&
           TextEncoding::IsUtf8(line);
}

}  // namespace

void Reader::Feed(std::string_view bytes, double seconds, std::vector<double>& x, std::vector<double>& y) {
    if (firstBytes_ < 0 && !bytes.empty()) firstBytes_ = seconds;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r') continue;
        const std::string_view piece = bytes.substr(start, i - start);
        if (partial_.empty() && !partialTooLong_) {
            if (piece.size() <= kLongestLine) Line(piece, seconds, x, y);
            else ++lines_, ++skipped_;
        } else {
            if (!partialTooLong_ && partial_.size() + piece.size() <= kLongestLine) {
                partial_.append(piece);
                Line(partial_, seconds, x, y);
            } else {
                ++lines_, ++skipped_;
            }
            partial_.clear();
            partialTooLong_ = false;
        }
        runWithoutEnd_ = 0;
        garbledRun_ = false;
        start = i + 1;
    }
    const std::string_view rest = bytes.substr(start);
    runWithoutEnd_ += rest.size();
    if (partialTooLong_) return;
    if (partial_.size() + rest.size() > kLongestLine) {
        // No line is this long: its bytes are let go, once they have shown whether they are text.
        partial_.append(rest.substr(0, kLongestLine - partial_.size()));
        garbledRun_ = !isText(partial_);
        partialTooLong_ = true;
        partial_.clear();
        return;
    }
    partial_.append(rest);
}

bool Reader::Garbled() const {
    if (!rows_.empty() || provisional_) return false;
    if (lines_ >= 4 && garbled_ * 2 > lines_) return true;
    return runWithoutEnd_ > 256 && (garbledRun_ || !isText(partial_));
}

bool Reader::Decide(std::string_view line, Shape& shape, std::vector<std::string>& labels) {
    if (line.find(':') != std::string_view::npos) {
        splitPairs(line, parts_);
        const Shape tried{{}, true, parts_.size()};
        labels.clear();
        if (Values(line, tried, values_, &labels)) {
            shape = tried;
            return true;
        }
        labels.clear();
    }
    bool found = false;
    for (const TextTable::Dialect& d : kNumberDialects) {
        if (!TextTable::Split(line, d, parts_, kLongestLine) || parts_.empty() || (found && parts_.size() <= shape.fields)) continue;
        const Shape tried{d, false, parts_.size()};
        if (Values(line, tried, values_)) shape = tried, found = true;
    }
    if (found) Values(line, shape, values_);
    return found;
}

bool Reader::Values(std::string_view line, const Shape& shape, std::vector<double>& values, std::vector<std::string>* labels) {
    if (shape.labels) splitPairs(line, parts_);
    else if (!TextTable::Split(line, shape.dialect, parts_, shape.fields + 1)) return false;
    if (parts_.size() != shape.fields) return false;
    values.resize(shape.fields);
    for (std::size_t c = 0; c < shape.fields; ++c) {
        std::string_view field = parts_[c];
        if (shape.labels) {
            const std::size_t colon = field.find(':');
            if (colon == std::string_view::npos || colon == 0) return false;
            const std::string_view label = TextTable::Trim(field.substr(0, colon));
            if (labels != nullptr) labels->emplace_back(label);
            else if (c >= names_.size() || names_[c] != label) return false;
            field = TextTable::Trim(field.substr(colon + 1));
        }
        if (NumberText::Read(field, shape.dialect.decimalComma, values[c]) != NumberText::Parse::ok) return false;
    }
    return true;
}

void Reader::Line(std::string_view line, double seconds, std::vector<double>& x, std::vector<double>& y) {
    line = TextTable::Trim(line);
    if (line.empty()) return;
    ++lines_;
    if (!isText(line)) {
        ++garbled_, ++skipped_;
        return;
    }
    if (Decided() && Values(line, shape_, values_)) {
        if (provisional_) {
            // A line cut at its start has lost digits of its first field.
            if (!mayBeCut_ || firstLead_ >= Lead(line)) Take(first_, firstSeconds_, x, y);
            else ++skipped_;
            provisional_ = false;
        }
        Take(values_, seconds, x, y);
        return;
    }
    // Until the first line of numbers is followed by one of its shape, a line of another shape
    // of numbers takes its place: the first was a piece of a line.
    Shape shape;
    std::vector<std::string> labels;
    if ((!Decided() || provisional_) && Decide(line, shape, labels)) {
        if (provisional_) ++skipped_;
        shape_ = shape;
        fields_ = shape.fields;
        names_ = std::move(labels);
        if (names_.empty() && !lastWords_.empty()) {
            // The last words above the numbers name their columns, if parted alike.
            std::vector<std::string_view> words;
            if (TextTable::Split(lastWords_, shape.dialect, words, fields_ + 1) && words.size() == fields_ &&
                std::none_of(words.begin(), words.end(), [](std::string_view w) { return NumberText::LooksNumeric(w); })) {
                for (const std::string_view w : words) names_.emplace_back(w);
                --skipped_;
            }
        }
        // A value alone, or the plotter's labelled values, are against the time they came.
        x_ = shape.labels || fields_ == 1 ? kTime : 0;
        y_ = shape.labels || fields_ == 1 ? 0 : 1;
        provisional_ = true;
        mayBeCut_ = lines_ == 1 && firstBytes_ < kJustStarted;
        first_ = values_;
        firstSeconds_ = seconds;
        firstLead_ = Lead(line);
        return;
    }
    ++skipped_;
    if (!Decided()) lastWords_ = line;
}

std::size_t Reader::Lead(std::string_view line) {
    if (shape_.labels) return 0;
    TextTable::Split(line, shape_.dialect, parts_, shape_.fields);
    return parts_.empty() ? 0 : parts_.front().size();
}

void Reader::Take(const std::vector<double>& values, double seconds, std::vector<double>& x, std::vector<double>& y) {
    rows_.insert(rows_.end(), values.begin(), values.end());
    rows_.push_back(seconds);
    Point(rows_.size() / (fields_ + 1) - 1, x, y);
}

void Reader::Point(std::size_t row, std::vector<double>& x, std::vector<double>& y) const {
    const double* values = rows_.data() + row * (fields_ + 1);
    x.push_back(x_ == kTime ? values[fields_] : values[x_]);
    y.push_back(values[y_]);
}

void Reader::Choose(std::int32_t x, std::int32_t y, std::vector<double>& xs, std::vector<double>& ys) {
    if (!Decided() || x < kTime || x >= Columns() || y < 0 || y >= Columns()) return;
    x_ = x, y_ = y;
    xs.clear(), ys.clear();
    for (std::size_t row = 0; row < rows_.size() / (fields_ + 1); ++row) Point(row, xs, ys);
}

}  // namespace LiveLines
