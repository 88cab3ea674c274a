// Bad save files: each one loads as nothing, says why, and is left exactly as it was.

#include <filesystem>
#include <string>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db/ProjectData.h"
#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/SaveFileReader.h"
#include "data/saveload/SaveLoadSystem.h"
#include "data/saveload/SaveLoadTestRecords.h"

namespace SaveLoadTesting {
namespace {

using General::SaveLoad::SaveLoadSystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using Veltra::LogType;
using Veltra::Testing::LogLine;

// Each table row writes one bad file, and a single test body loads it and checks that the load
// fails, the record is emptied, the reason is logged and the file survives untouched. Hex gives
// the encoded form of a text, four digits for each UTF-16 code unit, and several rows start from
// GoodJson and spoil one thing. The bytes and the fingerprint are taken after the file is made and
// before the load, because the load may rename it. The last test takes the other side of the size
// limit.
std::string Hex(std::string_view text) { return General::SaveLoad::BinaryEncryption().Encode(text); }

// 86 characters, so its encoded form has 344 digits; the positions and cut lengths in the table
// depend on that.
const std::string GoodJson =
    R"({"levelsDb":{"currentLevel":3},"playerDb":{"moneyAmount":{"value":40}},"tutorialDb":{})";

struct BadFileCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores. The name "Huge" selects the branch for a file that is not moved.
    const char* name;
    // Writes the bad file; a function so that the huge one is made only when needed.
    void (*make)(const std::filesystem::path& path);
    // A part of the warning that explains it.
    const char* reason;
};

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // ASSERT_ macros return from the function they stand in, which is why this helper returns
    // void.
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

class BadSaveFileTest : public SaveLoadFixture, public testing::WithParamInterface<BadFileCase> {
protected:
    std::filesystem::path SaveFile() const { return File(Ferrox::ProjectData::FileName); }

    // Size, modification time and inode number. A rename on the same file system keeps all three,
    // while a copy would have another inode and a rewrite another time, so equal fingerprints mean
    // the very same file.
    static std::string Fingerprint(const std::filesystem::path& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return std::to_string(status.st_size) + "/" + std::to_string(status.st_mtim.tv_sec) + "." +
               std::to_string(status.st_mtim.tv_nsec) + "/" + std::to_string(status.st_ino);
    }

    SaveLoadSystem service_;
};

// A file that was read and is damaged is moved aside whole, so the next save cannot replace
// it; one too large to read is left where it is, unread.
TEST_P(BadSaveFileTest, LoadsAsTheEmptyRecordWithAWarningAndKeepsTheFileWhole) {
    GetParam().make(SaveFile());
    const std::string bytes = ReadBytes(SaveFile());
    const std::string fingerprint = Fingerprint(SaveFile());
    // Starts from the defaults, whose sub-records exist, so the null checks below show that the
    // failed load cleared them.
    Ferrox::ProjectData data = Ferrox::ProjectData::Defaults();

    EXPECT_FALSE(service_.TryLoad(data));

    EXPECT_EQ(data.levelsDb, nullptr);
    EXPECT_EQ(data.playerDb, nullptr);
    // Contains lets other lines stand beside the one with the reason.
    EXPECT_THAT(log_.Lines(), Contains(LogLine(LogType::Warning, HasSubstr(GetParam().reason))));
    const std::vector<std::string> entries = folder_.EntryNames();
    // A single entry means the file was moved and not copied, and that the load made no new save
    // in its place.
    ASSERT_EQ(entries.size(), 1u);
    const bool huge = std::string(GetParam().name) == "Huge";
    if (huge)
        EXPECT_EQ(entries[0], Ferrox::ProjectData::FileName);
    else
        EXPECT_THAT(entries[0], testing::StartsWith(std::string(Ferrox::ProjectData::FileName) + ".corrupt-"));
    // Looks under whichever name the file has now, the original or the ".corrupt-" one.
    EXPECT_EQ(ReadBytes(File(entries[0])), bytes);
    EXPECT_EQ(Fingerprint(File(entries[0])), fingerprint);
}

// With four digits to a code unit, 42 digits stop in the middle of the eleventh unit, while 80
// make 20 whole units and get as far as the JSON parser. The encoded GoodJson fills positions 0 to
// 343, so the added line break is at 344; the count is then odd too, but the bad character is the
// reason given. Units are stored low byte first, so "3DD8" is the unit D83D, the first half of a
// surrogate pair without its second.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSaveFileTest,
    testing::Values(
        BadFileCase{"OddLength", [](const auto& path) { Write(path, Hex(GoodJson) + "7"); },
                    "odd number of characters"},
        BadFileCase{"NotAHexDigit",
                    [](const auto& path) {
                        std::string hex = Hex(GoodJson);
                        // Positions count from 0, so the warning names this same 10.
                        hex[10] = 'Q';
                        Write(path, hex);
                    },
                    "'Q' at position 10 is not a hexadecimal digit."},
        BadFileCase{"PlainJson", [](const auto& path) { Write(path, GoodJson); }, "'{' at position 0"},
        BadFileCase{"Empty", [](const auto& path) { Write(path, ""); }, "unexpected end of input"},
        BadFileCase{"TruncatedMidCodeUnit", [](const auto& path) { Write(path, Hex(GoodJson).substr(0, 42)); },
                    "not a whole number of UTF-16 code units"},
        BadFileCase{"TruncatedAtACodeUnit", [](const auto& path) { Write(path, Hex(GoodJson).substr(0, 80)); },
                    "parse error"},
        BadFileCase{"TrailingLineBreak", [](const auto& path) { Write(path, Hex(GoodJson) + "\n"); },
                    "byte 0x0A at position 344 is not a hexadecimal digit."},
        BadFileCase{"LoneSurrogate", [](const auto& path) { Write(path, Hex("{\"a\":\"") + "3DD8" + Hex("\"}")); },
                    "has no partner"},
        BadFileCase{"HexOfMalformedJson", [](const auto& path) { Write(path, Hex(R"({"levelsDb":{"currentLevel":)")); },
                    "parse error"},
        BadFileCase{"HexOfJsonThatIsNoObject", [](const auto& path) { Write(path, Hex("[1,2,3]")); },
                    "does not fit the record: expected an object"},
        BadFileCase{"WrongMemberType",
                    [](const auto& path) { Write(path, Hex(R"({"levelsDb":{"currentLevel":"three"}})")); },
                    "does not fit the record: levelsDb.currentLevel: expected a number"},
        BadFileCase{
            "WrongNestedMemberType",
            [](const auto& path) {
                Write(
                    path,
                    Hex(R"({"playerDb":{"currentMechaWeaponData":{"values":[{"key":0,"value":{"ammoPower":true}}]}}})"));
            },
            "playerDb.currentMechaWeaponData.values[0].value.ammoPower: expected a number"},
        BadFileCase{"RecordIsNull", [](const auto& path) { Write(path, Hex(R"({"tutorialDb":null})")); },
                    "tutorialDb: expected an object"},
        BadFileCase{"IntegerOutOfRange",
                    [](const auto& path) { Write(path, Hex(R"({"levelsDb":{"currentLevel":2147483648}})")); },
                    "levelsDb.currentLevel: value out of range"},
        BadFileCase{"DuplicateDictionaryKeys",
                    [](const auto& path) {
                        // All three entries share key 1. The expected path stops at the
                        // dictionary, without an index such as values[1].
                        Write(path, Hex(R"({"upgradeDb":{"allUpgrades":{"values":[{"key":1},{"key":1},{"key":1}]}}})"));
                    },
                    "upgradeDb.allUpgrades:"},
        BadFileCase{"Huge",
                    [](const auto& path) {
                        Write(path, "");
                        // Grows the empty file to one byte over the limit, the smallest size that
                        // is too large, without building that many bytes in memory.
                        std::filesystem::resize_file(path, General::SaveLoad::SaveFileReader::MaxFileSize + 1);
                    },
                    "bytes a stored record may have; it is not read."}),
    [](const auto& test) { return std::string(test.param.name); });

// Uses the fixture of the table but runs once without a parameter, so it must not call GetParam().
TEST_F(BadSaveFileTest, AFileOfExactlyTheLargestAllowedSizeIsRead) {
    // Valid hex of a valid save, padded with spaces inside the JSON up to the limit.
    const std::string head = Hex("{\"levelsDb\":{\"currentLevel\":9}");
    const std::string tail = Hex("}");
    std::string bytes = head;
    // Each padding space takes four digits, hence the division by 4.
    const std::size_t padding = (General::SaveLoad::SaveFileReader::MaxFileSize - head.size() - tail.size()) / 4;
    for (std::size_t i = 0; i < padding; ++i) {
        // A space is the unit 0020, written low byte first.
        bytes += "2000";
    }
    bytes += tail;
    // The division rounds down, so a limit that is not a multiple of 4 would leave the file short;
    // this stops the test before it checks the wrong size.
    ASSERT_EQ(bytes.size(), General::SaveLoad::SaveFileReader::MaxFileSize);
    Write(SaveFile(), bytes);
    Ferrox::ProjectData data;

    ASSERT_TRUE(service_.TryLoad(data));

    EXPECT_EQ(data.levelsDb->currentLevel, 9);
}

}  // namespace
}  // namespace SaveLoadTesting
