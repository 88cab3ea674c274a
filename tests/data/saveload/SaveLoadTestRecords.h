/*
 * Supplies the records that the save/load tests store and the fixture they run in. Sample holds
 * the data and its field list, and the empty types derived from it differ only in the
 * DataAttributeOf specialization at the end of the header, which tells the service the file name,
 * back-end, encoding and mode. A test therefore picks a way of storing by picking a record type,
 * while the fields stay the same. SaveLoadFixture sets the process-wide data path to its own
 * folder for the length of one test and clears it afterwards. The specializations must be visible
 * before a test uses the type with the service.
 */
#pragma once
// Records for the save/load tests, one declared type per way of storing, and a fixture that
// points the service at a fresh data folder.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/SerializedObservableData.h"
#include "data/containers/SerializedDictionary.h"
#include "data/saveload/DataAttribute.h"
#include "data/saveload/Field.h"
#include "data/saveload/SLPath.h"
#include "data/saveload/TypeName.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace SaveLoadTesting {

// The numbers end up in the stored files: the XML test expects Blue as 2, both as a field value
// and as a dictionary key. Renumbering breaks that expected text.
enum class Shade { Red = 0, Green = 1, Blue = 2 };

}  // namespace SaveLoadTesting

// The test namespace is closed around this because a specialization must be declared in a
// namespace that encloses the template. It stands ahead of Sample so that whatever Sample's
// members do with Shade already finds it.
template <>
struct General::SaveLoad::EnumName<SaveLoadTesting::Shade> {
    static constexpr std::string_view value = "Shade";
};

namespace SaveLoadTesting {

// A bit of everything a record holds.
struct Sample {
    int level = 0;
    float power = 1.5f;
    bool vibrations = true;
    std::string skin;
    Shade shade = Shade::Red;
    std::vector<std::string> skins;
    Ferrox::SerializedObservableData<int> money;
    General::SerializedDictionary<Shade, int> upgrades;
    // Registered through NotPersisted, so it has no element in the expected XML and is left out of
    // ExpectSamePersistedFields.
    int runOnly = 0;

    // The order of this tuple is the order of the elements in a stored file, and the strings are
    // their names. The member pointers belong to Sample, so the same list serves the types derived
    // from it. A new member needs an entry here, a value in Filled and a line in the comparison,
    // or the tests will not notice it.
    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"level", &Sample::level},
                          Field{"power", &Sample::power},
                          Field{"vibrations", &Sample::vibrations},
                          Field{"skin", &Sample::skin},
                          Field{"shade", &Sample::shade},
                          Field{"skins", &Sample::skins},
                          Field{"money", &Sample::money},
                          Field{"upgrades", &Sample::upgrades},
                          General::SaveLoad::NotPersisted("runOnly", &Sample::runOnly)};
    }

    // Every persisted field away from its default.
    static Sample Filled() {
        Sample sample;
        sample.level = 12;
        // 0.1 has no exact binary form, so reading it back with exact equality shows that the
        // written digits are enough to restore the same float.
        sample.power = 0.1f;
        sample.vibrations = false;
        // Raw UTF-8 with a two-byte and a four-byte sequence. A hex escape swallows following hex
        // digits, so a letter from a to f directly after one would need a split literal.
        sample.skin = "n\xC3\xA9on \xF0\x9F\x98\x80";
        sample.shade = Shade::Blue;
        // The empty string in the middle shows whether a back-end drops or merges empty items.
        sample.skins = {"gold", "", "\xC3\xA9t\xC3\xA9"};
        sample.money.SetValue(250);
        // Blue (2) goes in before Red (0), so a dictionary or file that sorted by key would fail
        // the order checks.
        sample.upgrades.Add(Shade::Blue, 3);
        sample.upgrades.Add(Shade::Red, 1);
        // Set although it is not stored, so that a back-end writing it would change the file text.
        sample.runOnly = 9;
        return sample;
    }
};

inline void ExpectSamePersistedFields(const Sample& actual, const Sample& expected) {
    EXPECT_EQ(actual.level, expected.level);
    EXPECT_EQ(actual.power, expected.power);
    EXPECT_EQ(actual.vibrations, expected.vibrations);
    EXPECT_EQ(actual.skin, expected.skin);
    EXPECT_EQ(actual.shade, expected.shade);
    EXPECT_EQ(actual.skins, expected.skins);
    EXPECT_EQ(actual.money.Value(), expected.money.Value());
    // Copies both dictionaries into vectors so that the order of the pairs is compared too. The
    // parentheses matter: braces would make a vector of two iterators.
    EXPECT_EQ(std::vector(actual.upgrades.begin(), actual.upgrades.end()),
              std::vector(expected.upgrades.begin(), expected.upgrades.end()));
}

// One type per way of storing: the declaration belongs to the type.
struct JsonPlain : Sample {};
struct JsonHex : Sample {};
struct XmlPlain : Sample {};
struct XmlHex : Sample {};
struct PrefsJson : Sample {};
struct PrefsFields : Sample {};
// The one record here without a DataAttributeOf specialization, which is what its test relies on.
struct Undeclared : Sample {};
struct UnknownBackEnd : Sample {};
struct UnknownEncoding : Sample {};
struct UnknownMode : Sample {};

// A declaration that counts how often it is read.
struct CountedDeclaration {
    // Shared by all tests in the program, so a test sets it to 0 before counting.
    static inline int reads = 0;
    General::DataAttribute attribute;
    // An implicit conversion, so code that takes the declaration as a DataAttribute passes through
    // here and is counted without knowing it.
    operator General::DataAttribute() const {
        ++reads;
        return attribute;
    }
};
struct Counted : Sample {};

// Every test gets its own data folder and hears every log line.
class SaveLoadFixture : public testing::Test {
protected:
    // The body runs after the members are built, so folder_ already has its path. The destructor's
    // body likewise runs before folder_ is destroyed, so the path is cleared while the folder
    // object still exists.
    SaveLoadFixture() { General::SaveLoad::SLPath::SetDataPath(folder_.Path()); }
    ~SaveLoadFixture() override { General::SaveLoad::SLPath::SetDataPath({}); }

    std::filesystem::path File(std::string_view name) const { return folder_ / name; }

    // Binary mode keeps line ends as they are on disk, which exact comparisons need. The file must
    // exist, since file_size throws when it does not.
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes(std::filesystem::file_size(path), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    static void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    Veltra::Testing::TemporaryFolder folder_;
    Veltra::Testing::LogCapture log_;
};

}  // namespace SaveLoadTesting

// ---- the declarations --------------------------------------------------------------------

template <>
struct General::DataAttributeOf<SaveLoadTesting::JsonPlain> {
    static constexpr DataAttribute value{"plain.json"};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::JsonHex> {
    static constexpr DataAttribute value{"hex.json", SaveLoadType::Json, EncryptionType::Binary};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::XmlPlain> {
    static constexpr DataAttribute value{"plain.xml", SaveLoadType::Xml};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::XmlHex> {
    static constexpr DataAttribute value{"hex.xml", SaveLoadType::Xml, EncryptionType::Binary};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::PrefsJson> {
    // Gives no mode, so it gets the default PlayerPrefsToJson; PrefsFields below names the other
    // mode.
    static constexpr DataAttribute value{"prefs-json", SaveLoadType::PlayerPrefs, EncryptionType::Binary};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::PrefsFields> {
    static constexpr DataAttribute value{"prefs-fields", SaveLoadType::PlayerPrefs, EncryptionType::None,
                                         PlayerPrefsMode::PlayerPrefs};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::UnknownBackEnd> {
    static constexpr DataAttribute value{"unknown-back-end", static_cast<SaveLoadType>(7)};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::UnknownEncoding> {
    static constexpr DataAttribute value{"unknown-encoding.json", SaveLoadType::Json, static_cast<EncryptionType>(9)};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::UnknownMode> {
    // Mode 5 is neither PlayerPrefs (0) nor PlayerPrefsToJson (1), while the back-end and encoding
    // are valid, so only the mode can be at fault.
    static constexpr DataAttribute value{"unknown-mode", SaveLoadType::PlayerPrefs, EncryptionType::None,
                                         static_cast<PlayerPrefsMode>(5)};
};
template <>
struct General::DataAttributeOf<SaveLoadTesting::Counted> {
    // Holds the counting wrapper instead of a plain DataAttribute, so turning it into one runs the
    // conversion that adds to reads.
    static inline const SaveLoadTesting::CountedDeclaration value{DataAttribute{"counted.json"}};
};
