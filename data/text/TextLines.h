#pragma once
// The lines of a text, whatever ends them: "\n", "\r\n", "\r\r\n" (a text converted twice), or a
// lone "\r" (old Macintosh files), mixed in one text. The last line may have no end.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace TextLines {

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next line without its end; false after the last one.
    bool Next(std::string_view& line) {
        if (at_ >= text_.size()) return false;
        const char* base = text_.data();
        const std::size_t rest = text_.size() - at_;
        const void* newline = std::memchr(base + at_, '\n', rest);
        const std::size_t end = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - base) : text_.size();
        line = text_.substr(at_, end - at_);
        ++number_;
        ended_ = newline != nullptr;
        std::size_t next = newline ? end + 1 : end;
        if (const void* cr = std::memchr(line.data(), '\r', line.size())) {
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(cr) - line.data());
            std::size_t after = at;
            while (after < line.size() && line[after] == '\r') ++after;
            if (after < line.size()) next = at_ + at + 1;  // a lone "\r" ended the line
            ended_ = true;  // a "\r" ends a line, with or without a "\n" after it
            line = line.substr(0, at);
        }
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
    std::size_t number_ = 0;
    bool ended_ = false;
};

}  // namespace TextLines
