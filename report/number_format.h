// Numbers as the report prints them: fixed patterns "0", "00", "0.0", "0.00", optionally with a
// trailing blank that belongs to the pattern ("0.00 ").
#pragma once

#include <string>
#include <string_view>

namespace lodrex {

// Rounds half away from zero. A value that is not finite prints as an empty text, so a broken
// result never shows as "nan" or "inf" on paper.
std::string format_number(double value, std::string_view pattern);

// The first n characters of a UTF-8 text (not padded).
std::string utf8_left(std::string_view text, std::size_t n);
// Number of characters of a UTF-8 text.
std::size_t utf8_length(std::string_view text);
// Characters from position `from` (0-based) up to, not including, `to`.
std::string utf8_mid(std::string_view text, std::size_t from, std::size_t to);

}  // namespace lodrex
