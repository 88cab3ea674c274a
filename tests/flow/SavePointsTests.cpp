// The game saves at each level end and after each purchase and reward, without waiting for a
// pause: a run that is killed between pauses keeps what the player had earned.

#include "flow/SavePoints.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/db/PlayerDb.h"
#include "data/db/ProjectData.h"
#include "data/saveload/SaveLoadSystem.h"
#include "flow/FlowFixture.h"
#include "platform/system/Storage.h"

namespace Ferrox {
namespace {

// A check against the game's own records would pass even if nothing had been written, so the tests
// compare with what is read back from the data folder.
class SavePointsTest : public Testing::FlowFixture {
protected:
    // What a relaunch would find: the file as it is now, read by a service of its own.
    ProjectData Saved() {
        General::SaveLoad::SaveLoadSystem service;
        ProjectData data;
        EXPECT_TRUE(service.TryLoad(data)) << "no save in " << DataDir();
        return data;
    }
    // Looks only for the file, not at its content, which is why the tests follow it with a check
    // of a saved value.
    bool HasSave() const { return Veltra::Storage::Exists(DataDir() / ProjectData::FileName); }
};

struct LevelEndCase {
    const char* name;
    bool win;
    int savedLevel;
};

class LevelEndSaveTest : public SavePointsTest, public testing::WithParamInterface<LevelEndCase> {};

TEST_P(LevelEndSaveTest, TheLevelsEndIsSavedWithTheLevelItMovedOnTo) {
    Boot();
    // Booting alone must leave no file, so the one found further down can only come from the level
    // end.
    ASSERT_FALSE(HasSave());
    Click(ClickType::StartLevel);
    GetParam().win ? Win() : Lose();

    ASSERT_TRUE(HasSave()) << "no pause was sent; the level end itself saves";
    EXPECT_EQ(Saved().levelsDb->currentLevel, GetParam().savedLevel);
}

// Play starts at level 0: a win moves on and stores 1, a loss stays and stores 0. The lambda gives
// each case its name in the test's full name, so the names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ends, LevelEndSaveTest,
                         testing::Values(LevelEndCase{"Won", true, 1}, LevelEndCase{"Lost", false, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

// The win moves the level from 0 to 1. The two losses that follow must not put it back, so the
// file still says 1.
TEST_F(SavePointsTest, AWinAndTwoLossesLeaveASaveOfTheWin) {
    Boot();
    WinAndMoveOn();
    Click(ClickType::StartLevel);
    Lose();
    Click(ClickType::RestartLevel);
    Lose();

    ASSERT_TRUE(HasSave()) << "no pause was sent; the level ends themselves save";
    EXPECT_EQ(Saved().levelsDb->currentLevel, 1);
}

struct EarningCase {
    const char* name;
    std::function<void(GameEventSystem&)> raise;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EarningCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EarningCase& c, std::ostream* out) { *out << c.name; }

class EarningSaveTest : public SavePointsTest, public testing::WithParamInterface<EarningCase> {};

TEST_P(EarningSaveTest, TheMoneyOfThePurchaseOrRewardIsSavedAtOnce) {
    Boot();
    Add(*Bus().GetSceneObject().Parent(), "SavePoints").AddComponent<SavePoints>();
    Step();
    // Set after the frame above and straight on the live record, so an earlier save can't hold 777
    // and the events below don't carry it. Only a save made from the record after this point
    // passes.
    Record<PlayerDb>()->moneyAmount.SetValue(777);

    // No frame is stepped between the event and the checks: the save has to be finished by the
    // time the handler call returns.
    GetParam().raise(Bus());

    ASSERT_TRUE(HasSave());
    EXPECT_EQ(Saved().playerDb->moneyAmount.Value(), 777);
}

INSTANTIATE_TEST_SUITE_P(
    Earnings, EarningSaveTest,
    testing::Values(EarningCase{"MechaPurchase", [](GameEventSystem& bus) { bus.HandleMechaPurchase(); }},
                    EarningCase{"WeaponUpgrade", [](GameEventSystem& bus) { bus.HandleWeaponUpgrade(2); }},
                    EarningCase{"WeaponUpgradeByAd", [](GameEventSystem& bus) { bus.HandleWeaponUpgradeRewarded(2); }},
                    EarningCase{"Reward",
                                [](GameEventSystem& bus) { bus.HandleRewardActivated(RewardedType::RewardMultiplierX3); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Ferrox
