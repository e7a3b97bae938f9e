#pragma once
// The lines of a text, whatever ends them: "\n", "\r\n", "\r\r\n" (a text converted twice), or a
// lone "\r" (old Macintosh files), mixed in one text. The last line may have no end. A byte
// order mark at the start of a line, as some loggers write one on every line, is no part of it.

#include <cstddef>
#include <cstring>
#include <limits>
#include <string_view>

namespace TextLines {

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next line without its end; false after the last one.
    bool Next(std::string_view& line) {
        if (at_ >= text_.size()) return false;
        // The next "\n" is looked for again only once it is passed: lines that end in "\r" alone
        // would otherwise each search the rest of the text.
        if (newline_ == kNotLooked || newline_ < at_) {
            const void* found = std::memchr(text_.data() + at_, '\n', text_.size() - at_);
            newline_ = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
        }
        const std::size_t end = newline_;
        line = text_.substr(at_, end - at_);
        ++number_;
        ended_ = end < text_.size();
        std::size_t next = ended_ ? end + 1 : end;
        if (const void* cr = std::memchr(line.data(), '\r', line.size())) {
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(cr) - line.data());
            std::size_t after = at;
            while (after < line.size() && line[after] == '\r') ++after;
            if (after < line.size()) next = at_ + at + 1;  // a lone "\r" ended the line
            ended_ = true;  // a "\r" ends a line, with or without a "\n" after it
            line = line.substr(0, at);
        }
        if (line.size() >= 3 && line[0] == '\xEF' && line[1] == '\xBB' && line[2] == '\xBF') line.remove_prefix(3);
        at_ = next;
        return true;
    }

    // The number of the line last returned, from 1.
    std::size_t Number() const { return number_; }
    // Whether the line last returned had an end (only the last line of a text may have none).
    bool Ended() const { return ended_; }
    // How far into the text the next line starts.
    std::size_t Offset() const { return at_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    static constexpr std::size_t kNotLooked = std::numeric_limits<std::size_t>::max();
    std::size_t newline_ = kNotLooked;  // where the next "\n" is, or the text's end; passed when below at_
    std::size_t number_ = 0;
    bool ended_ = false;
};

// A quoted field may hold line ends (a spreadsheet's note): a line whose quote is open runs on to
// the line that closes it, over at most kLinesInAField line ends. `closed(text)` says whether the
// text's quotes are all closed. True, the line longer and the cursor past what it took in, where
// the line runs on; else both stay as they were.
inline constexpr std::size_t kLinesInAField = 64;
template <class Closed>
bool RunOn(Cursor& cursor, std::string_view& line, Closed closed) {
    Cursor ahead = cursor;
    std::string_view next;
    for (std::size_t more = 0; more < kLinesInAField && ahead.Ended() && ahead.Next(next); ++more) {
        const std::string_view longer(line.data(), static_cast<std::size_t>(next.data() + next.size() - line.data()));
        if (closed(longer)) {
            line = longer;
            cursor = ahead;
            return true;
        }
    }
    return false;
}

}  // namespace TextLines
