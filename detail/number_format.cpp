#include "detail/number_format.h"

#include <cmath>
#include <cstdio>

namespace lodrex {

std::string format_number(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return {};
    const bool trailing_blank = !pattern.empty() && pattern.back() == ' ';
    if (trailing_blank) pattern.remove_suffix(1);
    const auto point = pattern.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    const int min_int_digits = static_cast<int>(point == std::string_view::npos ? pattern.size() : point);
    // Width counts the integer digits, the point and the decimals; zeros pad on the left.
    const int width = min_int_digits + (decimals > 0 ? decimals + 1 : 0) + (value < 0 ? 1 : 0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%0*.*f", width, decimals, value);
    std::string out = buf;
    if (trailing_blank) out += ' ';
    return out;
}

}  // namespace lodrex
