/*
 * Checks parse_number and format_number against tables of cases, one loop per table. Each parse
 * case gives a text, the value it must yield and the error, if any, it must report. Every failing
 * case expects a value of zero as well. Each format case gives a value, a pattern and the exact
 * text expected, so blanks and padding count.
 */
#include "model/parse_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lodrex {
namespace {

// value is compared even when error is set, so a failed parse must also leave its value at exactly
// zero.
struct ParseCase {
    const char* text;
    float value;
    std::optional<ParseError> error;
};

TEST(ParseNumber, ReadsPointOrCommaAndRefusesWhatIsNoNumber) {
    const ParseCase cases[] = {
        {"12.5", 12.5f, {}},
        {"12,5", 12.5f, {}},
        {"", 0.0f, {}},
        {"   ", 0.0f, {}},
        {"  7 ", 7.0f, {}},
        {"1 000", 1000.0f, {}},
        {"1\xC2\xA0"
         "000,5",
         1000.5f,
         {}},  // no-break space between thousands
        {"-3", -3.0f, {}},
        {"+4", 4.0f, {}},
        {"-0", 0.0f, {}},
        {".5", 0.5f, {}},
        {"5.", 5.0f, {}},
        {"1e3", 1000.0f, {}},
        {"2,5E-1", 0.25f, {}},
        {"1e-60", 0.0f, {}},  // too small to hold: zero
        {"1e40", 0.0f, ParseError::out_of_range},
        {"-1e39", 0.0f, ParseError::out_of_range},
        {"12abc", 0.0f, ParseError::not_a_number},
        {"abc", 0.0f, ParseError::not_a_number},
        {"1,2,3", 0.0f, ParseError::not_a_number},
        {"1.2.3", 0.0f, ParseError::not_a_number},
        {"1.2,3", 0.0f, ParseError::not_a_number},
        {"--1", 0.0f, ParseError::not_a_number},
        {"-", 0.0f, ParseError::not_a_number},
        {".", 0.0f, ParseError::not_a_number},
        {"1e", 0.0f, ParseError::not_a_number},
        {"e5", 0.0f, ParseError::not_a_number},
        {"inf", 0.0f, ParseError::not_a_number},
        {"nan", 0.0f, ParseError::not_a_number},
        {"0x10", 0.0f, ParseError::not_a_number},
    };
    for (const ParseCase& c : cases) {
        const ParsedNumber p = parse_number(c.text);
        EXPECT_EQ(p.error, c.error) << "'" << c.text << "'";
        EXPECT_EQ(p.value, c.value) << "'" << c.text << "'";
        // EXPECT_EQ treats -0.0f and 0.0f as equal, so this extra check is what makes "-0" and the
        // underflowing "1e-60" come back as positive zero.
        if (p.value == 0.0f) EXPECT_FALSE(std::signbit(p.value)) << "'" << c.text << "'";
    }
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(FormatNumber, PatternsKeepTheirDigitsAndTrailingBlank) {
    // The digits after the point set the decimals, and a trailing blank is kept. "00" pads 5 to
    // "05" but never cuts 163.4 to two digits. Halves round away from zero: 250.25 gives "250.3"
    // and -0.125 gives "-0.13". A negative value that rounds to zero, -0.04, loses its minus sign.
    const FormatCase cases[] = {
        {0.6f, "0.00 ", "0.60 "}, {60.0, "0.0 ", "60.0 "},
        {2.2f, "0.0 ", "2.2 "},   {320.0, "0.0 ", "320.0 "},
        {12.5, "0.0", "12.5"},    {250.25, "0.0", "250.3"},
        {0.125, "0.00", "0.13"},  {-0.125, "0.00", "-0.13"},
        {163.4, "00", "163"},     {5.0, "00", "05"},
        {0.0, "00", "00"},        {2.0, "0", "2"},
        {-0.04, "0.0", "0.0"},    {1e9, "0.0", "1000000000.0"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(format_number(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(FormatNumber, CommaSystemsAndValuesWithoutANumber) {
    // The third argument replaces the decimal point, so 12.5 with "0.00" becomes "12,50".
    EXPECT_EQ(format_number(12.5, "0.00", ','), "12,50");
    // A value that is no finite number prints as nothing, whatever the pattern, a trailing blank
    // included.
    EXPECT_EQ(format_number(std::nan(""), "0.00"), "");
    EXPECT_EQ(format_number(std::numeric_limits<double>::infinity(), "0.00 "), "");
}

}  // namespace
}  // namespace lodrex
