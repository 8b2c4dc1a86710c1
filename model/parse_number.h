// Numbers as the engineer types them into the boxes and reads them in the labels.
//
// Reading (parse_number) accepts a point or a comma as the decimal separator, whichever the
// system uses, so "12,5" and "12.5" both read 12.5. The rules, in full:
//   - an empty text, or one of blanks only, reads 0 (the boxes then report "<= 0");
//   - blanks (space, tab, no-break spaces) anywhere are skipped, so "1 000" reads 1000;
//   - then the whole text must be: an optional sign, digits with at most one separator
//     ("." or ","), at least one digit, and an optional exponent ("e" or "E", an optional
//     sign, digits). Anything else is not a number: "12abc", "abc", "1,2,3", "1.2.3", "--1",
//     "1e", "inf" and "nan" are refused as not_a_number;
//   - a value beyond the single-precision range ("1e40") is refused as out_of_range; a value
//     too small to represent reads 0;
//   - "-0" reads 0 (the sign of a zero is dropped).
// The system's separator matters only when writing numbers back (format_number).
#pragma once

#include <string>
#include <string_view>
#include <optional>

namespace lodrex {

enum class ParseError {
    not_a_number,  // the text is not a number
    out_of_range,  // a number, but too large for a float
};

struct ParsedNumber {
    float value = 0.0f;
    std::optional<ParseError> error;  // empty when the text was read
    bool ok() const { return !error.has_value(); }
};

ParsedNumber parse_number(std::string_view text);

// Formats a value with one of the display patterns: "0" (whole number), "00" (at least two
// digits), "0.0", "0.00", and the same with a trailing blank ("0.0 ", "0.00 "), which is kept.
// Halves round away from zero; a value that rounds to zero is written without a minus sign.
// A non-finite value gives an empty text. decimal_separator is '.' or ','.
std::string format_number(double value, std::string_view pattern, char decimal_separator = '.');

}  // namespace lodrex
