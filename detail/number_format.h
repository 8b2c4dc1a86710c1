// Numbers as the sheets print them, by pattern: "0" (whole number), "00" (at least two digits),
// "0.0", "0.00", and "0.0 " / "0.00 " whose trailing blank belongs to the pattern. A value that
// is not a finite number prints as an empty text.
#pragma once

#include <string>
#include <string_view>

namespace lodrex {

std::string format_number(double value, std::string_view pattern);

}  // namespace lodrex
