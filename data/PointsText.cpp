/*
 * Turns a sheet of points into text and text back into a sheet. Both writers end in the same row
 * routine, so a file and bare rows differ only in the comment lines ahead of the header. Reading
 * is a chain: the bytes are decoded, the format is sniffed from the decoded text, and the table
 * reader applies that format.
 */
#include "data/PointsText.h"

#include <charconv>

#include "data/NumberText.h"
#include "data/TableReader.h"
#include "data/TableSniffer.h"

namespace PointsText {

namespace {

void appendNumber(std::string& out, double v) {
    char buffer[32];
    // The error code is not looked at: the shortest form of a double takes at most 24 characters,
    // as in -2.2250738585072014e-308.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

void appendRows(std::string& out, const std::vector<double>& x, const std::vector<double>& y, char separator) {
    out += 'x';
    out += separator;
    out += "y\n";
    // 26 bytes a row is an estimate, not a limit; longer rows just make the string grow.
    out.reserve(out.size() + x.size() * 26);
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        appendNumber(out, x[i]);
        out += separator;
        appendNumber(out, y[i]);
        out += '\n';
    }
}

// A title stays on its comment line.
void appendComment(std::string& out, std::string_view key, std::string_view value) {
    if (value.empty()) return;
    out += "# ";
    out += key;
    out += " = ";
    // A line break inside the value would end the comment and leave the rest to be read as a row
    // of its own.
    for (const char c : value) out += c == '\n' || c == '\r' ? ' ' : c;
    out += '\n';
}

}  // namespace

std::string Write(const Sheet& sheet, char separator) {
    std::string out = "# vell points\n# s0 = ";
    // A sheet without S0 is written as 0, so the text does not tell the two apart.
    appendNumber(out, sheet.s0.value_or(0));
    out += '\n';
    appendComment(out, "title", sheet.title);
    appendComment(out, "x", sheet.xTitle);
    appendComment(out, "y", sheet.yTitle);
    appendRows(out, sheet.x, sheet.y, separator);
    return out;
}

std::string WriteRows(const std::vector<double>& x, const std::vector<double>& y) {
    std::string out;
    appendRows(out, x, y, '\t');
    return out;
}

std::string Result::Message() const {
    std::string message;
    for (const std::string& e : errors) message += e + "\n";
    // With 12 errors and 10 of them listed, the last line reads "... and 2 more errors".
    if (errorCount > errors.size()) message += "... and " + std::to_string(errorCount - errors.size()) + " more errors\n";
    if (!message.empty()) message.pop_back();
    return message;
}

bool ReadNumber(std::string_view text, double& value) {
    double v = 0;
    if (NumberText::Read(TextTable::Trim(text), true, v) != NumberText::Parse::ok) return false;
    value = v;
    return true;
}

Result Read(std::string_view text, std::string_view name, const Progress& progress) {
    const TextEncoding::Decoded decoded(text);
    const TextTable::Format format = TableSniffer::Sniff(decoded);
    TableReader::Options options;
    options.progress = progress;
    return TableReader::Read(decoded, format, TextTable::Automatic(format), name, options);
}

}  // namespace PointsText
