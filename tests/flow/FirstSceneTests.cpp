// The first scene from its configuration file: the file's checks, and the real scene
// booting into the first level's main menu.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/PlayerLoader.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "data/saveload/SLComponent.h"
#include "destruction/DestructionController.h"
#include "destruction/LevelList.h"
#include "flow/FirstScene.h"
#include "flow/FirstSceneConfig.h"
#include "flow/GameScenes.h"
#include "flow/GameTemplates.h"
#include "flow/Level.h"
#include "flow/LevelsController.h"
#include "framework/debug/DebuggerComponent.h"
#include "framework/pool/ObjectPooler.h"
#include "platform/core/Scene.h"
#include "progression/LevelRewardController.h"
#include "services/AdController.h"
#include "services/Advertisement.h"
#include "services/IAdsWrapper.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/PatchedAssets.h"

namespace Ferrox::Testing {
namespace {

// The levels controller's scene names come from the list of level files, each file
// naming its own scene.
TEST(FirstSceneConfigTest, TheLevelsControllerGetsTheListedLevelsSceneNamesInOrder) {
    // Stands in for the assets folder with two level files in memory; any other path gives
    // nullopt, as a file that cannot be read would.
    const auto readFile = [](std::string_view path) -> std::optional<std::string> {
        if (path == "levels/heart") return R"({"name": "Heart"})";
        if (path == "levels/robot") return R"({"name": "Robot"})";
        return std::nullopt;
    };
    std::string error;
    const std::optional<FirstSceneConfig> config =
        FirstSceneConfig::FromText(R"({"levels": ["levels/robot", "levels/heart"]})", error, readFile);
    ASSERT_TRUE(config) << error;
    // The list names robot before heart, so this order shows that the names follow the list and
    // are not sorted.
    EXPECT_EQ(config->levelScenesNames, (std::vector<std::string>{"Robot", "Heart"}));
    // One level that cannot be read refuses the whole configuration, and the error names both its
    // index and its path.
    EXPECT_FALSE(FirstSceneConfig::FromText(R"({"levels": ["levels/cat"]})", error, readFile));
    EXPECT_THAT(error, testing::HasSubstr("levels[0] \"levels/cat\""));
}

// Resets the process-wide objects around each test, so that every boot starts without components,
// saves or pools held over from the one before. A test registers the game first and then loads the
// first scene, since loading by name needs the scene to be registered.
class FirstSceneTest : public Veltra::Testing::EngineFixture {
protected:
    FirstSceneTest() { Reset(); }
    ~FirstSceneTest() override {
        // Shut down before the reset, so that the scenes' objects do not meet freshly reset
        // singletons while they are being torn down.
        GetEngine().Shutdown();
        Reset();
    }
    // The game's templates and scenes, the levels from the list in the assets folder.
    bool RegisterTheGame() {
        GameTemplates::Register(GetEngine().GetTemplates());
        std::string error;
        const std::optional<LevelList> list = LevelList::Load(error);
        if (!list) {
            ADD_FAILURE() << error;
            // A fatal assertion can only be used in a function returning void, so the failure is
            // recorded here and the false lets the caller's ASSERT_TRUE end the test.
            return false;
        }
        GameScenes::RegisterAll(GetEngine().GetScenes(), *list);
        return true;
    }
    static void Reset() {
        General::Mediator::MC::ResetForTesting();
        General::SLComponent::ResetForTesting();
        ObjectPool::ObjectPooler::ResetForTesting();
        // The first scene's on-device log captures for the whole process: without this it
        // would go on writing into this test's data folder after the folder is gone.
        General::DebuggerComponent::ResetForTesting();
    }
};

TEST_F(FirstSceneTest, BootsIntoTheFirstLevelsMainMenuAndKeepsItsComponents) {
    ASSERT_TRUE(RegisterTheGame());
    ASSERT_TRUE(GetEngine().GetScenes().LoadScene(FirstScene::SceneName));
    // The first scene only leads on to the level; two steps are enough for the level to be the
    // active scene and its objects to be set up.
    Step(2);

    EXPECT_EQ(GetWorld().ActiveScene()->Name(), "Heart");
    LevelsController* levels = nullptr;
    // Fills the pointer and tells whether a component was found. It is asserted, not merely
    // expected, because the pointer is used right after.
    ASSERT_TRUE(General::Mediator::MC::Instance().GetSingleComponent(this, levels));
    ASSERT_FALSE(levels->levelScenesNames.empty());
    // Depends on the shipped list: putting another level first changes this name and the active
    // scene's above.
    EXPECT_EQ(levels->levelScenesNames.front(), "Heart");
    ASSERT_NE(levels->CurrentLevel(), nullptr);
    const LevelObjects& members = levels->CurrentLevel()->levelObjects;
    EXPECT_TRUE(members.destructionController.IsAlive());
    EXPECT_TRUE(members.crosshairController.IsAlive());
    EXPECT_TRUE(members.cubeHoleManager.IsAlive());
    EXPECT_TRUE(members.tutorial.IsAlive()) << "the first level teaches";
    ASSERT_TRUE(members.playerLoader.IsAlive());
    EXPECT_NE(members.playerLoader->CurrentPlayer(), nullptr) << "the mecha stands at its spawn point";
    GameEventSystem* bus = nullptr;
    ASSERT_TRUE(General::Mediator::MC::Instance().GetSingleComponent(this, bus));
    EXPECT_EQ(bus->CurrentGameState(), GameState::MainMenu);
    // The root has to be in the persistent scene, or it would have gone with the first scene when
    // the level replaced it.
    EXPECT_NE(GetWorld().PersistentScene().FindRoot(FirstScene::RootName), nullptr);
    // The upgrades gave the mecha its weapons, and the level its reward controller.
    PlayerDb* player = nullptr;
    ASSERT_TRUE(General::Mediator::MC::Instance().GetSingleComponent(this, player));
    // Comparing vectors checks the order of the weapons as well as which ones there are.
    EXPECT_EQ(player->currentMechaWeaponData.Keys(),
              (std::vector<WeaponType>{WeaponType::Minigun, WeaponType::Cannon, WeaponType::Rocket}));
    // Asks only for some ammunition, so that tuning the shipped upgrade numbers does not break the
    // test.
    EXPECT_GT(player->currentMechaWeaponData.Get(WeaponType::Minigun).ammoAmount, 0);
    LevelRewardController* reward = nullptr;
    EXPECT_TRUE(General::Mediator::MC::Instance().GetSingleComponent(this, reward));
}

TEST_F(FirstSceneTest, ABrokenAdFileLeavesNoAdLayerAndEveryAdRequestFailsAtOnce) {
    Veltra::Testing::PatchedAssets assets;
    // The text breaks off after the key's colon, so it cannot be parsed at all, unlike a file with
    // a wrong member. It has to be in place before the scene loads.
    assets.Replace("Services/Advertisement.json", R"({"lumarineData": {"sdkKey": )");
    ASSERT_TRUE(RegisterTheGame());
    Veltra::Testing::LogCapture log;

    ASSERT_TRUE(GetEngine().GetScenes().LoadScene(FirstScene::SceneName));
    Step(2);

    // Exactly one line: the fault has to be reported, but not again by each part that wanted ads.
    EXPECT_EQ(log.Count(Veltra::LogType::Error,
                        "Advertisement \"Services/Advertisement\": the text is no JSON object; no ads this run."),
              1u)
        << log;
    EXPECT_EQ(GetWorld().FindObjectOfType<Advertisement>(), nullptr);
    std::shared_ptr<IAdsWrapper> ads;
    // Passes when no wrapper is registered and also when the registered pointer is empty.
    EXPECT_FALSE(General::Mediator::MC::Instance().GetSingleComponent(this, ads) && ads);
    AdController* controller = nullptr;
    // The controller must exist even without an ad layer, because the game's requests go through
    // it.
    ASSERT_TRUE(General::Mediator::MC::Instance().GetSingleComponent(this, controller));
    std::vector<bool> rewards;
    int interstitialsOver = 0;
    // No step is taken between the requests and the checks, so both callbacks have to run inside
    // the calls themselves.
    controller->TryShowRewarded([&](bool earned) { rewards.push_back(earned); });
    controller->TryShowInterstitial([&] { ++interstitialsOver; });
    // Equal to a list of one false: the callback ran exactly once and no reward was earned.
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_EQ(interstitialsOver, 1) << "the game goes on as if the interstitial had been closed";
}

}  // namespace
}  // namespace Ferrox::Testing
