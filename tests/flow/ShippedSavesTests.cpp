// The shipped list of levels read from data keeps every existing save's meaning: a save at
// level n goes on at the scene that level n has always played.

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "destruction/LevelList.h"
#include "flow/FlowFixture.h"

namespace Ferrox::Testing {
namespace {

// The play order saves were made with, before the list became data.
const std::vector<std::string> SavedPlayOrder{"Heart", "Mushroom", "Frog",       "Robot",  "Rocket", "Car",
                                              "Castle", "Lighthouse", "Dragon", "Train", "Tree",   "Galleon"};

class ShippedSavesTest : public FlowFixture {};

TEST_F(ShippedSavesTest, ASaveAtEachShippedLevelGoesOnAtTheSceneItAlwaysPlayed) {
    std::string error;
    const std::optional<LevelList> list = LevelList::Load(error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->SceneNames(), SavedPlayOrder);

    UseScenes(SavedPlayOrder);
    Boot(SavedPlayOrder);
    for (int level = 0; level < static_cast<int>(SavedPlayOrder.size()); ++level) {
        Levels().currentLevel = level;
        Levels().currentLevelPrefabIndex = INT_MIN;
        Relaunch(SavedPlayOrder);
        EXPECT_EQ(ActiveScene(), SavedPlayOrder[static_cast<std::size_t>(level)]) << "a save at level " << level;
    }
}

}  // namespace
}  // namespace Ferrox::Testing
