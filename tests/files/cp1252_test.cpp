#include <gtest/gtest.h>

#include "files/cp1252.h"

namespace lodrex {
namespace {

TEST(Cp1252, NorwegianLettersAndTheHighRowRoundTrip) {
    const std::string utf8 = "æøå ÆØÅ € “x” – Š";
    const std::string bytes = utf8_to_cp1252(utf8);
    EXPECT_EQ(bytes, "\xE6\xF8\xE5 \xC6\xD8\xC5 \x80 \x93x\x94 \x96 \x8A");
    EXPECT_EQ(cp1252_to_utf8(bytes), utf8);
    EXPECT_TRUE(fits_cp1252(utf8));
}

TEST(Cp1252, WhatTheCodePageLacksBecomesAQuestionMark) {
    EXPECT_EQ(utf8_to_cp1252("a\xE2\x88\x9A"
                             "b"),
              "a?b");  // square root sign
    EXPECT_EQ(utf8_to_cp1252("\xF0\x9F\x98\x80"), "?");  // outside the BMP
    EXPECT_EQ(utf8_to_cp1252("x\xC3"), "x?");  // cut sequence
    EXPECT_EQ(utf8_to_cp1252("\xC0\xAF"), "??");  // overlong form
    // The undefined bytes stand for the control characters of their value and come back.
    EXPECT_EQ(cp1252_to_utf8(std::string("\x81\x8D\x8F\x90\x9D", 5)), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
    EXPECT_EQ(cp1252_to_utf8(std::string("\0a", 2)), std::string("\0a", 2));
    EXPECT_FALSE(fits_cp1252("\xE2\x88\x9A"));
}

// A file's texts are bytes: every one of the 256 comes back from UTF-8 as it went in.
TEST(Cp1252, EveryByteComesBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = cp1252_to_utf8(all);
    EXPECT_TRUE(fits_cp1252(utf8));
    EXPECT_EQ(utf8_to_cp1252(utf8), all);
}

}  // namespace
}  // namespace lodrex
