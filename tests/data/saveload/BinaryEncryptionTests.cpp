// The save file's text encoding: hexadecimal of the UTF-16 little-endian bytes.

#include "data/saveload/BinaryEncryption.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/saveload/NoneEncryption.h"
#include "support/LogCapture.h"

namespace {

using General::SaveLoad::BinaryEncryption;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Veltra::LogType;
using Veltra::Testing::LogCapture;
using Veltra::Testing::LogLine;

struct EncodingCase {
    const char* name;
    // Held as a std::string and not a C string, so a text can contain a NUL character.
    std::string text;
    std::string hex;
};

class BinaryEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(BinaryEncodingTest, EncodesAsUppercaseHexOfUtf16LittleEndianAndDecodesBack) {
    BinaryEncryption encryption;
    LogCapture log;

    EXPECT_EQ(encryption.Encode(GetParam().text), GetParam().hex);
    // The old content shows that Decode replaces the result and does not append to it. It matters
    // most in the Empty case, where a decoder that returned early would leave it behind.
    std::string decoded = "left over";
    EXPECT_TRUE(encryption.Decode(GetParam().hex, decoded));
    EXPECT_EQ(decoded, GetParam().text);
    EXPECT_TRUE(log.Empty()) << log;
}

// Each UTF-16 unit is written low byte first: "a" is 0061 and becomes 6100. U+1F600 less 10000 is
// F600; its upper ten bits, 3D, give D83D and its lower ten, 200, give DE00, so the text is
// 3DD800DE. The NUL case passes a length of 3 because a plain literal would end at the NUL.
INSTANTIATE_TEST_SUITE_P(Texts, BinaryEncodingTest,
                         testing::Values(EncodingCase{"Ascii", "abc", "610062006300"}, EncodingCase{"Empty", "", ""},
                                         EncodingCase{"JsonPunctuation", R"({"a":[1]})",
                                                      "7B002200610022003A005B0031005D007D00"},
                                         EncodingCase{"TwoByteUtf8", "\xC3\xA9", "E900"},
                                         EncodingCase{"ThreeByteUtf8", "\xE2\x82\xAC", "AC20"},
                                         // Above U+FFFF: a surrogate pair, high half first.
                                         EncodingCase{"SurrogatePair", "\xF0\x9F\x98\x80", "3DD800DE"},
                                         EncodingCase{"LastCodePoint", "\xF4\x8F\xBF\xBF", "FFDBFFDF"},
                                         EncodingCase{"NulCharacter", std::string("a\0b", 3), "610000006200"},
                                         EncodingCase{"LineBreaks", "a\r\nb", "61000D000A006200"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BinaryEncryptionTest, DecodingAcceptsLowercaseDigits) {
    BinaryEncryption encryption;
    std::string decoded;

    EXPECT_TRUE(encryption.Decode("3dd800de6100", decoded));

    // The literal is split because "a" is a hexadecimal digit and would otherwise be taken as part
    // of the \x80 escape. The decoded units are D83D, DE00 and 0061.
    EXPECT_EQ(decoded,
              "\xF0\x9F\x98\x80"
              "a");
}

TEST(BinaryEncryptionTest, TextThatIsNotUtf8IsEncodedWithReplacementCharactersAndAWarning) {
    BinaryEncryption encryption;
    LogCapture log;

    // A lone continuation byte and an overlong slash.
    EXPECT_EQ(encryption.Encode("a\x80"
                                "b\xC0\xAF"),
              "6100FDFF6200FDFFFDFF");

    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, HasSubstr("not valid UTF-8; 3 byte(s)"))));
}

// ---- bad input ----------------------------------------------------------------------------

struct BadHexCase {
    const char* name;
    std::string hex;
    // Only the part that differs between cases; the test adds the "BinaryEncryption: " prefix and
    // the source line that follows.
    std::string reason;
};

class BinaryDecodingFailureTest : public testing::TestWithParam<BadHexCase> {};

TEST_P(BinaryDecodingFailureTest, FailsWithOneWarningInTheCaughtExceptionLayoutAndAnEmptyResult) {
    BinaryEncryption encryption;
    LogCapture log;
    // Filled beforehand so that the test can tell an emptied result from an untouched one.
    std::string decoded = "left over";

    EXPECT_FALSE(encryption.Decode(GetParam().hex, decoded));

    EXPECT_THAT(decoded, IsEmpty());
    // Message and source, each followed by a line break.
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, "BinaryEncryption: " + GetParam().reason +
                                                                       "\nGeneral::SaveLoad::SaveLoadException\n")));
}

// Digits are checked before the length: "6100 " also has five characters, but the space is what
// gets reported. Then come whole code units, where 610062 is 3 bytes, and then surrogate pairing.
// Positions start at 0 and count characters for a bad digit but code units for a surrogate, so in
// 610000DE the lone DE00 is at unit 1. A surrogate is named by its value, not by its byte order in
// the text.
INSTANTIATE_TEST_SUITE_P(
    Texts, BinaryDecodingFailureTest,
    testing::Values(
        BadHexCase{"OddLength", "61006",
                   "the text has an odd number of characters (5); every byte takes two hexadecimal digits."},
        BadHexCase{"NotAHexDigit", "61006G00", "'G' at position 5 is not a hexadecimal digit."},
        BadHexCase{"ControlCharacter", "6100\n000", "byte 0x0A at position 4 is not a hexadecimal digit."},
        BadHexCase{"StrayCharacterBeforeOddLength", "6100 ", "' ' at position 4 is not a hexadecimal digit."},
        BadHexCase{"PlainJson", R"({"le)", "'{' at position 0 is not a hexadecimal digit."},
        BadHexCase{"HalfACodeUnit", "610062",
                   "the text holds 3 bytes, which is not a whole number of UTF-16 code units."},
        BadHexCase{"LoneHighSurrogate", "3DD86100", "the UTF-16 surrogate D83D at code unit 0 has no partner."},
        BadHexCase{"LoneLowSurrogate", "610000DE", "the UTF-16 surrogate DE00 at code unit 1 has no partner."},
        BadHexCase{"SwappedPair", "00DE3DD8", "the UTF-16 surrogate DE00 at code unit 0 has no partner."}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- line arrays --------------------------------------------------------------------------

TEST(BinaryEncryptionTest, LineArraysAreEncodedInPlaceAndDecodedLineByLine) {
    BinaryEncryption encryption;
    std::vector<std::string> lines{"ab", "", "\xC3\xA9"};

    std::vector<std::string>& encoded = encryption.Encode(lines);

    // Encode for lines overwrites the caller's vector and returns a reference to that same vector,
    // so the plain text is gone afterwards unless the caller kept a copy.
    EXPECT_EQ(&encoded, &lines);
    EXPECT_THAT(lines, ElementsAre("61006200", "", "E900"));
    std::vector<std::string> decoded;
    // Every line is decoded on its own and an empty line stays an empty line, so the number of
    // lines is preserved.
    EXPECT_TRUE(encryption.Decode(lines, decoded));
    EXPECT_THAT(decoded, ElementsAre("ab", "", "\xC3\xA9"));
}

TEST(BinaryEncryptionTest, ALineThatFailsToDecodeEmptiesTheWholeResult) {
    BinaryEncryption encryption;
    LogCapture log;
    std::vector<std::string> decoded{"left over"};

    // The first line is valid, yet its decoded "a" must not remain in the result once "zz" fails.
    // The reported position 0 counts within the failing line, not across the lines before it, and
    // there is one warning for the whole call.
    EXPECT_FALSE(encryption.Decode(std::vector<std::string>{"6100", "zz", "6200"}, decoded));

    EXPECT_THAT(decoded, IsEmpty());
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine(LogType::Warning, HasSubstr("'z' at position 0"))));
}

TEST(NoneEncryptionTest, PassesTextAndLinesThroughUnchanged) {
    General::SaveLoad::NoneEncryption encryption;
    std::vector<std::string> lines{"{", "not hex"};
    std::string decoded;
    std::vector<std::string> decodedLines;

    EXPECT_EQ(encryption.Encode("{\"a\":1}"), "{\"a\":1}");
    EXPECT_THAT(encryption.Encode(lines), ElementsAre("{", "not hex"));
    // "zz" is not hexadecimal and makes BinaryEncryption fail, but here nothing is checked and it
    // comes back as it is.
    EXPECT_TRUE(encryption.Decode("zz", decoded));
    EXPECT_EQ(decoded, "zz");
    EXPECT_TRUE(encryption.Decode(lines, decodedLines));
    EXPECT_EQ(decodedLines, lines);
}

}  // namespace
