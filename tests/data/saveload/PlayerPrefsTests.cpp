// The settings-store back-end, in both of its modes.

#include "data/saveload/PlayerPrefs.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/SaveLoadSystem.h"
#include "data/saveload/SaveLoadTestRecords.h"
#include "data/saveload/SerializedRecord.h"
#include "platform/system/Settings.h"

namespace SaveLoadTesting {
namespace {

using General::PlayerPrefsMode;
using General::SaveLoad::PlayerPrefs;
using General::SaveLoad::PlayerPrefsData;
using General::SaveLoad::SaveLoadSystem;
using General::SaveLoad::SerializedRecord;
using testing::ElementsAre;
using testing::HasSubstr;
using Veltra::LogType;

// Only fields with a text form, so the per-field mode can carry all of it.
struct Flat {
    int level = 0;
    float power = 1.5f;
    bool vibrations = true;
    std::string skin;
    Shade shade = Shade::Red;
    // Listed below through NotPersisted: it gets no key in the store, and a per-field load leaves
    // it alone.
    int runOnly = 0;

    // The order here is the order in which the per-field mode stores its entries, and each name
    // becomes the last part of a key.
    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{
            Field{"level", &Flat::level},           Field{"power", &Flat::power},
            Field{"vibrations", &Flat::vibrations}, Field{"skin", &Flat::skin},
            Field{"shade", &Flat::shade},           General::SaveLoad::NotPersisted("runOnly", &Flat::runOnly)};
    }
};

}  // namespace
}  // namespace SaveLoadTesting

// An explicit specialisation must be declared in a namespace that encloses the template and before
// its first use for Flat, so the test namespaces close here and open again below. The name "flat"
// becomes the middle part of each per-field key.
template <>
struct General::DataAttributeOf<SaveLoadTesting::Flat> {
    static constexpr DataAttribute value{"flat", SaveLoadType::PlayerPrefs, EncryptionType::None,
                                         PlayerPrefsMode::PlayerPrefs};
};

namespace SaveLoadTesting {
namespace {

// The tests read and write settings_ directly to see or prepare what service_ works on, since both
// use the same store object.
class PlayerPrefsTest : public SaveLoadFixture {
protected:
    Veltra::Settings settings_{File("settings.json")};
    // Must stay below settings_: members are built in order and destroyed in reverse, so the store
    // exists for as long as the service holds its address.
    SaveLoadSystem service_{&settings_};
};

TEST_F(PlayerPrefsTest, PerFieldModeStoresOneTextEntryPerPersistedFieldKeyedByTypeFileAndName) {
    Flat record;
    record.level = 4;
    record.power = 0.25f;
    record.vibrations = false;
    record.skin = "gold";
    record.shade = Shade::Green;
    record.runOnly = 3;
    // The back-end is called directly here, without the service, because the test reads its list
    // of entries afterwards.
    PlayerPrefs backEnd(&settings_);
    SerializedRecord<Flat> view(record);

    ASSERT_TRUE(backEnd.TrySave(view, "flat", nullptr, PlayerPrefsMode::PlayerPrefs));

    // Matches one entry by both its key and its text.
    const auto data = [](const char* key, const char* value) {
        return testing::AllOf(testing::Field(&PlayerPrefsData::kay, key),
                              testing::Field(&PlayerPrefsData::value, value));
    };
    // A key is type/file/field, as in "int/flat/level". The enum is stored as its number, so Green
    // gives "1". ElementsAre also fixes the order and the count: five entries, with none for
    // runOnly.
    EXPECT_THAT(backEnd.PlayerPrefsDatas(),
                ElementsAre(data("int/flat/level", "4"), data("float/flat/power", "0.25"),
                            data("bool/flat/vibrations", "false"), data("string/flat/skin", "gold"),
                            data("Shade/flat/shade", "1")));
    EXPECT_EQ(settings_.GetString("Shade/flat/shade"), "1");
    EXPECT_FALSE(settings_.HasKey("int/flat/runOnly"));
    // The store went to disk with the save.
    EXPECT_EQ(Veltra::Settings(File("settings.json")).GetString("string/flat/skin"), "gold");
}

TEST_F(PlayerPrefsTest, PerFieldModeRoundTripsThroughTheService) {
    Flat saved;
    saved.level = -7;
    saved.power = 0.1f;
    saved.vibrations = false;
    saved.skin = "\xF0\x9F\x98\x80";
    saved.shade = Shade::Blue;
    ASSERT_TRUE(service_.TrySave(saved));

    Flat loaded;
    loaded.runOnly = 6;
    ASSERT_TRUE(service_.TryLoad(loaded));

    EXPECT_EQ(loaded.level, -7);
    // Compared exactly: 0.1 has no exact binary form, so the stored text needs enough digits to
    // give the same float back.
    EXPECT_EQ(loaded.power, 0.1f);
    EXPECT_FALSE(loaded.vibrations);
    EXPECT_EQ(loaded.skin, saved.skin);
    EXPECT_EQ(loaded.shade, Shade::Blue);
    EXPECT_EQ(loaded.runOnly, 6);  // not a stored field: the object keeps it
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(PlayerPrefsTest, PerFieldModeLoadsWhatTheStoreHasAndSucceedsWithoutAnyKey) {
    Flat record;
    record.level = 2;
    // In this mode a missing key is no failure: the load succeeds and the field keeps its 2. The
    // JSON mode fails when its single key is missing.
    ASSERT_TRUE(service_.TryLoad(record));
    EXPECT_EQ(record.level, 2);

    // Set behind the service's back; the next load sees it without the store being opened again.
    settings_.SetString("int/flat/level", "31");
    ASSERT_TRUE(service_.TryLoad(record));
    EXPECT_EQ(record.level, 31);
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(PlayerPrefsTest, PerFieldModeKeepsAFieldWhoseStoredTextDoesNotConvertAndSaysSo) {
    // One entry that does not convert and one that does, to show that the first does not stop the
    // second from being read.
    settings_.SetString("int/flat/level", "twelve");
    settings_.SetString("string/flat/skin", "read");
    Flat record;
    record.level = 5;

    EXPECT_TRUE(service_.TryLoad(record));

    // The value the object held, not the default 0.
    EXPECT_EQ(record.level, 5);
    EXPECT_EQ(record.skin, "read");
    EXPECT_THAT(
        log_.Lines(),
        ElementsAre(Veltra::Testing::LogLine(
            LogType::Warning,
            "PlayerPrefs: the stored text \"twelve\" of the field 'level' is no int; the field keeps its value.")));
}

TEST_F(PlayerPrefsTest, PerFieldModeSkipsAFieldWithoutATextFormWithAWarningAndStillSucceeds) {
    PrefsFields record;
    // Assigns only the Sample part of the record, which is where the persisted fields are.
    static_cast<Sample&>(record) = Sample::Filled();
    // A save that skips fields still returns true, so a caller learns of the skipped ones from the
    // log alone.
    ASSERT_TRUE(service_.TrySave(record));
    // "skins", "money" and "upgrades" have no text form: warned about and not stored.
    EXPECT_THAT(log_.Messages(LogType::Warning),
                ElementsAre(HasSubstr("the field 'skins' (list<string>) of 'prefs-fields' has no text form"),
                            HasSubstr("the field 'money' (SerializedObservableData<int>)"),
                            HasSubstr("the field 'upgrades' (SerializedDictionary<Shade,int>)")));
    EXPECT_FALSE(settings_.HasKey("list<string>/prefs-fields/skins"));
    // Drops the three warnings of the save, so that the check below sees only those of the load.
    log_.Clear();

    // A value for such a field in the store (put there by anything else) is not read.
    settings_.SetString("list<string>/prefs-fields/skins", "a,b");
    PrefsFields loaded;
    EXPECT_TRUE(service_.TryLoad(loaded));

    EXPECT_EQ(loaded.level, 12);
    EXPECT_EQ(loaded.skin, record.skin);
    EXPECT_TRUE(loaded.skins.empty());
    // Just one warning: "money" and "upgrades" have no text form either, but the store holds
    // nothing for them, so the load does not mention them.
    EXPECT_THAT(log_.Lines(),
                ElementsAre(Veltra::Testing::LogLine(
                    LogType::Warning,
                    "PlayerPrefs: the field 'skins' (list<string>) has no text form; its stored value is not read.")));
}

TEST_F(PlayerPrefsTest, JsonModeStoresTheEncodedJsonUnderTheFileNameAndRoundTrips) {
    PrefsJson saved;
    static_cast<Sample&>(saved) = Sample::Filled();
    ASSERT_TRUE(service_.TrySave(saved));

    std::string decoded;
    // This mode keeps the whole record in one entry whose key is the bare file name, with no type
    // or field part.
    ASSERT_TRUE(General::SaveLoad::BinaryEncryption().Decode(settings_.GetString("prefs-json"), decoded));
    // The float is written in its short form, 0.1, not as the longer decimal expansion of the
    // nearest float.
    EXPECT_THAT(decoded, HasSubstr(R"("level":12,"power":0.1,)"));

    PrefsJson loaded;
    ASSERT_TRUE(service_.TryLoad(loaded));
    ExpectSamePersistedFields(loaded, saved);
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(PlayerPrefsTest, JsonModeWithoutTheKeyFailsAndGivesTheEmptyRecord) {
    PrefsJson record;
    // Filled first, so that the check for an empty record proves a reset and not just an untouched
    // object.
    static_cast<Sample&>(record) = Sample::Filled();

    EXPECT_FALSE(service_.TryLoad(record));

    ExpectSamePersistedFields(record, Sample{});
    // The missing key shows up as the parser's complaint about empty text, the same reason an
    // empty save file gives.
    EXPECT_THAT(log_.Messages(LogType::Warning), ElementsAre(HasSubstr("unexpected end of input")));
}

TEST_F(PlayerPrefsTest, AnUnknownModeFailsBothWays) {
    UnknownMode record;

    // Each direction refuses by itself and logs its own warning, and the check below expects the
    // two in this order.
    EXPECT_FALSE(service_.TrySave(record));
    EXPECT_FALSE(service_.TryLoad(record));

    EXPECT_THAT(log_.Messages(LogType::Warning),
                ElementsAre("PlayerPrefs: 'unknown-mode' names the unknown mode 5; it is not saved.",
                            "PlayerPrefs: 'unknown-mode' names the unknown mode 5; it is not loaded."));
    EXPECT_FALSE(settings_.HasKey("unknown-mode"));
}

TEST_F(PlayerPrefsTest, WithoutAStoreOrAnEngineNothingIsSaved) {
    // Built without a settings store: the save must return false with a warning, not reach through
    // a null pointer.
    SaveLoadSystem withoutStore;
    PrefsJson record;

    EXPECT_FALSE(withoutStore.TrySave(record));

    EXPECT_THAT(log_.Messages(LogType::Warning), ElementsAre(HasSubstr("there is no settings store")));
}

}  // namespace
}  // namespace SaveLoadTesting
