/*
 * Counts and cuts UTF-8 text by characters rather than bytes. A character starts at every byte
 * that is not a continuation byte (10xxxxxx), so each cut turns character indexes into byte
 * offsets by counting those lead bytes.
 */
#include "report/text_cut.h"

namespace lodrex {

namespace {

// Byte offset of the character with the given index, or the text's size.
std::size_t utf8_offset(std::string_view text, std::size_t index) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == index) return i;
        ++chars;
    }
    // An index at or past the character count gives the text's size, so utf8_left with n = 10 on a
    // 3-character text returns all of it.
    return text.size();
}

}  // namespace

std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string utf8_left(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, utf8_offset(text, n)));
}

std::string utf8_mid(std::string_view text, std::size_t from, std::size_t to) {
    const std::size_t a = utf8_offset(text, from);
    const std::size_t b = utf8_offset(text, to);
    // A reversed or empty range gives an empty string, and so does a start past the end, since
    // both offsets are then the size.
    return b > a ? std::string(text.substr(a, b - a)) : std::string();
}

}  // namespace lodrex
