// Every reader of a file the game ships refuses a member it does not know: a misspelt
// member would otherwise leave its value at the default without a word. Each row breaks
// one shipped file with one misspelling and expects the message to name the file, the
// member's path and the name that was meant.

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/BulletConfig.h"
#include "combat/ShootingSettings.h"
#include "combat/WeaponPanelSprites.h"
#include "core/mediator/MC.h"
#include "destruction/LevelList.h"
#include "destruction/LevelWall.h"
#include "flow/GameTemplates.h"
#include "framework/pool/ObjectPooler.h"
#include "framework/pool/PooledObjectsInfo.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"
#include "progression/ButtonsResultConfig.h"
#include "progression/UpgradesConfig.h"
#include "services/AdvertisementSettings.h"
#include "services/MobileNotificationsSettings.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/PatchedAssets.h"
#include "ui/ScreensConfig.h"

namespace Ferrox::Testing {
namespace {

// Runs one test per row: it reads a shipped file as text, swaps one member name for a misspelling,
// puts the changed text in place of the asset and calls the reader for that file. The verdict
// comes from the captured log alone; what a reader returns is ignored. A row's find text, load
// call and message therefore belong together: the load has to read the very file that was changed,
// and the message has to give the path of the first place where the find text occurs.
struct MisspeltCase {
    const char* name;
    // The shipped file, below the assets folder, and the one change made to it.
    const char* file;
    // Both texts include the JSON quotes, so a name that is merely part of a longer one is not
    // matched.
    const char* find;
    const char* replace;
    std::function<void()> load;
    // Part of the one line the reader writes: the file, the member's path, the suggestion.
    const char* message;
};

// Reads the bytes as they are, without newline translation. A file that cannot be opened gives an
// empty string, which the test then reports as a find text that is not in the file.
std::string ShippedText(const std::string& file) {
    std::ifstream in(Veltra::Resources::PathOf(file, ""), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An engine, because a level that is not refused goes on to build its wall.
class MisspeltMemberTest : public Veltra::Testing::EngineFixture, public testing::WithParamInterface<MisspeltCase> {
protected:
    // The mediator and the pooler outlive a single test, so both are reset before the templates
    // are registered; otherwise a row could meet what an earlier test left behind.
    MisspeltMemberTest() {
        General::Mediator::MC::ResetForTesting();
        ObjectPool::ObjectPooler::ResetForTesting();
        GameTemplates::Register(GetEngine().GetTemplates());
    }
    ~MisspeltMemberTest() override {
        // The engine goes down before the resets, so whatever its objects still do on the way out
        // meets the mediator and pooler they ran with, not fresh ones.
        GetEngine().Shutdown();
        ObjectPool::ObjectPooler::ResetForTesting();
        General::Mediator::MC::ResetForTesting();
    }
};

TEST_P(MisspeltMemberTest, IsRefusedNamingTheFileThePathAndTheMeantName) {
    const MisspeltCase& row = GetParam();
    std::string text = ShippedText(row.file);
    // Only the first occurrence is changed, and the index in messages such as holes[0] or list[0]
    // rests on that. If a shipped file is reordered so that the name first appears elsewhere, the
    // expected path has to follow.
    const std::size_t at = text.find(row.find);
    // Must stop the test: replacing at npos would throw std::out_of_range instead of saying which
    // row is out of date.
    ASSERT_NE(at, std::string::npos) << row.find << " is not in the shipped " << row.file;
    // The two names may differ in length: for the level file 19 characters, quotes included, give
    // way to 18.
    text.replace(at, std::string_view(row.find).size(), row.replace);
    Veltra::Testing::PatchedAssets assets;
    // Has to happen before the load, or the reader would find the intact file and have nothing to
    // complain about.
    assets.Replace(row.file, text);
    Veltra::Testing::LogCapture log;

    row.load();

    // One line containing the message is enough; other lines and any text around it are allowed,
    // so a row can leave out a reader's own prefix.
    EXPECT_THAT(log.Lines(),
                testing::Contains(testing::Field(&Veltra::LogMessage::message, testing::HasSubstr(row.message))))
        << log;
}

// LevelList::Load hands its error back instead of being called for its log line, so it is logged
// here to let this row be checked like the others.
void LoadLevelList() {
    std::string error;
    if (!LevelList::Load(error)) Veltra::Log::Error(error);
}

// Parses the pool list directly, without asking the pooler for an instance. The path goes along
// with the text so that the message can name the file; if the text cannot be loaded nothing is
// parsed, and the row fails for want of its message.
void LoadPoolList() {
    const std::string_view path = ObjectPool::ObjectPooler::ConfigurationResourcePath;
    if (const std::optional<std::string> text = Veltra::Resources::LoadText(path))
        ObjectPool::PooledObjectsInfo::FromText(*text, path);
}

// A row's name becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation. Messages split over two raw strings are joined as they stand, which is why the
// first part ends in a space. The load calls take the path in the form their reader expects,
// mostly without the extension that the file column needs.
INSTANTIATE_TEST_SUITE_P(
    Readers, MisspeltMemberTest,
    testing::Values(
        MisspeltCase{"LevelFile", "levels/heart.json", "\"defaultCubeHealth\"", "\"defaultCubeHelth\"",
                     [] { LevelWall::Load("levels/heart"); },
                     R"(Level "levels/heart": "defaultCubeHelth": unknown field; did you mean "defaultCubeHealth"?)"},
        MisspeltCase{"LevelFileHole", "levels/heart.json", "\"position\"", "\"postion\"",
                     [] { LevelWall::Load("levels/heart"); },
                     R"(Level "levels/heart": "holes[0].postion": unknown field; did you mean "position"?)"},
        MisspeltCase{"LevelList", "GameStart/LevelsController.json", "\"levels\"", "\"levls\"", LoadLevelList,
                     R"(GameStart/LevelsController.json: "levls": unknown field; did you mean "levels"?)"},
        MisspeltCase{"Bullet", "Bullets/CannonBullet01.json", "\"forceStrength\"", "\"forceStrenght\"",
                     [] { Weapons::BulletConfig::Load("Bullets/CannonBullet01"); },
                     R"("Bullets/CannonBullet01": "forceStrenght": unknown field; did you mean "forceStrength"?)"},
        MisspeltCase{"ShootingSettings", "Mechas/MechaSmallCannon.json", "\"sleeveForce\"", "\"sleeveFroce\"",
                     [] { Weapons::ShootingSettings::Load("MechaSmallCannon"); },
                     R"("Mechas/MechaSmallCannon": "sleeveFroce": unknown field; did you mean "sleeveForce"?)"},
        MisspeltCase{"WeaponPanel", "ui/WeaponPanel.json", "\"greyed\"", "\"grayed\"",
                     [] { Weapons::WeaponPanelSprites::Shipped(); },
                     R"("ui/WeaponPanel": "grayed": unknown field; did you mean "greyed"?)"},
        MisspeltCase{"Pool", "ObjectPooler/PooledObjectsInfoAsset.json", "\"startNumber\"", "\"startNumbr\"",
                     LoadPoolList,
                     R"("ObjectPooler/PooledObjectsInfoAsset": "list[0].startNumbr": unknown field; did you mean )"
                     R"("startNumber"?)"},
        MisspeltCase{"Advertisement", "Services/Advertisement.json", "\"sdkKey\"", "\"sdkKye\"",
                     [] { AdvertisementSettings::Load(); },
                     R"("Services/Advertisement": "lumarineData.sdkKye": unknown field; did you mean "sdkKey"?)"},
        MisspeltCase{"Notifications", "Services/MobileNotifications.json", "\"MinTime\"", "\"MinTmie\"",
                     [] { MobileNotificationsSettings::Load(); },
                     R"("Services/MobileNotifications": "mobileNotificationsDatas[0].MinTmie": unknown field; did )"
                     R"(you mean "MinTime"?)"},
        MisspeltCase{"Upgrades", "Progression/UpgradesConfig.json", "\"ammoRadius\"", "\"ammoRadious\"",
                     [] { Mecha::UpgradesConfig::Load(); },
                     R"("Progression/UpgradesConfig": upgradesData/Small/Minigun/levels[0]: "ammoRadious": unknown )"
                     R"(field; did you mean "ammoRadius"?)"},
        MisspeltCase{"ResultButtons", "Progression/ButtonsResultConfig.json", "\"noThanksAppearanceTime\"",
                     "\"noThanksApearanceTime\"", [] { ButtonsResultConfig::Load(); },
                     R"("Progression/ButtonsResultConfig": "noThanksApearanceTime": unknown field; did you mean )"
                     R"("noThanksAppearanceTime"?)"},
        MisspeltCase{"Screens", "ui/ScreensConfig.json", "\"template\"", "\"templat\"",
                     [] { ScreensConfig::Load(ButtonsResultConfig::Load()); },
                     R"("ui/ScreensConfig": screensTemplates[0]: "templat": unknown field; did you mean "template"?)"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace Ferrox::Testing
