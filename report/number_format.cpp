/*
 * Formats numbers by a digit pattern and cuts UTF-8 text by character count. format_number splits
 * trailing blanks off the pattern as a suffix, counts the digits before and after the dot, then
 * rounds and zero-pads with snprintf. The UTF-8 helpers count a character at each byte that is not
 * a continuation byte (10xxxxxx).
 */
#include "report/number_format.h"

#include <cmath>
#include <cstdio>

namespace lodrex {

std::string format_number(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return {};
    std::size_t end = pattern.size();
    while (end > 0 && pattern[end - 1] == ' ') --end;
    // Trailing blanks are appended unchanged: "0.00 " gives digits "0.00" and suffix " ".
    const std::string_view suffix = pattern.substr(end);
    const std::string_view digits = pattern.substr(0, end);
    const std::size_t dot = digits.find('.');
    const int whole = static_cast<int>(dot == std::string_view::npos ? digits.size() : dot);
    // "0.00" gives whole 1 and decimals 2; "00" gives whole 2 and decimals 0.
    const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(digits.size() - dot - 1);

    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(value * scale) / scale;  // std::round: half away from zero
    // -0.0 compares equal to 0.0, so this turns negative zero into positive zero.
    if (rounded == 0.0) rounded = 0.0;                    // no "-0.00"
    // The sign counts in the field width so zero padding still yields all the whole digits: 7 with
    // "00" gives "07"; -3.14159 with "0.00" gives width 5 and "-3.14".
    const int width = whole + (decimals > 0 ? decimals + 1 : 0) + (rounded < 0 ? 1 : 0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%0*.*f", width, decimals, rounded);
    return std::string(buf) + std::string(suffix);
}

namespace {

// Byte offset of the character with the given index, or the text's size.
std::size_t utf8_offset(std::string_view text, std::size_t index) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes are skipped, so the returned offset is always the lead byte of a
        // character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == index) return i;
        ++chars;
    }
    return text.size();
}

}  // namespace

std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string utf8_left(std::string_view text, std::size_t n) { return std::string(text.substr(0, utf8_offset(text, n))); }

std::string utf8_mid(std::string_view text, std::size_t from, std::size_t to) {
    const std::size_t a = utf8_offset(text, from);
    const std::size_t b = utf8_offset(text, to);
    // When to is not past from, the result is empty.
    return b > a ? std::string(text.substr(a, b - a)) : std::string();
}

}  // namespace lodrex
