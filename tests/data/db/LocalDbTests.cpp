// The game database through a real engine: first runs, saves at pauses, restarts.

#include "data/db/LocalDb.h"

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mediator/MC.h"
#include "core/mediator/MediatorSystem.h"
#include "data/db/SavedStateExamples.h"
#include "data/saveload/BinaryEncryption.h"
#include "data/saveload/JsonSerializer.h"
#include "data/saveload/SLComponent.h"
#include "platform/system/Storage.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::DbTesting {
namespace {

using General::Mediator::MC;
using General::Mediator::MediatorSystem;
using General::Mediator::TypeKey;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Veltra::LogType;
using Veltra::Testing::LogLine;

class LocalDbTest : public Veltra::Testing::EngineFixture {
protected:
    // The mediator and SLComponent keep state shared by the whole process, so it is reset before
    // and after the test; otherwise one test's registrations would be found by the next.
    LocalDbTest() { ResetServices(); }
    // The engine goes down first, so that its components are torn down while the services they
    // registered with are still in their normal state.
    ~LocalDbTest() override {
        GetEngine().Shutdown();
        ResetServices();
    }

    static void ResetServices() {
        MC::ResetForTesting();
        General::SLComponent::ResetForTesting();
    }

    // The first scene's database, as the boot would find it.
    LocalDb& SpawnDb() { return MainScene().CreateObject("LocalDb").AddComponent<LocalDb>(); }
    // InitData is what loads the save or creates the defaults and then registers the records, so
    // Registered() is of use only after this.
    LocalDb& BootDb() {
        LocalDb& db = SpawnDb();
        db.InitData();
        return db;
    }
    // Going into the pause is what triggers the save. The resume that follows leaves the engine
    // running, so a test can pause again.
    void Pause() {
        GetEngine().SendApplicationPause(true);
        GetEngine().SendApplicationPause(false);
    }
    // Quits this run and starts the next one on the same data folder.
    void NextRun() {
        Restart();
        // Clears what the earlier run logged, so the checks that follow see the messages of the
        // new run.
        log_.Clear();
    }

    template <typename Record>
    std::shared_ptr<Record> Registered() {
        // Stays null if the lookup fills in nothing. The result of the call is not checked, so a
        // caller that dereferences the record relies on InitData having run.
        std::shared_ptr<Record> record;
        MC::Instance().GetSingleComponent(this, record);
        return record;
    }

    std::filesystem::path SaveFile() const { return DataDir() / ProjectData::FileName; }

    Veltra::Testing::LogCapture log_;
};

TEST_F(LocalDbTest, RegistersItselfOnCreation) {
    LocalDb& db = SpawnDb();

    LocalDb* found = nullptr;
    EXPECT_TRUE(MC::Instance().GetSingleComponent(this, found));
    EXPECT_EQ(found, &db);
    EXPECT_FALSE(db.IsInitialised());
    EXPECT_FALSE(db.ProjectData().HasAllRecords());  // no records before InitData
}

TEST_F(LocalDbTest, AFirstRunHasTheDefaultsOfEveryTableAndRegistersTheFiveRecords) {
    LocalDb& db = BootDb();

    ProjectData data = db.ProjectData();
    ASSERT_TRUE(data.HasAllRecords());
    // Compares the JSON as text, so the order of the keys and the number format count as well as
    // the values.
    EXPECT_EQ(General::SaveLoad::JsonSerializer::Write(data).dump(), DefaultJson);
    // Run-only fields do not appear in the saved JSON, so the comparison above cannot notice them
    // and they are checked on their own.
    ExpectRunOnlyDefaults(data);
    // This is the smallest 32-bit int. It is written as a subtraction because 2147483648 does not
    // fit an int, and the minus sign is applied only after the literal has its type.
    EXPECT_EQ(data.levelsDb->currentLevelPrefabIndex, -2147483647 - 1);
    EXPECT_EQ(data.levelsDb->lastLevelPrefabIndex, -2147483647 - 1);
    EXPECT_TRUE(data.levelsDb->canVibrations);
    // Comparing shared pointers compares addresses: the mediator must hand out the very records
    // the database saves, not equal copies, or changes made by the game would be lost.
    EXPECT_EQ(Registered<LevelsDb>(), data.levelsDb);
    EXPECT_EQ(Registered<PlayerDb>(), data.playerDb);
    EXPECT_EQ(Registered<UpgradeDb>(), data.upgradeDb);
    EXPECT_EQ(Registered<RewardedDb>(), data.rewardedDb);
    EXPECT_EQ(Registered<TutorialDb>(), data.tutorialDb);
    EXPECT_THAT(log_.Lines(), Not(Contains(LogLine(LogType::Log, "loaded data"))));
    EXPECT_TRUE(log_.Empty()) << log_;
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));  // nothing is written until a pause
}

TEST_F(LocalDbTest, RegistersTheRecordsInTheirFixedOrder) {
    BootDb();

    // The slot list belongs to the concrete mediator, hence the cast, which throws if the instance
    // has another type. Below, at() throws for a type that was not registered.
    const auto& slots = dynamic_cast<MediatorSystem&>(MC::Instance()).SingleComponents().ComponentsList();
    const auto index = [&slots](TypeKey type) { return slots.at(type).index; };
    // The database itself took the first slot on creation; the records follow in order.
    EXPECT_EQ(index(TypeKey::Of<LocalDb>()), 0);
    EXPECT_EQ(index(TypeKey::Of<LevelsDb>()), 1);
    EXPECT_EQ(index(TypeKey::Of<PlayerDb>()), 2);
    // The rewarded record comes before the upgrade record. Code that depends on slot positions
    // would break if the order of registration changed.
    EXPECT_EQ(index(TypeKey::Of<RewardedDb>()), 3);
    EXPECT_EQ(index(TypeKey::Of<UpgradeDb>()), 4);
    EXPECT_EQ(index(TypeKey::Of<TutorialDb>()), 5);
}

TEST_F(LocalDbTest, APauseSavesAndTheNextRunLoadsTheSavedValuesWithFreshRunOnlyFields) {
    LocalDb& db = BootDb();
    const ProjectData filled = FilledProjectData();
    // This is a copy, but its members are shared pointers to the live records. Assigning through
    // them changes what the database will save; replacing the pointers would change just this
    // copy.
    ProjectData data = db.ProjectData();
    // Fill the registered records in place, as the game's parts do.
    *data.levelsDb = *filled.levelsDb;
    *data.playerDb = *filled.playerDb;
    *data.upgradeDb = *filled.upgradeDb;
    *data.rewardedDb = *filled.rewardedDb;
    *data.tutorialDb = *filled.tutorialDb;
    Pause();

    NextRun();
    LocalDb& next = BootDb();

    // Saved fields must match what was filled in, while the run-only ones go back to their
    // defaults even though they were filled before the pause.
    ExpectSameSavedState(next.ProjectData(), filled);
    ExpectRunOnlyDefaults(next.ProjectData());
    EXPECT_TRUE(log_.Contains(LogType::Log, "loaded data")) << log_;
    EXPECT_EQ(Registered<PlayerDb>(), next.ProjectData().playerDb);
}

TEST_F(LocalDbTest, MoneyAddedBeforeAPauseIsThereInTheNextRun) {
    BootDb();
    std::shared_ptr<PlayerDb> player = Registered<PlayerDb>();
    ASSERT_NE(player, nullptr);
    // The amount starts at 0 in a first run, so the next run must find exactly 1000.
    player->moneyAmount.SetValue(player->moneyAmount.Value() + 1000);
    Pause();

    NextRun();
    BootDb();

    EXPECT_EQ(Registered<PlayerDb>()->moneyAmount.Value(), 1000);
}

TEST_F(LocalDbTest, ALoadedSaveHoldsOnlyNumbersTheGameCanUse) {
    BootDb();
    // Both numbers are written to the file as they are, since saving does not correct them. The
    // clamping to 0 happens in the next run, while loading.
    Registered<LevelsDb>()->currentLevel = -4;
    Registered<PlayerDb>()->moneyAmount.SetValue(-50);
    Pause();

    NextRun();
    BootDb();

    EXPECT_EQ(Registered<LevelsDb>()->currentLevel, 0);
    EXPECT_EQ(Registered<PlayerDb>()->moneyAmount.Value(), 0);
    // Both corrections share one warning. The size is asserted first because the next check reads
    // element 0, which would not exist in an empty list.
    ASSERT_EQ(log_.Messages(LogType::Warning).size(), 1u) << log_;
    EXPECT_THAT(log_.Messages(LogType::Warning)[0],
                testing::StartsWith("LocalDb: the save '" + SaveFile().string() +
                                    "' held numbers the game cannot use: currentLevel -4 is now 0; moneyAmount -50 "
                                    "is now 0; the file as it was is kept as '" +
                                    SaveFile().string() + ".corrupt-"))
        << log_;
}

TEST_F(LocalDbTest, ASaveWhoseNumbersWereClampedIsKeptAsItWasBeforeTheNextSave) {
    BootDb();
    Registered<PlayerDb>()->moneyAmount.SetValue(-50);
    Pause();
    // Taken while the file still holds -50, so it can be compared with the copy that is set aside
    // during the next run.
    const std::string asItWas = *Veltra::Storage::ReadAllText(SaveFile());

    NextRun();
    BootDb();
    // This pause overwrites the save with the clamped amount, so the original bytes survive only
    // if loading kept a copy beforehand.
    Pause();

    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        if (entry.path().filename().string().starts_with(std::string(ProjectData::FileName) + ".corrupt-"))
            copies.push_back(*Veltra::Storage::ReadAllText(entry.path()));
    EXPECT_THAT(copies, testing::ElementsAre(asItWas));
    EXPECT_NE(*Veltra::Storage::ReadAllText(SaveFile()), asItWas) << "the save holds the clamped numbers";
}

TEST_F(LocalDbTest, EachPauseWritesTheCurrentState) {
    BootDb();
    Registered<LevelsDb>()->currentLevel = 1;
    Pause();
    Registered<LevelsDb>()->currentLevel = 2;
    Pause();

    NextRun();
    BootDb();

    EXPECT_EQ(Registered<LevelsDb>()->currentLevel, 2);
}

TEST_F(LocalDbTest, AFailedLoadGivesTheFirstRunState) {
    // Written before the boot so that loading meets it. The encoded save is hexadecimal text, and
    // the "n" at the start is already not a hexadecimal digit, which is what the warning below
    // reports.
    ASSERT_TRUE(Veltra::Storage::WriteAllText(SaveFile(), "not a save"));

    LocalDb& db = BootDb();

    ProjectData data = db.ProjectData();
    EXPECT_EQ(General::SaveLoad::JsonSerializer::Write(data).dump(), DefaultJson);
    ExpectRunOnlyDefaults(db.ProjectData());
    EXPECT_EQ(Registered<LevelsDb>(), db.ProjectData().levelsDb);
    EXPECT_FALSE(log_.Contains(LogType::Log, "loaded data"));
    EXPECT_THAT(log_.Lines(), Contains(LogLine(LogType::Warning, HasSubstr("is not a hexadecimal digit"))));
    EXPECT_FALSE(Veltra::Storage::Exists(SaveFile())) << "set aside before a save can replace it";
}

// ---- A damaged save is set aside -------------------------------------------------------

// A save of level 8, then spoilt the way a disk, a kill or a hand edit spoils one.
struct DamageCase {
    const char* name;
    // Gets the encoded text of the file and returns what to store in its place. A plain function
    // pointer is enough because the lambdas in the table capture nothing.
    std::string (*spoil)(const std::string& encodedSave);
};

// Makes GoogleTest print the name of the case in failures instead of the raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// Decodes the save, changes one value and encodes it again. The result still decodes and parses,
// so loading fails only at the point where the number is expected, a later stage than the other
// damages reach.
std::string WithLevelAsText(const std::string& encoded) {
    General::SaveLoad::BinaryEncryption encryption;
    std::string json;
    encryption.Decode(encoded, json);
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
    parsed["levelsDb"]["currentLevel"] = "eight";
    return encryption.Encode(parsed.dump());
}

// LocalDbTest already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class DamagedSaveTest : public LocalDbTest, public testing::WithParamInterface<DamageCase> {};

// Three steps in order: a run saves level 8 and the file is spoilt, the next boot sets the spoilt
// file aside, and a further pause writes a new save under the usual name. The set-aside copy has
// to outlive that last write.
TEST_P(DamagedSaveTest, IsSetAsideWithTheWarningSayingWhereAndTheNextSaveKeepsIt) {
    BootDb();
    Registered<LevelsDb>()->currentLevel = 8;
    Pause();
    // Reads back what the pause wrote, so the damage is done to a real save and not to invented
    // text. The read gives an optional, dereferenced here because the pause has just created the
    // file.
    const std::string damaged = GetParam().spoil(*Veltra::Storage::ReadAllText(SaveFile()));
    ASSERT_TRUE(Veltra::Storage::WriteAllText(SaveFile(), damaged));

    NextRun();
    BootDb();
    Pause();

    std::vector<std::filesystem::path> asides;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir()))
        if (entry.path().filename().string().starts_with("veltraconfig.slsy.corrupt-")) asides.push_back(entry.path());
    ASSERT_EQ(asides.size(), 1u) << log_;
    // Byte for byte the spoilt text, so nothing is lost for a later repair by hand. A failed read
    // would give an empty optional and not compare equal.
    EXPECT_EQ(Veltra::Storage::ReadAllText(asides[0]), damaged);
    EXPECT_THAT(log_.Lines(), Contains(LogLine(LogType::Warning, HasSubstr("kept as '" + asides[0].string() + "'"))));
    // The level falls back to 0 and not 8, even where most of the file could still be read: a save
    // that fails to load is dropped as a whole.
    EXPECT_EQ(Registered<LevelsDb>()->currentLevel, 0);
}

// Truncated keeps the first half, Garbled puts two characters that are not hexadecimal digits at
// the front and keeps the length, and Empty leaves a file of zero bytes, which must count as
// damage and not as a first run.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSaveTest,
    testing::Values(DamageCase{"Truncated", [](const std::string& save) { return save.substr(0, save.size() / 2); }},
                    DamageCase{"Empty", [](const std::string&) { return std::string(); }},
                    DamageCase{"Garbled", [](const std::string& save) { return "#!" + save.substr(2); }},
                    DamageCase{"AValueOfTheWrongType", &WithLevelAsText}),
    [](const auto& test) { return std::string(test.param.name); });

// Until InitData has run there are no records, so saving at this point would replace the player's
// earlier save with nothing.
TEST_F(LocalDbTest, APauseBeforeInitDataWritesNothing) {
    ASSERT_TRUE(Veltra::Storage::WriteAllText(SaveFile(), "an earlier save"));
    SpawnDb();

    Pause();

    EXPECT_EQ(Veltra::Storage::ReadAllText(SaveFile()), "an earlier save");
    // A default-made directory_iterator marks the end, so the vector holds the whole folder. One
    // entry means that no temporary or set-aside file appeared beside the save.
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(DataDir()), std::filesystem::directory_iterator()),
                testing::SizeIs(1));
}

TEST_F(LocalDbTest, AFirstRunPauseBeforeInitDataCreatesNoFile) {
    SpawnDb();

    Pause();

    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(LocalDbTest, ResumingDoesNotSave) {
    BootDb();

    GetEngine().SendApplicationPause(false);

    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// Has the shape of the POSIX write call and fails as a full disk does, with -1 and errno set, so
// the error path runs without filling a disk.
ssize_t DiskFull(int, const void*, std::size_t) {
    errno = ENOSPC;
    return -1;
}

TEST_F(LocalDbTest, AFailedSaveIsReportedAndTheNextPauseSavesAgain) {
    BootDb();
    Registered<LevelsDb>()->currentLevel = 6;
    // The failing call is in place for one pause only. Passing nullptr right after ends the
    // failure, so that the later pause can write again.
    Veltra::detail::ExchangeStorageWriteCall(&DiskFull);
    Pause();
    Veltra::detail::ExchangeStorageWriteCall(nullptr);

    EXPECT_TRUE(log_.Contains(LogType::Warning,
                              "LocalDb: the game could not be saved; it is tried again at the next save, and further "
                              "failures are counted, not repeated."))
        << log_;
    // A failed first save must not leave an empty or partial file, which the next run would meet
    // as a damaged save.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    // Level 6 is still in the records in memory, so this pause can save it without anything being
    // set again.
    Pause();
    NextRun();
    BootDb();
    EXPECT_EQ(Registered<LevelsDb>()->currentLevel, 6);
}

TEST_F(LocalDbTest, FailingSavesAreSaidOnceAndCountedUntilOneGoesThrough) {
    LocalDb& db = BootDb();
    Veltra::detail::ExchangeStorageWriteCall(&DiskFull);
    // Five failures must give one warning and one error in total, or a full disk would flood the
    // log at every pause.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(db.Save());
    Veltra::detail::ExchangeStorageWriteCall(nullptr);
    EXPECT_TRUE(db.LastSaveFailed());
    EXPECT_EQ(log_.Messages(LogType::Warning).size(), 1u) << log_;
    EXPECT_EQ(log_.Messages(LogType::Error).size(), 1u) << log_;

    // The first success ends the series: it clears the failure state and reports the count, here
    // 5, which stands for the four failures that were not announced one by one.
    EXPECT_TRUE(db.Save());
    EXPECT_FALSE(db.LastSaveFailed());
    EXPECT_TRUE(log_.Contains(LogType::Warning, "LocalDb: the game is saved again, after 5 failed saves.")) << log_;
}

TEST_F(LocalDbTest, InitDataRunsOnceAndNeverReplacesTheRecords) {
    LocalDb& db = BootDb();
    // Holding this pointer keeps the first record alive, so a replacement could not end up at the
    // same address and pass the comparison below by chance.
    const std::shared_ptr<PlayerDb> first = db.ProjectData().playerDb;

    db.InitData();

    EXPECT_EQ(db.ProjectData().playerDb, first);
    EXPECT_EQ(Registered<PlayerDb>(), first);
    EXPECT_TRUE(
        log_.Contains(LogType::Warning, "LocalDb: InitData runs once per run; the records already exist and stay."));
}

TEST_F(LocalDbTest, ASaveMissingARecordLoadsTheRestAndDefaultsIt) {
    BootDb();
    Registered<LevelsDb>()->currentLevel = 8;
    Registered<TutorialDb>()->isTutorialCompleted = true;
    Pause();
    // Drop the tutorial record from the file, as an older or damaged save might.
    std::string json;
    General::SaveLoad::BinaryEncryption encryption;
    ASSERT_TRUE(encryption.Decode(*Veltra::Storage::ReadAllText(SaveFile()), json));
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json);
    // The whole key goes and the rest stays valid JSON, so this is a gap and not damage: the file
    // still loads.
    parsed.erase("tutorialDb");
    ASSERT_TRUE(Veltra::Storage::WriteAllText(SaveFile(), encryption.Encode(parsed.dump())));

    NextRun();
    LocalDb& db = BootDb();

    ASSERT_TRUE(db.ProjectData().HasAllRecords());
    EXPECT_EQ(Registered<LevelsDb>()->currentLevel, 8);
    // It was true when saved, so false shows that the missing record was made anew with its
    // defaults, while the level of 8 came from the same file.
    EXPECT_FALSE(Registered<TutorialDb>()->isTutorialCompleted);
    EXPECT_NE(Registered<TutorialDb>(), nullptr);
}

}  // namespace
}  // namespace Ferrox::DbTesting
