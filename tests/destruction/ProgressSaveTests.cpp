// A level whose target is no cubes at all reaches an infinite progress with its first
// fallen cube; the save at the next pause must still hold, and the next run must load it.

#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "data/db/LocalDb.h"
#include "data/saveload/SLComponent.h"
#include "destruction/WallFixture.h"

namespace Ferrox::Testing {
namespace {

class ProgressSaveTest : public WallFixture {
protected:
    ProgressSaveTest() { General::SLComponent::ResetForTesting(); }
    ~ProgressSaveTest() override { General::SLComponent::ResetForTesting(); }

    LocalDb& BootDb() {
        LocalDb& db = MainScene().CreateObject("LocalDb").AddComponent<LocalDb>();
        db.InitData();
        return db;
    }
    void Pause() {
        GetEngine().SendApplicationPause(true);
        GetEngine().SendApplicationPause(false);
    }
};

TEST_F(ProgressSaveTest, AnInfiniteProgressIsSavedAndTheNextRunLoadsTheWin) {
    LocalDb& db = BootDb();
    LevelsDb& levels = *db.ProjectData().levelsDb;
    // Half of one cube is no cube: the target amount is 0.
    DestructionController& wall = MakeWall(1, 1);
    wall.Setup(50, levels.currentLevelDestructionProgress);
    wall.ResetCubesTransformToRandomDefault();
    KnockLoose(CubeAt(wall, 0));
    ASSERT_EQ(levels.currentLevelDestructionProgress.Value(), std::numeric_limits<float>::infinity());
    levels.currentLevel = 4;
    db.ProjectData().playerDb->moneyAmount.SetValue(250);

    Pause();
    EXPECT_FALSE(log.Contains(Veltra::LogType::Warning,
                              "LocalDb: the game could not be saved; the save is tried again at the next pause."))
        << log;

    Restart();
    log.Clear();
    LocalDb& next = BootDb();

    EXPECT_TRUE(log.Contains(Veltra::LogType::Log, "loaded data")) << log;
    EXPECT_EQ(next.ProjectData().levelsDb->currentLevel, 4);
    EXPECT_EQ(next.ProjectData().playerDb->moneyAmount.Value(), 250);
    // JSON has no infinity: the largest float stands in for it, still past any target.
    EXPECT_EQ(next.ProjectData().levelsDb->currentLevelDestructionProgress.Value(), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace Ferrox::Testing
