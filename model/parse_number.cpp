#include "model/parse_number.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace lodrex {
namespace {

// Drops every blank: ASCII space and tab, and the UTF-8 no-break spaces U+00A0 and U+202F that a
// Norwegian system uses between thousands.
std::string without_blanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') continue;
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            ++i;
            continue;
        }
        if (text.compare(i, 3, "\xE2\x80\xAF") == 0) {
            i += 2;
            continue;
        }
        out.push_back(c);
    }
    return out;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Checks the grammar (sign, digits with at most one separator, optional exponent) and returns the
// text with a point as its separator and without a leading '+', ready for from_chars; empty when
// the text is not a number.
std::string normalised(const std::string& t) {
    std::size_t i = 0;
    std::string out;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') out.push_back('-');
        ++i;
    }
    int digits = 0;
    bool separator = false;
    for (; i < t.size(); ++i) {
        if (is_digit(t[i])) {
            out.push_back(t[i]);
            ++digits;
        } else if ((t[i] == '.' || t[i] == ',') && !separator) {
            out.push_back('.');
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0) return {};
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) out.push_back(t[i++]);
        int exponent_digits = 0;
        for (; i < t.size() && is_digit(t[i]); ++i, ++exponent_digits) out.push_back(t[i]);
        if (exponent_digits == 0) return {};
    }
    if (i != t.size()) return {};
    return out;
}

// Roughly log10 of a normalised number's magnitude: positive for 1 and above, enough to tell an
// overflow from an underflow.
long long decimal_exponent(const std::string& n) {
    const auto e = n.find('e');
    const std::string mantissa = n.substr(0, e);
    long long exponent = 0;
    if (e != std::string::npos) {
        const std::string ex = n.substr(e + 1);
        const char* first = ex.data() + (!ex.empty() && ex[0] == '+' ? 1 : 0);
        // Saturate absurdly long exponents; only the sign of the result matters.
        if (std::from_chars(first, ex.data() + ex.size(), exponent).ec != std::errc{})
            exponent = ex[0] == '-' ? -1000000 : 1000000;
    }
    const auto point = mantissa.find('.');
    const auto whole_end = point == std::string::npos ? mantissa.size() : point;
    const auto first_nonzero = mantissa.find_first_of("123456789");
    if (first_nonzero == std::string::npos) return -1000000;  // zero
    const long long place = first_nonzero < whole_end ? static_cast<long long>(whole_end - first_nonzero)
                                                      : -static_cast<long long>(first_nonzero - whole_end - 1);
    return place + exponent;
}

}  // namespace

ParsedNumber parse_number(std::string_view text) {
    const std::string t = without_blanks(text);
    if (t.empty()) return {};
    const std::string n = normalised(t);
    if (n.empty()) return {0.0f, ParseError::not_a_number};
    double value = 0.0;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports underflow the same way; a tiny value is simply zero.
        if (decimal_exponent(n) > 0) return {0.0f, ParseError::out_of_range};
        value = 0.0;
    } else if (ec != std::errc{} || end != n.data() + n.size()) {
        return {0.0f, ParseError::not_a_number};
    }
    if (std::fabs(value) > FLT_MAX) return {0.0f, ParseError::out_of_range};
    const float f = static_cast<float>(value);
    return {f == 0.0f ? 0.0f : f, std::nullopt};
}

std::string format_number(double value, std::string_view pattern, char decimal_separator) {
    if (!std::isfinite(value)) return {};
    std::string_view body = pattern;
    const bool trailing_blank = !body.empty() && body.back() == ' ';
    if (trailing_blank) body.remove_suffix(1);
    const auto point = body.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(body.size() - point - 1);
    const int min_int_digits = static_cast<int>(point == std::string_view::npos ? body.size() : point);

    // Round half away from zero on the scaled value; long double keeps near-halves honest.
    const long double scale = std::pow(10.0L, decimals);
    const long double scaled = std::round(static_cast<long double>(value) * scale);
    const bool negative = scaled < 0;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0Lf", std::fabs(scaled));  // fabs also drops the sign of -0
    std::string digits = buf;
    // Enough digits for the decimals and the minimum whole part.
    const std::size_t need = static_cast<std::size_t>(decimals + std::max(1, min_int_digits));
    if (digits.size() < need) digits.insert(0, need - digits.size(), '0');
    std::string out = negative ? "-" : "";
    out += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out.push_back(decimal_separator);
        out += digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    }
    if (trailing_blank) out.push_back(' ');
    return out;
}

}  // namespace lodrex
