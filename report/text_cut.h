// Cutting texts by characters, not bytes, so Norwegian letters count once: the title block
// splits the project name and identification over two lines, the general data shows the first
// characters of the load-duration name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lodrex {

// Number of characters of a UTF-8 text.
std::size_t utf8_length(std::string_view text);
// The first n characters of a UTF-8 text (not padded).
std::string utf8_left(std::string_view text, std::size_t n);
// Characters from position `from` (0-based) up to, not including, `to`.
std::string utf8_mid(std::string_view text, std::size_t from, std::size_t to);

}  // namespace lodrex
