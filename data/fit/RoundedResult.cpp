#include "data/fit/RoundedResult.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace RoundedResult {

namespace {

// v rounded to the decimal place 10^place, as text.
std::string fixed(double v, int place) {
    char buffer[400];
    if (place < 0) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, -place).ptr;
        std::string text(buffer, end);
        // A value that rounds to zero has no sign.
        if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
        return text;
    }
    // Rounds in units of 10^place, then puts the zeros back: 1234 at place 2 becomes 12, then
    // "1200". A zero gets none, and a negative zero loses its sign.
    const double scaled = std::round(v / std::pow(10.0, place));
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, scaled == 0 ? 0.0 : scaled, std::chars_format::fixed, 0).ptr;
    std::string text(buffer, end);
    if (text != "0") text.append(static_cast<std::size_t>(place), '0');
    return text;
}

std::string superscript(int power) {
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text = power < 0 ? "⁻" : "";
    const std::string plain = std::to_string(power < 0 ? -power : power);
    for (const char c : plain) text += digits[c - '0'];
    return text;
}

// v in scientific form, as its mantissa's text and its power of ten, with `digits` after the
// point, or as few as read back to v where `digits` is negative.
std::pair<std::string, int> scientific(double v, int digits) {
    char buffer[64];
    char* end = digits < 0 ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific).ptr
                           : std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, digits).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    return {text.substr(0, e), std::stoi(text.substr(e + 1))};
}

std::string sixteenDigits(double v) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 16).ptr);
}

}  // namespace

std::optional<Parts> Round(double value, double error) {
    const double sigma = std::fabs(error);
    if (!std::isfinite(value) || sigma == 0 || !std::isfinite(sigma)) return std::nullopt;

    // The error's three leading digits, and the decimal place of its last kept digit.
    int exponent = static_cast<int>(std::floor(std::log10(sigma)));
    long lead = std::lround(sigma / std::pow(10.0, exponent - 2));
    if (lead >= 1000) lead /= 10, ++exponent;
    if (lead < 100) lead *= 10, --exponent;  // log10 a hair below a power of ten
    double shownError = sigma;
    int place;
    if (lead <= 354) {
        place = exponent - 1;
    } else if (lead <= 949) {
        place = exponent;
    } else {
        shownError = std::pow(10.0, exponent + 1);
        place = exponent;
    }

    // A common power of ten for a value far from 1.
    const double size = std::fabs(value);
    const bool far = (size != 0 && size < 1e-3) || size > 1e4;
    const int power = far ? static_cast<int>(std::floor(std::log10(size))) : 0;
    const double unit = std::pow(10.0, power);
    // An error below the last of the 17 digits a double holds of the value: the value as it is
    // held, the error with two digits and its own power of ten ("(9.5 ± 7.1·10⁻⁶⁰⁰)·10²⁹⁹").
    const int lastDigit = (size != 0 ? static_cast<int>(std::floor(std::log10(size))) : 0) - 16;
    if (place < lastDigit) {
        const auto [mantissa, exponent] = scientific(value, -1);
        const auto [errorMantissa, errorExponent] = scientific(sigma, 1);
        const int shown = far ? exponent : 0;
        char buffer[32];
        const std::string plain = far ? mantissa : std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
        return Parts{plain, errorMantissa + "·10" + superscript(errorExponent - shown), shown};
    }
    return Parts{fixed(value / unit, place - power), fixed(shownError / unit, place - power), power};
}

std::string Text(std::string_view name, double value, double error, const Notes& notes) {
    const std::string head = std::string(name) + " = ";
    if (!std::isfinite(value)) return head + (std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf") + notes.noFit;
    const std::optional<Parts> parts = Round(value, error);
    // The value is finite by now, so the error is what Round refused; a NaN error also gets the
    // errorInfinite note.
    if (!parts) return head + sixteenDigits(value) + (std::fabs(error) == 0 ? notes.errorZero : notes.errorInfinite);
    if (parts->power == 0) return head + parts->value + " ± " + parts->error;
    return head + "(" + parts->value + " ± " + parts->error + ")·10" + superscript(parts->power);
}

}  // namespace RoundedResult
