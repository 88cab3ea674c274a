/*
 * Describes one saved state in two forms, as JSON text and as code that builds it, and compares
 * states field by field. Tests write the built state and expect the text, or read the text and
 * expect the built state, so FilledJson and FilledProjectData have to change together. The filled
 * state gives each saved field a value other than its default, which makes a field lost in writing
 * or reading visible. Fields that are not saved are set there too and are checked separately by
 * ExpectRunOnlyDefaults.
 */
#pragma once
// A default and a filled ProjectData, their save-file JSON, and a comparison of everything a
// save keeps.

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/db/ProjectData.h"

namespace Ferrox::DbTesting {

// The compact JSON of a ProjectData whose records hold their defaults, and of one that has
// no records at all: empty records are written as the defaults a reader would make.
inline constexpr const char* DefaultJson =
    R"({"levelsDb":{"currentLevel":0,"lastLevelPrefabIndex":-2147483648,"currentLevelPrefabIndex":-2147483648,)"
    R"("canVibrations":true,"currentLevelDestructionProgress":{"value":0.0}},)"
    R"("playerDb":{"currentMechaType":0,"currentWeaponType":0,"currentMechaWeaponData":{"values":[]},)"
    R"("moneyAmount":{"value":0},"currentWeaponSkinId":"","usedWeaponSkinsIds":[],"skippedWeaponSkinsIds":[]},)"
    R"("upgradeDb":{"allUpgrades":{"values":[]}},"rewardedDb":{"usedBoosterTypes":[]},)"
    R"("tutorialDb":{"isTutorialCompleted":false}})";

inline constexpr const char* FilledJson =
    R"({"levelsDb":{"currentLevel":14,"lastLevelPrefabIndex":3,"currentLevelPrefabIndex":5,)"
    R"("canVibrations":false,"currentLevelDestructionProgress":{"value":0.75}},)"
    R"("playerDb":{"currentMechaType":2,"currentWeaponType":1,"currentMechaWeaponData":{"values":[)"
    R"({"key":1,"value":{"ammoAmount":30,"ammoPower":2.5,"ammoRadius":0.5}},)"
    R"({"key":0,"value":{"ammoAmount":200,"ammoPower":0.25,"ammoRadius":0.1}}]},)"
    R"("moneyAmount":{"value":1234},"currentWeaponSkinId":"\u00e9",)"
    R"("usedWeaponSkinsIds":["neon","\ud83d\ude00"],"skippedWeaponSkinsIds":["gold"]},)"
    R"("upgradeDb":{"allUpgrades":{"values":[{"key":2,"value":{"values":[{"key":1,"value":2},{"key":2,"value":1}]}},)"
    R"({"key":0,"value":{"values":[{"key":0,"value":4}]}}]}},)"
    R"("rewardedDb":{"usedBoosterTypes":[2,1]},"tutorialDb":{"isTutorialCompleted":true}})";

// FilledJson's state, with the run-only fields set too (they must not be saved).
inline ProjectData FilledProjectData() {
    // Defaults supplies all five records, which the dereferences below depend on.
    ProjectData data = ProjectData::Defaults();
    LevelsDb& levels = *data.levelsDb;
    levels.currentLevel = 14;
    levels.lastLevelPrefabIndex = 3;
    levels.currentLevelPrefabIndex = 5;
    levels.canVibrations = false;
    levels.currentLevelDestructionProgress.SetValue(0.75f);
    // Both run-only values differ from their defaults of 0 and true, so a reader that restored
    // them would be noticed.
    levels.sessionTryAmount = 4;
    levels.isFirstTrySession = false;

    PlayerDb& player = *data.playerDb;
    player.currentMechaType = MechaType::Large;
    player.currentWeaponType = WeaponType::Cannon;
    // Cannon (1) is added before Minigun (0), so a dictionary that sorted its keys would no longer
    // match FilledJson.
    player.currentMechaWeaponData.Add(WeaponType::Cannon, WeaponData{30, 2.5f, 0.5f});
    // 0.1f has no exact binary form, and widened to double it would print as 0.10000000149011612.
    // FilledJson has 0.1, so the writer must give the short decimal form of the float.
    player.currentMechaWeaponData.Add(WeaponType::Minigun, WeaponData{200, 0.25f, 0.1f});
    player.currentAmmoByWeaponData.Add(WeaponType::Cannon, 5);
    player.moneyAmount.SetValue(1234);
    player.currentWeaponSkinId = "\xC3\xA9";
    player.usedWeaponSkinsIds = {"neon", "\xF0\x9F\x98\x80"};
    player.skippedWeaponSkinsIds = {"gold"};
    player.currentLevelEarnings = 77;

    UpgradeDb::WeaponLevels large;
    large.Add(WeaponType::Cannon, 2);
    large.Add(WeaponType::Rocket, 1);
    UpgradeDb::WeaponLevels small;
    small.Add(WeaponType::Minigun, 4);
    // Large (2) goes in before Small (0), again against the numeric order, so the outer
    // dictionary's order is tested too.
    data.upgradeDb->allUpgrades.Add(MechaType::Large, large);
    data.upgradeDb->allUpgrades.Add(MechaType::Small, small);

    // The list is saved as [2,1], so its order counts as well.
    data.rewardedDb->usedBoosterTypes = {BoosterType::MoneyMultiplier, BoosterType::AddAmmo};
    data.tutorialDb->isTutorialCompleted = true;
    return data;
}

template <typename Dictionary>
auto Entries(const Dictionary& dictionary) {
    // The parentheses matter: braces would build a vector holding the two iterators instead of the
    // entries between them. Copying in iteration order makes a later comparison depend on order.
    return std::vector(dictionary.begin(), dictionary.end());
}

// The values of allUpgrades are dictionaries themselves, so each one is turned into a vector to
// let the whole be compared and printed by content. The filled state gives Large with Cannon 2 and
// Rocket 1, then Small with Minigun 4.
inline std::vector<std::pair<MechaType, std::vector<std::pair<WeaponType, int>>>> UpgradeEntries(const UpgradeDb& db) {
    std::vector<std::pair<MechaType, std::vector<std::pair<WeaponType, int>>>> entries;
    for (const auto& [mecha, levels] : db.allUpgrades) {
        entries.emplace_back(mecha, Entries(levels));
    }
    return entries;
}

// Every persisted field, dictionary entries in their order and nested content included.
inline void ExpectSameSavedState(const ProjectData& actual, const ProjectData& expected) {
    // A failed ASSERT returns from this helper only, before a null record is dereferenced; the
    // calling test carries on with its next statement.
    ASSERT_TRUE(actual.HasAllRecords());
    ASSERT_TRUE(expected.HasAllRecords());
    const LevelsDb& levels = *actual.levelsDb;
    EXPECT_EQ(levels.currentLevel, expected.levelsDb->currentLevel);
    EXPECT_EQ(levels.lastLevelPrefabIndex, expected.levelsDb->lastLevelPrefabIndex);
    EXPECT_EQ(levels.currentLevelPrefabIndex, expected.levelsDb->currentLevelPrefabIndex);
    EXPECT_EQ(levels.canVibrations, expected.levelsDb->canVibrations);
    // Floats are compared exactly here and in the weapon data below, so the saved decimal text has
    // to read back as the identical float.
    EXPECT_EQ(levels.currentLevelDestructionProgress.Value(),
              expected.levelsDb->currentLevelDestructionProgress.Value());

    const PlayerDb& player = *actual.playerDb;
    EXPECT_EQ(player.currentMechaType, expected.playerDb->currentMechaType);
    EXPECT_EQ(player.currentWeaponType, expected.playerDb->currentWeaponType);
    EXPECT_EQ(Entries(player.currentMechaWeaponData), Entries(expected.playerDb->currentMechaWeaponData));
    EXPECT_EQ(player.moneyAmount.Value(), expected.playerDb->moneyAmount.Value());
    EXPECT_EQ(player.currentWeaponSkinId, expected.playerDb->currentWeaponSkinId);
    EXPECT_EQ(player.usedWeaponSkinsIds, expected.playerDb->usedWeaponSkinsIds);
    EXPECT_EQ(player.skippedWeaponSkinsIds, expected.playerDb->skippedWeaponSkinsIds);

    EXPECT_EQ(UpgradeEntries(*actual.upgradeDb), UpgradeEntries(*expected.upgradeDb));
    EXPECT_EQ(actual.rewardedDb->usedBoosterTypes, expected.rewardedDb->usedBoosterTypes);
    EXPECT_EQ(actual.tutorialDb->isTutorialCompleted, expected.tutorialDb->isTutorialCompleted);
}

// The fields that live for one run only hold their defaults.
inline void ExpectRunOnlyDefaults(const ProjectData& data) {
    // This repeats the check for records because a failed ASSERT in ExpectSameSavedState does not
    // stop the caller from getting here.
    ASSERT_TRUE(data.HasAllRecords());
    EXPECT_EQ(data.levelsDb->sessionTryAmount, 0);
    EXPECT_TRUE(data.levelsDb->isFirstTrySession);
    EXPECT_TRUE(data.playerDb->currentAmmoByWeaponData.Empty());
    EXPECT_EQ(data.playerDb->currentLevelEarnings, 0);
}

}  // namespace Ferrox::DbTesting
