// The game's record as the save file holds it: its exact layout, what is and is not kept,
// and what reading it always yields.

#include "data/db/ProjectData.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db/SavedStateExamples.h"
#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/JsonSerializer.h"
#include "data/saveload/SLPath.h"
#include "data/saveload/SaveLoadSystem.h"
#include "platform/system/Storage.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Ferrox::DbTesting {
namespace {

using General::SaveLoad::JsonSerializer;
using General::SaveLoad::SaveLoadSystem;
using Json = nlohmann::ordered_json;

TEST(ProjectDataTest, IsDeclaredAsTheHexEncodedJsonFileOfTheGame) {
    // Holding the attribute in a constexpr variable makes the build fail if the declaration stops
    // being a compile-time constant; the checks below then fix its four values.
    constexpr General::DataAttribute attribute = General::DataAttributeOf<ProjectData>::value;

    EXPECT_EQ(attribute.FileName(), "veltraconfig.slsy");
    EXPECT_EQ(attribute.SaveLoadType(), General::SaveLoadType::Json);
    EXPECT_EQ(attribute.EncryptionType(), General::EncryptionType::Binary);
    EXPECT_EQ(attribute.PlayerPrefsMode(), General::PlayerPrefsMode::PlayerPrefsToJson);
}

TEST(ProjectDataTest, DefaultRecordsAreWrittenInTheSaveFileLayout) {
    ProjectData data = ProjectData::Defaults();

    // dump() without arguments gives compact text, and ordered_json keeps keys in the order they
    // were added, so this string comparison fixes the order of records and fields as well as their
    // values.
    EXPECT_EQ(JsonSerializer::Write(data).dump(), DefaultJson);
}

TEST(ProjectDataTest, ANewProjectDataHasNoRecordsAndIsWrittenAsTheDefaults) {
    ProjectData data;
    EXPECT_FALSE(data.HasAllRecords());

    // Null record pointers reach Write here, which still has to produce all five records with
    // their fields.
    EXPECT_EQ(JsonSerializer::Write(data).dump(), DefaultJson);
}

TEST(ProjectDataTest, FilledRecordsAreWrittenInTheSaveFileLayoutWithoutTheRunOnlyFields) {
    ProjectData data = FilledProjectData();

    EXPECT_EQ(JsonSerializer::Write(data).dump(), Json::parse(FilledJson).dump());
}

TEST(ProjectDataTest, ACopySharesTheRecords) {
    ProjectData original = ProjectData::Defaults();
    ProjectData copy = original;

    // The records are held by pointer, so a value set through the copy shows in the original; code
    // that needs an independent state cannot get it by copying a ProjectData.
    copy.playerDb->moneyAmount.SetValue(40);

    EXPECT_EQ(original.playerDb->moneyAmount.Value(), 40);
    EXPECT_EQ(copy.levelsDb, original.levelsDb);
}

TEST(ProjectDataTest, ReadingTheSaveTextRestoresEverySavedField) {
    ProjectData read;
    std::string error;

    // The target starts without records, so Read has to create them before it can fill them.
    ASSERT_TRUE(JsonSerializer::Read(Json::parse(FilledJson), read, &error)) << error;

    ExpectSameSavedState(read, FilledProjectData());
    ExpectRunOnlyDefaults(read);
}

class MissingRecordTest : public testing::TestWithParam<const char*> {};

TEST_P(MissingRecordTest, ATextWithoutOneRecordLoadsTheOthersAndGivesItItsDefaults) {
    Json json = Json::parse(FilledJson);
    // Only the record named by the parameter is removed; the other four keep their filled values.
    json.erase(GetParam());
    ProjectData read;

    ASSERT_TRUE(JsonSerializer::Read(json, read));

    ASSERT_TRUE(read.HasAllRecords());
    Json expected = Json::parse(FilledJson);
    // Assigning to an existing key of an ordered_json replaces the value in its place, so the
    // record order stays that of the file. For "levelsDb" the expected currentLevel becomes 0
    // instead of 14, while playerDb still holds 1234 in moneyAmount.
    expected[GetParam()] = Json::parse(DefaultJson)[GetParam()];
    EXPECT_EQ(JsonSerializer::Write(read), expected);
}

// These names have to match the top-level keys of DefaultJson and FilledJson; a record added to
// the layout needs its key here to be covered.
INSTANTIATE_TEST_SUITE_P(Records, MissingRecordTest,
                         testing::Values("levelsDb", "playerDb", "upgradeDb", "rewardedDb", "tutorialDb"));

TEST(ProjectDataTest, AnEmptyObjectGivesFiveDefaultRecords) {
    ProjectData read;

    ASSERT_TRUE(JsonSerializer::Read(Json::object(), read));

    EXPECT_EQ(JsonSerializer::Write(read).dump(), DefaultJson);
}

// ---- through the service and the file ----------------------------------------------------

class ProjectDataSaveFileTest : public testing::Test {
protected:
    // The data path is set through a static call, so it is not tied to this fixture's service.
    // folder_ is already constructed when this body runs, and the destructor body resets the path
    // before folder_ is destroyed.
    ProjectDataSaveFileTest() { General::SaveLoad::SLPath::SetDataPath(folder_.Path()); }
    ~ProjectDataSaveFileTest() override { General::SaveLoad::SLPath::SetDataPath({}); }

    Veltra::Testing::TemporaryFolder folder_;
    Veltra::Testing::LogCapture log_;
    SaveLoadSystem service_;
};

TEST_F(ProjectDataSaveFileTest, TheSaveFileIsTheUppercaseHexOfTheUtf16OfTheCompactJson) {
    ProjectData data = FilledProjectData();

    ASSERT_TRUE(service_.TrySave(data));

    const auto written = Veltra::Storage::ReadAllText(folder_ / "veltraconfig.slsy");
    ASSERT_TRUE(written.has_value());
    // The expected text comes from the same encoder that the encoding tests check against literal
    // hex, so this test is about which JSON is encoded and where it is written.
    EXPECT_EQ(*written, General::SaveLoad::BinaryEncryption().Encode(Json::parse(FilledJson).dump()));
    // An exact list of entries also fails if saving leaves a temporary or backup file behind.
    EXPECT_THAT(folder_.EntryNames(), testing::ElementsAre("veltraconfig.slsy"));
}

TEST_F(ProjectDataSaveFileTest, SavingAndLoadingKeepsEverySavedFieldAndResetsTheRunOnlyOnes) {
    ProjectData saved = FilledProjectData();
    ASSERT_TRUE(service_.TrySave(saved));

    ProjectData loaded;
    ASSERT_TRUE(service_.TryLoad(loaded));

    ExpectSameSavedState(loaded, saved);
    ExpectRunOnlyDefaults(loaded);
    EXPECT_NE(loaded.playerDb, saved.playerDb);  // new records, not the saved objects
    EXPECT_TRUE(log_.Empty()) << log_;
}

TEST_F(ProjectDataSaveFileTest, AMissingSaveFileGivesARecordWithoutRecordsSilently) {
    // Starting from filled records shows that a failed load clears the target; starting from an
    // empty object would hide records that were left over.
    ProjectData data = FilledProjectData();

    EXPECT_FALSE(service_.TryLoad(data));

    EXPECT_EQ(data.levelsDb, nullptr);
    EXPECT_EQ(data.tutorialDb, nullptr);
    EXPECT_TRUE(log_.Empty()) << log_;
}

}  // namespace
}  // namespace Ferrox::DbTesting
