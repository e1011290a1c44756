/*
 * Checks the conversion between UTF-8 and the CP932 bytes of stored files, and the parsing and
 * formatting of numbers. Stored text has to survive decoding and encoding byte for byte, and
 * whatever can't do so is refused by FitsField. The number tests fix what happens on trailing
 * text, overflow, NaN and a foreign locale.
 */
#include "base/text.h"

#include <clocale>

#include <gtest/gtest.h>

#include "base/format.h"
#include "base/numbers.h"

namespace qz {
namespace {

TEST(Text, ConvertsCharactersWhoseSecondByteIsABackslash) {
    // The 0x5C that ends both of the first two characters is not a separator, but the one after
    // 0xB1 is a real backslash.
    const std::string stored = "\x83\x5C\x95\x5C\xB1\\~.bmp";
    EXPECT_EQ(DecodeCp932(stored), "ソ表ｱ\\~.bmp");
    EXPECT_EQ(EncodeCp932("ソ表ｱ\\~.bmp"), stored);
}

TEST(Text, BytesThatAreNoCharacterSurviveARoundTrip) {
    // These are a lead byte cut off at the end, single bytes without a character, and a lead byte
    // before a space. In the last sample 0xFA could end one pair or begin the next.
    for (const std::string stored : {"abc\x83", "\x80\xFF\xA0", "\x83 \x83\x5C", "\x83\xFA\x51"})
        EXPECT_EQ(EncodeCp932(DecodeCp932(stored)), stored);
}

TEST(Text, WhatWouldNotComeBackAsItselfFitsNoField) {
    // The yen sign is the subtle case: converted to 0x5C, it would come back as a backslash.
    for (const char* name : {"한.png", "😀", "¥100", "bad\xFF"})
        EXPECT_FALSE(FitsField(name, kLongField)) << name;
    EXPECT_EQ(EncodeCp932Lossy("a😀b"), "a?b");
}

TEST(Text, FieldsCountStoredBytesAndKeepCharactersWhole) {
    // The text takes 1 + 2 + 2 + 2 = 7 bytes. A field of 6 keeps 5 of them, since the text must
    // stay shorter than the field; a field of 5 has room for 4, which would split the third
    // character, so 3 remain.
    EXPECT_EQ(CutToField("aあいう", 6), "aあい");
    EXPECT_EQ(CutToField("aあいう", 5), "aあ");
    EXPECT_TRUE(FitsField("aあい", 6));
    EXPECT_FALSE(FitsField("aあい", 5));
}

TEST(Numbers, ParsesWhatATextStartsWith) {
    EXPECT_EQ(ParseInt(" +12px"), 12);
    EXPECT_EQ(ParseInt("-99999999999"), INT32_MIN);
    EXPECT_EQ(ParseFloat("\t-1.5e1,2"), -15.0f);
    // A comma counts as the decimal point only if no point came before it, and only once: "0,25,5"
    // stops at the second comma.
    EXPECT_EQ(ParseFloat(" -1,5"), -1.5f) << "a decimal comma";
    EXPECT_EQ(ParseFloat("0,25,5"), 0.25f);
    EXPECT_EQ(ParseInt("1,5"), 1);
    for (const char* text : {"", "x1", "nan", "inf", "+-1"}) {
        EXPECT_EQ(ParseInt(text), 0) << text;
        EXPECT_EQ(ParseFloat(text), 0.0f) << text;
    }
}

TEST(Numbers, AnUnsignedNumberIsDigitsAlone) {
    EXPECT_EQ(ParseUnsigned(" 300\t"), 300);
    EXPECT_EQ(ParseUnsigned("99999999999"), INT32_MAX);
    for (const char* text : {"", "  ", "-1", "+1", "12px", "1 2", "1.5"})
        EXPECT_EQ(ParseUnsigned(text), std::nullopt) << text;
}

TEST(Numbers, TruncationSaturates) {
    EXPECT_EQ(TruncateToInt(-3.9f), -3);
    // A plain cast of a float outside the integer's range, or of NaN, is undefined in C++.
    EXPECT_EQ(TruncateToInt(1e30f), INT32_MAX);
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(TruncateToByte(255.7f), 255);
    EXPECT_EQ(TruncateToByte(-3.2f), 0);
    EXPECT_EQ(TruncateToByte(NAN), 0);
}

TEST(Format, IgnoresTheLocaleAndPlaceholdersInArguments) {
    // German writes a decimal comma, which would show in both the output and the parsing below.
    // The locale belongs to the whole process, so it is set back at the end.
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(Format("%s ( Ver %4.3f ) %03d %3d", "100%s%n", 2004.001, -7, 5),
              "100%s%n ( Ver 2004.001 ) -07   5");
    EXPECT_EQ(ParseFloat("1.5"), 1.5f);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace qz
