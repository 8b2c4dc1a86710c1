/*
 * Tests the UTF-8 reader. chars() collects each code point for_each_utf8_char hands its callback.
 * The cases fix both well-formed one- to four-byte text and the exact values produced for
 * malformed bytes. A last check makes sure next_utf8_char does not step past the end of a cut
 * character.
 */
#include "surface/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lodrex {
namespace {

std::vector<char32_t> chars(std::string_view s) {
    std::vector<char32_t> out;
    for_each_utf8_char(s, [&](char32_t c) { out.push_back(c); });
    return out;
}

struct Case {
    const char* what;
    std::string text;
    std::vector<char32_t> expected;
};

TEST(Utf8, ReadsEveryCharacterOnce) {
    const Case cases[] = {
        {"empty", "", {}},
        {"ASCII", "b1 = 48", {U'b', U'1', U' ', U'=', U' ', U'4', U'8'}},
        {"two bytes: Norwegian letters", "æøåÆØÅ", {U'æ', U'ø', U'å', U'Æ', U'Ø', U'Å'}},
        {"two bytes: Greek", "γ·α²", {U'γ', U'·', U'α', U'²'}},
        {"three bytes", "−√≥", {U'−', U'√', U'≥'}},
        {"four bytes", "x\xF0\x9D\x9B\xBCy", {U'x', U'\U0001D6FC', U'y'}},
        // Malformed text: what the advance tables have always been given for it.
        {"continuation byte with no lead", "a\x80\xBF", {U'a', 0x80, 0xBF}},
        {"lead byte swallows the next byte whatever it is", "\xC3" "Ab", {0xC1, U'b'}},
        {"cut short by the end", "a\xE2\x88", {U'a', 0x88}},
        {"lead byte alone at the end", "ø\xC3", {U'ø', 0x03}},
        {"0xF8 and up read as four bytes", "\xFF\x80\x80\x80z", {0x1C0000, U'z'}},
    };
    // Whole sequences are compared, so an extra, lost or merged character fails the case.
    for (const Case& c : cases) EXPECT_EQ(chars(c.text), c.expected) << c.what;
}

TEST(Utf8, StopsAtTheEndOfACutCharacter) {
    // A four-byte lead followed by only one continuation byte.
    const std::string s = "\xF0\x9D";
    std::size_t i = 0;
    next_utf8_char(s, i);
    // The index must stop at the string's size, never beyond it.
    EXPECT_EQ(i, s.size());
}

}  // namespace
}  // namespace lodrex
