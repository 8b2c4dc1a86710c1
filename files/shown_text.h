// Texts from a file as messages and text answers show them: control characters (NUL, escape,
// line breaks, ...) written as \xHH, so a file can neither hide nor forge a line.
#pragma once

#include <string>
#include <string_view>

namespace lodrex {

std::string shown_text(std::string_view text);

}  // namespace lodrex
