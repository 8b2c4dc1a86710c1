// Windows-1252, the single-byte code page of the texts in project files. The program holds
// its texts as UTF-8; these convert at the file boundary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lodrex {

// UTF-8 to Windows-1252. A character the code page lacks, or a malformed UTF-8 byte, becomes '?'.
std::string utf8_to_cp1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined become the control
// characters of the same value, which utf8_to_cp1252 turns back into those bytes: every byte
// string survives the trip to UTF-8 and back unchanged.
std::string cp1252_to_utf8(std::string_view cp1252);

// The Windows-1252 byte of one Unicode code point, if the code page has it.
std::optional<unsigned char> cp1252_byte(char32_t code_point);

// True when every character of the UTF-8 text exists in Windows-1252.
bool fits_cp1252(std::string_view utf8);

}  // namespace lodrex
