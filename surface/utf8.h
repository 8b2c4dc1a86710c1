// Reading UTF-8 text one character at a time, for measuring text from tables of advance widths
// without asking a font system.
#pragma once

#include <cstddef>
#include <string_view>

namespace lodrex {

// The character that starts at byte i of s; i moves past it (never beyond s.size()). A lead byte
// tells how many bytes the character has (0xC0 and up two, 0xE0 three, 0xF0 four) and that many
// are taken, whatever they hold; a character cut short by the end of the text is made of the bytes
// there are. Any other byte (ASCII, or a continuation byte with no lead) is a character of its
// own value.
inline char32_t next_utf8_char(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    char32_t c = b;
    std::size_t len = 1;
    if (b >= 0xF0) {
        c = b & 0x07;
        len = 4;
    } else if (b >= 0xE0) {
        c = b & 0x0F;
        len = 3;
    } else if (b >= 0xC0) {
        c = b & 0x1F;
        len = 2;
    }
    std::size_t k = 1;
    for (; k < len && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += k;
    return c;
}

// Calls f with each character of s in turn.
template <class F>
void for_each_utf8_char(std::string_view s, F&& f) {
    for (std::size_t i = 0; i < s.size();) f(next_utf8_char(s, i));
}

}  // namespace lodrex
