// The combat module's designer files: what the shipped ones hold, and one clear error,
// naming the file, for a file that is broken or missing.

#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "combat/CombatNames.h"
#include "combat/PlayerTemplatesInfo.h"
#include "combat/ShootingSettings.h"
#include "combat/WeaponPanelSprites.h"
#include "platform/system/Resources.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

namespace Ferrox::Weapons {
namespace {

using ObjectPool::PooledObjectType;

// Checks the readers of the combat module's JSON against the shipped assets, against hand-written
// text and against an empty assets folder. The readers report trouble in two ways at once, an
// empty result and a logged error, so the tests look at both. The log capture lives in the fixture
// and starts afresh with each test, which is what lets the tests count lines exactly. Broken texts
// run through one parameterised test, with small adapters giving the three readers a common
// signature.
class CombatConfigTest : public ::testing::Test {
protected:
    // Counts on the log are for the whole test so far, so a second failing read in the same test
    // makes it two lines.
    Veltra::Testing::LogCapture log;
};

TEST_F(CombatConfigTest, EveryShippedMechaHasItsSettingsAndTheTablesNameAllNine) {
    // The shipped table must equal the one built into the code, so a change to either has to be
    // made in both.
    EXPECT_EQ(PlayerTemplatesInfo::Load().templates, PlayerTemplatesInfo::Default().templates);
    for (MechaType mecha : AllMechaTypes) {
        for (WeaponType weapon : AllWeaponTypes) {
            const std::string name = MechaTemplateName(mecha, weapon);
            const auto settings = ShootingSettings::Load(name);
            ASSERT_TRUE(settings.has_value()) << name << log;
            // The reader's own message names a range that begins at 0; shipped mechas are held to
            // more than that.
            EXPECT_GT(settings->timeBetweenShoot, 0.0f) << name;
        }
    }
    const WeaponPanelSprites sprites = WeaponPanelSprites::Shipped();
    EXPECT_EQ(sprites.icons.size(), 3u);
    EXPECT_EQ(sprites.greyed.size(), 3u);
    EXPECT_EQ(sprites.faces.size(), 3u);
    // Nothing may be logged over all the loads above. This also catches a panel table that was
    // rejected, since that is reported as an error.
    EXPECT_TRUE(log.Lines().empty()) << log;
}

TEST_F(CombatConfigTest, ShootingSettingsReadTheirFourMembers) {
    // The second argument is the name that error messages quote; the text itself is given here, so
    // no asset is read.
    const auto settings = ShootingSettings::FromText(
        R"({"bulletType": "CannonBullet02", "timeBetweenShoot": 0.4, "sleeveObjectType": "CannonSleeve02",
            "sleeveForce": 2.5})",
        "Mechas/Test");
    ASSERT_TRUE(settings.has_value()) << log;
    EXPECT_EQ(settings->bulletType, PooledObjectType::CannonBullet02);
    EXPECT_FLOAT_EQ(settings->timeBetweenShoot, 0.4f);
    EXPECT_EQ(settings->sleeveObjectType, PooledObjectType::CannonSleeve02);
    EXPECT_FLOAT_EQ(settings->sleeveForce, 2.5f);
}

// One bad text, the reader it goes to and the message expected from it. The reader returns true
// when it accepts the text.
struct BrokenCase {
    const char* name;
    std::function<bool(std::string_view)> read;
    const char* text;
    const char* message;
};

// Takes the log from CombatConfigTest, which is already a gtest Test, so the parameter comes in
// through the interface class alone.
class CombatConfigBrokenTest : public CombatConfigTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(CombatConfigBrokenTest, ABrokenFileGivesOneErrorNamingIt) {
    EXPECT_FALSE(GetParam().read(GetParam().text));
    // Exactly one line: a reader that reports the same trouble twice, or goes on to complain about
    // later members, fails here even if the right message is among them.
    ASSERT_EQ(log.Lines().size(), 1u) << log;
    EXPECT_TRUE(log.Contains(Veltra::LogType::Error, GetParam().message)) << log;
}

// The readers return optionals of different types, so these adapters reduce them to whether a
// value came back. The names they pass in must match those quoted in the expected messages below.
bool ReadSettings(std::string_view text) { return ShootingSettings::FromText(text, "Mechas/Broken").has_value(); }
bool ReadTemplates(std::string_view text) { return PlayerTemplatesInfo::FromText(text, "Mechas/Broken").has_value(); }
bool ReadSprites(std::string_view text) { return WeaponPanelSprites::FromText(text, "ui/Broken").has_value(); }

// The cases stop at different stages. Truncated text and 1e999, which is too large for a double,
// fail as JSON before a member is looked at; a word for a number fails on type; -1, 10.5 and
// 4294967297 fail on range. That last value is 2^32 + 1, which cut to 32 bits would become 1 and
// pass. As a float it is 4294967296, whose shortest form is the 4294967300 in the message. For
// sprites, an absolute path and one that climbs with dots are both refused, since a name must stay
// inside the ui folder.
INSTANTIATE_TEST_SUITE_P(
    Files, CombatConfigBrokenTest,
    ::testing::Values(
        BrokenCase{"SettingsNotJson", ReadSettings, "bulletType = 3",
                   "ShootingSettings \"Mechas/Broken\": the text is no JSON object; the mecha is not loaded."},
        BrokenCase{"SettingsNegativeInterval", ReadSettings, R"({"timeBetweenShoot": -1})",
                   "ShootingSettings \"Mechas/Broken\": timeBetweenShoot must be from 0 to 10 seconds, not -1; the "
                   "mecha is not loaded."},
        // Fired once, a mecha this slow never empties its clip, and the level never ends.
        BrokenCase{"SettingsIntervalOfHours", ReadSettings, R"({"timeBetweenShoot": 4294967297})",
                   "ShootingSettings \"Mechas/Broken\": timeBetweenShoot must be from 0 to 10 seconds, not "
                   "4294967300; the mecha is not loaded."},
        BrokenCase{"SettingsIntervalJustTooLong", ReadSettings, R"({"timeBetweenShoot": 10.5})",
                   "ShootingSettings \"Mechas/Broken\": timeBetweenShoot must be from 0 to 10 seconds, not 10.5; "
                   "the mecha is not loaded."},
        BrokenCase{"TemplatesUnknownSize", ReadTemplates, R"({"Huge": {"Minigun": "MechaHugeMinigun"}})",
                   "PlayerTemplatesInfo \"Mechas/Broken\": \"Huge\" is no body size (Small, Medium, Large); no "
                   "mecha can be loaded from it."},
        BrokenCase{"TemplatesUnknownWeapon", ReadTemplates, R"({"Small": {"Laser": "MechaSmallLaser"}})",
                   "PlayerTemplatesInfo \"Mechas/Broken\": \"Laser\" is no weapon (Minigun, Cannon, Rocket); no "
                   "mecha can be loaded from it."},
        BrokenCase{"SpritesUnknownState", ReadSprites, R"({"faces": {"Glowing": "x.png"}})",
                   "WeaponPanelSprites \"ui/Broken\": \"Glowing\" in \"faces\" is no known name with a file name; "
                   "the weapon panel shows plain faces."},
        BrokenCase{"SettingsTruncated", ReadSettings, R"({"timeBetweenShoot": 0.)",
                   "ShootingSettings \"Mechas/Broken\": the text is no JSON object; the mecha is not loaded."},
        BrokenCase{"SettingsNumberTooLargeForJson", ReadSettings, R"({"timeBetweenShoot": 1e999})",
                   "ShootingSettings \"Mechas/Broken\": the text is no JSON object; the mecha is not loaded."},
        BrokenCase{"SettingsWrongType", ReadSettings, R"({"timeBetweenShoot": "fast"})",
                   "ShootingSettings \"Mechas/Broken\": timeBetweenShoot: expected a number; the mecha is not "
                   "loaded."},
        BrokenCase{"TemplatesNameNoText", ReadTemplates, R"({"Small": {"Minigun": 5}})",
                   "PlayerTemplatesInfo \"Mechas/Broken\": Small/Minigun names no template; no mecha can be loaded "
                   "from it."},
        BrokenCase{"SpritesTableOfWrongType", ReadSprites, R"({"icons": ["weapon_minigun.png"]})",
                   "WeaponPanelSprites \"ui/Broken\": \"icons\" is no table; the weapon panel shows plain faces."},
        BrokenCase{"SpritesAbsolutePath", ReadSprites, R"({"icons": {"Minigun": "/etc/hostname"}})",
                   "WeaponPanelSprites \"ui/Broken\": icons/Minigun: \"/etc/hostname\" is not a file name inside "
                   "the assets' ui folder; the weapon panel shows plain faces."},
        BrokenCase{"SpritesDotDotPath", ReadSprites, R"({"ammo": {"Available": "../../../../etc/passwd"}})",
                   "WeaponPanelSprites \"ui/Broken\": ammo/Available: \"../../../../etc/passwd\" is not a file "
                   "name inside the assets' ui folder; the weapon panel shows plain faces."}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The assets folder moved to an empty one for the test's length.
class EmptyAssets {
public:
    // Points the environment variable at the given folder. The variable belongs to the whole
    // process, so it affects any assets lookup made while this object lives.
    explicit EmptyAssets(const std::filesystem::path& folder) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid after the variable changes.
        if (const char* previous = std::getenv(Veltra::Resources::FolderVariable)) previous_ = previous;
        ::setenv(Veltra::Resources::FolderVariable, folder.c_str(), 1);
    }
    // Puts the old value back so that later tests in the same process find the shipped assets
    // again. An empty previous_ is taken as not set before, and the variable is then removed
    // instead of set to an empty text.
    ~EmptyAssets() {
        if (previous_.empty()) {
            ::unsetenv(Veltra::Resources::FolderVariable);
        } else {
            ::setenv(Veltra::Resources::FolderVariable, previous_.c_str(), 1);
        }
    }

private:
    std::string previous_;
};

TEST_F(CombatConfigTest, AMissingFileGivesOneErrorNamingItAndNothingBreaks) {
    Veltra::Testing::TemporaryFolder folder;
    // Declared after the folder and so destroyed before it: the variable is restored while the
    // temporary folder still exists.
    const EmptyAssets empty(folder.Path());

    EXPECT_FALSE(ShootingSettings::Load("MechaSmallMinigun").has_value());
    ASSERT_EQ(log.Lines().size(), 1u) << log;
    // The message is matched in two pieces because the full path between them holds the temporary
    // folder, which differs from run to run.
    EXPECT_NE(log.Lines()[0].message.find("ShootingSettings \"Mechas/MechaSmallMinigun\": the file "),
              std::string::npos)
        << log;
    EXPECT_NE(log.Lines()[0].message.find("MechaSmallMinigun.json is missing; the mecha is not loaded."),
              std::string::npos)
        << log;

    // Unlike the settings, a missing table comes back as an object with no templates, not as an
    // empty optional.
    EXPECT_TRUE(PlayerTemplatesInfo::Load().templates.empty());
    // One line from the settings above and one more from this load.
    EXPECT_EQ(log.Lines().size(), 2u) << log;
}

}  // namespace
}  // namespace Ferrox::Weapons
