/*
 * Copies text byte by byte, turning each byte below 0x20 and 0x7F into a four-character lowercase
 * \xHH escape.
 */
#include "files/shown_text.h"

namespace lodrex {

std::string shown_text(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            shown += "\\x";
            // For example, byte 0x1B gives high nibble 1 and low nibble 11, so it is shown as
            // "\x1b".
            shown += hex[c >> 4];
            shown += hex[c & 15];
        } else {
            shown += ch;
        }
    }
    return shown;
}

}  // namespace lodrex
