// The JSON file back-end through the service: what lands in the file, what comes back of a
// file it did not write, and what it refuses to write. What it gives back of its own files
// every file back-end gives back (FileBackEndTests).

#include "data/saveload/Json.h"

#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/FileBackEndFixture.h"
#include "data/saveload/SaveLoadTestRecords.h"
#include "data/saveload/SerializedRecord.h"

namespace SaveLoadTesting {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Veltra::LogType;

constexpr const char* FilledJson =
    R"({"level":12,"power":0.1,"vibrations":false,"skin":"n\u00e9on \ud83d\ude00","shade":2,)"
    R"("skins":["gold","","\u00e9t\u00e9"],"money":{"value":250},"upgrades":{"values":[{"key":2,"value":3},)"
    R"({"key":0,"value":1}]}})";

class JsonBackEndTest : public FileBackEndFixture {};

TEST_F(JsonBackEndTest, APlainFileHoldsTheCompactJsonOfThePersistedFieldsInDeclarationOrder) {
    JsonPlain record = FilledRecord<JsonPlain>();

    ASSERT_TRUE(service_.TrySave(record));

    // Compact: the same text that a reader re-dumping it without indentation gives.
    EXPECT_EQ(ReadBytes(File("plain.json")), nlohmann::ordered_json::parse(FilledJson).dump());
}

TEST_F(JsonBackEndTest, AHexFileHoldsTheEncodedJsonAndNothingElse) {
    JsonHex record = FilledRecord<JsonHex>();

    ASSERT_TRUE(service_.TrySave(record));

    // Decoding and then encoding again has to give back the same bytes, so anything in the file
    // beyond the encoded text would break the comparison.
    General::SaveLoad::BinaryEncryption encryption;
    std::string decoded;
    const std::string written = ReadBytes(File("hex.json"));
    ASSERT_TRUE(encryption.Decode(written, decoded));
    EXPECT_EQ(written, encryption.Encode(decoded));
    // Upper-case digits only: a lower-case digit, a separator or a closing line break would each
    // be found here.
    EXPECT_EQ(written.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Two ordered_json objects are equal only when their members come in the same order, so this
    // checks declaration order as well as values.
    EXPECT_EQ(nlohmann::ordered_json::parse(decoded), nlohmann::ordered_json::parse(FilledJson));
}

TEST_F(JsonBackEndTest, AMissingFileGivesTheEmptyRecordSilently) {
    // Starts filled, because a default record would pass the check below even if the failed load
    // never touched it.
    JsonHex record = FilledRecord<JsonHex>();

    EXPECT_FALSE(service_.TryLoad(record));

    ExpectSamePersistedFields(record, Sample{});
    EXPECT_TRUE(log_.Empty()) << log_;
    EXPECT_TRUE(folder_.EntryNames().empty());
}

TEST_F(JsonBackEndTest, ARecordWhoseJsonWouldNotLoadIsNotWrittenAndTheOldFileStays) {
    JsonPlain good = FilledRecord<JsonPlain>();
    ASSERT_TRUE(service_.TrySave(good));
    const std::string before = ReadBytes(File("plain.json"));

    // A float that is not finite has no JSON number: written, it would lose the whole save.
    JsonPlain broken = FilledRecord<JsonPlain>();
    broken.power = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(service_.TrySave(broken));

    EXPECT_EQ(ReadBytes(File("plain.json")), before);
    EXPECT_THAT(log_.Messages(LogType::Warning), ElementsAre(HasSubstr("would not read back (power: ")));
}

TEST_F(JsonBackEndTest, TextThatIsNotUtf8IsRefusedRatherThanWritten) {
    JsonPlain record;
    // The byte 0xFF occurs in no valid UTF-8 text. The space after it also ends the hex escape in
    // the literal.
    record.skin = "bad \xFF byte";

    EXPECT_FALSE(service_.TrySave(record));

    // Nothing was saved before, so an empty folder means that neither a save file nor a partial
    // one was left.
    EXPECT_TRUE(folder_.EntryNames().empty());
    EXPECT_THAT(log_.Messages(LogType::Warning), ElementsAre(HasSubstr("invalid UTF-8 byte")));
}

TEST_F(JsonBackEndTest, AFileWithAMemberOfTheWrongTypeNamesTheMemberInItsWarning) {
    WriteBytes(File("plain.json"), R"({"level":3,"upgrades":{"values":[{"key":"two","value":1}]}})");
    JsonPlain record;
    record.level = 8;

    EXPECT_FALSE(service_.TryLoad(record));

    // The text gives level 3 ahead of the bad member and the object held 8; 0 shows that a failed
    // load keeps neither.
    EXPECT_EQ(record.level, 0);
    EXPECT_THAT(log_.Messages(LogType::Warning),
                ElementsAre(HasSubstr("(the JSON text does not fit the record: upgrades.values[0].key: expected a "
                                      "number); it is kept as '" +
                                      File("plain.json").string() + ".corrupt-")));
}

TEST_F(JsonBackEndTest, MembersTheTextLacksKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // runOnly is a real member of the record but not a persisted one, so its 5 is ignored just
    // like "unknown".
    WriteBytes(File("plain.json"), R"({"skin":"kept","unknown":[1,{"deep":true}],"runOnly":5})");
    JsonPlain record;

    ASSERT_TRUE(service_.TryLoad(record));

    EXPECT_EQ(record.skin, "kept");
    EXPECT_EQ(record.power, 1.5f);
    EXPECT_TRUE(record.vibrations);
    EXPECT_EQ(record.runOnly, 0);
}

}  // namespace
}  // namespace SaveLoadTesting
