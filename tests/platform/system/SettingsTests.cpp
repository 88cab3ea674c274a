/*
 * Checks a store of typed values kept in a JSON file. Constructing Settings reads the file; the
 * setters and deletions then change memory alone until Save writes everything out. A test stands
 * in for a restart by making a second Settings on the same path. Every value is stored with its
 * type, and a getter of another type gives its default. A file that cannot be used is moved aside
 * under a ".corrupt" name while the store is constructed, with a warning, and the store starts
 * empty.
 */
#include "platform/system/Settings.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/system/Storage.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Veltra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::LogCapture;
using Testing::LogLine;

// A path as the log writes it, in single quotes. Built by appending: g++ 12 at -O3 warns
// falsely (-Wrestrict) of "'" + a temporary string.
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

class SettingsTest : public testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / "settings.json"; }
    // One fixed name without a time in it, so there is at most one file set aside and a later one
    // replaces it.
    std::filesystem::path CorruptFile() const { return folder_ / "settings.json.corrupt"; }

    Testing::TemporaryFolder folder_;
    LogCapture log_;
};

// ---- Values --------------------------------------------------------------------------------

TEST_F(SettingsTest, AFreshStoreIsEmptyAndGivesDefaults) {
    const Settings settings(File());
    EXPECT_FALSE(settings.HasKey("volume"));
    EXPECT_EQ(settings.GetString("name", "nobody"), "nobody");
    EXPECT_EQ(settings.GetInt("level", 7), 7);
    EXPECT_EQ(settings.GetFloat("volume", 0.5f), 0.5f);
    // A file that does not exist yet is the normal first start and must not be logged as a
    // problem.
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(SettingsTest, AValueSetIsTheValueGot) {
    Settings settings(File());
    settings.SetString("name", "Ada");
    settings.SetInt("level", -12);
    settings.SetFloat("volume", 0.25f);
    EXPECT_EQ(settings.GetString("name"), "Ada");
    EXPECT_EQ(settings.GetInt("level"), -12);
    EXPECT_EQ(settings.GetFloat("volume"), 0.25f);
}

TEST_F(SettingsTest, SettingAKeyAgainReplacesItsValueAndType) {
    Settings settings(File());
    settings.SetInt("key", 3);
    settings.SetString("key", "three");
    EXPECT_EQ(settings.GetString("key"), "three");
    // The string took the place of the int, so asking for an int now finds the wrong type and
    // gives the default.
    EXPECT_EQ(settings.GetInt("key", -1), -1);
}

struct WrongTypeCase {
    const char* name;
    // A plain function pointer; the lambdas below convert to it because they capture nothing.
    void (*set)(Settings&);
};

class SettingsWrongTypeTest : public SettingsTest, public testing::WithParamInterface<WrongTypeCase> {};

// Each case stores one type under "key"; the getters of the two other types give their defaults.
TEST_P(SettingsWrongTypeTest, AGetOfAnotherTypeGivesTheDefault) {
    Settings settings(File());
    GetParam().set(settings);
    // Counts the getters that returned something other than their default. With the int 3 stored,
    // GetString adds 0, GetInt 1 and GetFloat 0. A getter that converted between types, such as
    // the string "3" to a number, would raise the sum above 1.
    const int kinds = (settings.GetString("key", "default") != "default") + (settings.GetInt("key", -99) != -99) +
                      (settings.GetFloat("key", -99.0f) != -99.0f);
    EXPECT_EQ(kinds, 1);
}

INSTANTIATE_TEST_SUITE_P(Types, SettingsWrongTypeTest,
                         testing::Values(WrongTypeCase{"String", [](Settings& s) { s.SetString("key", "3"); }},
                                         WrongTypeCase{"Int", [](Settings& s) { s.SetInt("key", 3); }},
                                         WrongTypeCase{"Float", [](Settings& s) { s.SetFloat("key", 3.0f); }}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsTest, DeleteKeyRemovesOnlyThatKey) {
    Settings settings(File());
    settings.SetInt("a", 1);
    settings.SetInt("b", 2);
    settings.DeleteKey("a");
    // Deleting a key that is not there is allowed and leaves the others alone.
    settings.DeleteKey("never there");
    EXPECT_FALSE(settings.HasKey("a"));
    EXPECT_EQ(settings.GetInt("b"), 2);
}

TEST_F(SettingsTest, DeletionsLastAcrossARestart) {
    {
        Settings settings(File());
        settings.SetInt("a", 1);
        settings.SetInt("b", 2);
        settings.SetInt("c", 3);
        // Saved once with "a" in it, so that the second save has to take the key out of an
        // existing file.
        ASSERT_TRUE(settings.Save());
        settings.DeleteKey("a");
        ASSERT_TRUE(settings.Save());
    }
    Settings reloaded(File());
    EXPECT_FALSE(reloaded.HasKey("a"));
    EXPECT_TRUE(reloaded.HasKey("b"));
    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    const Settings empty(File());
    EXPECT_FALSE(empty.HasKey("b"));
    EXPECT_FALSE(empty.HasKey("c"));
}

TEST_F(SettingsTest, ANonFiniteFloatIsRefusedAndTheOldValueKept) {
    Settings settings(File());
    settings.SetFloat("speed", 2.0f);
    // JSON has no notation for NaN or infinity. Both are turned away by the setter, each with a
    // warning, so they cannot turn up later as a failed save or an unreadable file.
    settings.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    settings.SetFloat("speed", std::numeric_limits<float>::infinity());
    EXPECT_EQ(settings.GetFloat("speed"), 2.0f);
    EXPECT_EQ(
        log_.Count(LogType::Warning, "Settings: refused to store a value that is not a finite number under 'speed'."),
        2u);
}

// ---- Saving and loading --------------------------------------------------------------------

TEST_F(SettingsTest, ValuesSurviveARestartWithTheirTypes) {
    {
        Settings settings(File());
        // The quotes must be escaped in JSON, and the last letter takes two bytes in UTF-8.
        settings.SetString("name", "Ada \"the pilot\" \xc3\xa9");
        // The largest 32-bit int, which a detour through float would change.
        settings.SetInt("coins", 2147483647);
        settings.SetInt("whole", 3);
        settings.SetFloat("wholeFloat", 3.0f);
        ASSERT_TRUE(settings.Save());
    }
    const Settings reloaded(File());
    EXPECT_EQ(reloaded.GetString("name"), "Ada \"the pilot\" \xc3\xa9");
    EXPECT_EQ(reloaded.GetInt("coins"), 2147483647);
    EXPECT_EQ(reloaded.GetInt("whole", -1), 3);
    // An int 3 and a float 3.0 look alike as numbers, so after the reload only the recorded type
    // keeps them apart. The checks go both ways, with -1 showing that the default was used.
    EXPECT_EQ(reloaded.GetFloat("whole", -1.0f), -1.0f);
    EXPECT_EQ(reloaded.GetFloat("wholeFloat", -1.0f), 3.0f);
    EXPECT_EQ(reloaded.GetInt("wholeFloat", -1), -1);
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(SettingsTest, UnsavedChangesAreNotWritten) {
    {
        Settings settings(File());
        // The store is destroyed without a Save. Its destructor does not write, so no file
        // appears.
        settings.SetInt("coins", 5);
    }
    EXPECT_FALSE(Storage::Exists(File()));
    EXPECT_FALSE(Settings(File()).HasKey("coins"));
}

TEST_F(SettingsTest, AHandWrittenFileInTheDocumentedShapeIsRead) {
    // The value "gain" is written as 2, without a fraction, and is still accepted because its type
    // says float.
    ASSERT_TRUE(Storage::WriteAllText(File(), R"({"version": 1, "values": {
        "name": {"type": "string", "value": "Ada"},
        "level": {"type": "int", "value": 4},
        "volume": {"type": "float", "value": 0.5},
        "gain": {"type": "float", "value": 2}}})"));
    const Settings settings(File());
    EXPECT_EQ(settings.GetString("name"), "Ada");
    EXPECT_EQ(settings.GetInt("level"), 4);
    EXPECT_EQ(settings.GetFloat("volume"), 0.5f);
    EXPECT_EQ(settings.GetFloat("gain"), 2.0f);
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(SettingsTest, TheFileRecordsEachValuesType) {
    Settings settings(File());
    settings.SetInt("level", 3);
    ASSERT_TRUE(settings.Save());
    // A missing file becomes an empty text, on which parse throws, so the test fails there.
    // Comparing parsed JSON leaves out spacing and the order of keys.
    const nlohmann::json saved = nlohmann::json::parse(Storage::ReadAllText(File()).value_or(""));
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"version":1,"values":{"level":{"type":"int","value":3}}})"));
}

TEST_F(SettingsTest, ASaveThatCannotBeWrittenFailsAndKeepsTheValues) {
    ASSERT_TRUE(Storage::WriteAllText(folder_ / "blocker", "a file where a folder should be"));
    // The path runs through a regular file, so its folder cannot be created. Opening the store
    // there logs nothing; the one error comes from Save.
    Settings settings(folder_ / "blocker" / "settings.json");
    settings.SetInt("coins", 5);
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(settings.GetInt("coins"), 5);
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Error, HasSubstr("settings.json"))));
}

TEST_F(SettingsTest, TextThatIsNotUtf8IsStillSaved) {
    Settings settings(File());
    // The text is split in two because a 'b' straight after \xff would be read as another hex
    // digit. The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on it by default.
    settings.SetString("bad",
                       "a\xff"
                       "b");
    settings.SetInt("good", 1);
    ASSERT_TRUE(settings.Save());
    const Settings reloaded(File());
    // The invalid byte comes back as U+FFFD, the replacement character, three bytes in UTF-8. The
    // change is limited to that byte: its neighbours and the other key survive.
    EXPECT_EQ(reloaded.GetString("bad"),
              "a\xef\xbf\xbd"
              "b");
    EXPECT_EQ(reloaded.GetInt("good"), 1);
}

class SettingsFloatTest : public SettingsTest, public testing::WithParamInterface<float> {};

TEST_P(SettingsFloatTest, AFloatReadsBackBitForBit) {
    {
        Settings settings(File());
        settings.SetFloat("value", GetParam());
        ASSERT_TRUE(settings.Save());
    }
    // The default is none of the tested values, so a value that was not found cannot pass for one
    // read back.
    const float reloaded = Settings(File()).GetFloat("value", 12345.0f);
    // The bits are compared because == treats -0.0f and 0.0f as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded), std::bit_cast<std::uint32_t>(GetParam()))
        << "saved " << GetParam() << ", read " << reloaded;
}

// The values sit where text loses precision: fractions without an exact binary form, both zeros,
// the ends of the range, the smallest denormal, and the float next to 1, which needs nine
// significant digits to be told from it.
INSTANTIATE_TEST_SUITE_P(Values, SettingsFloatTest,
                         testing::Values(0.1f, -0.0f, 0.0f, 1.0f / 3.0f, 3.14159265f, 16777216.0f, 1e-7f,
                                         std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                         std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                         std::nextafter(1.0f, 2.0f)));

// ---- Files that cannot be used -------------------------------------------------------------

struct CorruptCase {
    const char* name;
    const char* text;
    // A part of the expected warning, so each case must be refused for its own reason and not just
    // refused.
    const char* problem;
};

class SettingsCorruptFileTest : public SettingsTest, public testing::WithParamInterface<CorruptCase> {};

TEST_P(SettingsCorruptFileTest, IsSetAsideWithAWarningAndTheStoreStartsEmpty) {
    ASSERT_TRUE(Storage::WriteAllText(File(), GetParam().text));
    // Constructing the store is enough to move the file; neither a getter nor Save is needed.
    const Settings settings(File());
    EXPECT_FALSE(settings.HasKey("k"));
    EXPECT_FALSE(Storage::Exists(File()));
    // The text is kept unchanged, so whatever was in the file can still be recovered by hand.
    EXPECT_EQ(Storage::ReadAllText(CorruptFile()), GetParam().text);
    EXPECT_THAT(log_.Lines(), ElementsAre(LogLine(LogType::Warning, testing::AllOf(HasSubstr(Quoted(File())),
                                                                                   HasSubstr(GetParam().problem),
                                                                                   HasSubstr(Quoted(CorruptFile()))))));
}

// Where a key is expected, one bad entry makes the whole file unusable. The value 4294967296 is
// 2^32, which would become 0 if cut to 32 bits, and 1e300 fits a double but is beyond the largest
// float, about 3.4e38. Both are refused instead of being changed silently.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsCorruptFileTest,
    testing::Values(CorruptCase{"NotJson", "volume=3", "not valid JSON"}, CorruptCase{"Empty", "", "not valid JSON"},
                    CorruptCase{"Truncated", R"({"version":1,"values":{"k":{"type":"int","val)", "not valid JSON"},
                    CorruptCase{"RootIsAnArray", R"([1, 2])", "not an object with \"version\" and \"values\""},
                    CorruptCase{"NoVersion", R"({"values":{}})", "not an object with \"version\" and \"values\""},
                    CorruptCase{"UnknownVersion", R"({"version":2,"values":{}})", "its version is 2, not 1"},
                    CorruptCase{"ValuesIsAnArray", R"({"version":1,"values":[]})", "its \"values\" is not an object"},
                    CorruptCase{"EntryIsABareNumber", R"({"version":1,"values":{"k":3}})",
                                "the value 'k' is not an object"},
                    CorruptCase{"UnknownType", R"({"version":1,"values":{"k":{"type":"bool","value":true}}})",
                                "the value 'k' has the unknown type \"bool\""},
                    CorruptCase{"IntHoldsText", R"({"version":1,"values":{"k":{"type":"int","value":"3"}}})",
                                "the value 'k' does not hold a value of its type \"int\""},
                    CorruptCase{"IntHoldsAFraction", R"({"version":1,"values":{"k":{"type":"int","value":3.5}}})",
                                "the value 'k' does not hold a value of its type \"int\""},
                    CorruptCase{"IntTooLarge", R"({"version":1,"values":{"k":{"type":"int","value":4294967296}}})",
                                "the value 'k' does not fit an int"},
                    CorruptCase{"FloatTooLarge", R"({"version":1,"values":{"k":{"type":"float","value":1e300}}})",
                                "the value 'k' does not fit a float"},
                    CorruptCase{"StringHoldsANumber", R"({"version":1,"values":{"k":{"type":"string","value":3}}})",
                                "the value 'k' does not hold a value of its type \"string\""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingsTest, ANewCorruptFileReplacesAnOlderOne) {
    // Takes up the name beforehand, so the move must overwrite an existing file and may not fail
    // on it.
    ASSERT_TRUE(Storage::WriteAllText(CorruptFile(), "older"));
    ASSERT_TRUE(Storage::WriteAllText(File(), "newer garbage"));
    const Settings settings(File());
    EXPECT_EQ(Storage::ReadAllText(CorruptFile()), "newer garbage");
}

TEST_F(SettingsTest, AfterACorruptFileTheNextSaveWritesAGoodOne) {
    ASSERT_TRUE(Storage::WriteAllText(File(), "{"));
    Settings settings(File());
    settings.SetInt("k", 1);
    ASSERT_TRUE(settings.Save());
    // Drops the warning about the broken file, so that the last check speaks for the reload alone.
    log_.Clear();
    EXPECT_EQ(Settings(File()).GetInt("k"), 1);
    EXPECT_TRUE(log_.Empty()) << log_;
}

}  // namespace
}  // namespace Veltra
