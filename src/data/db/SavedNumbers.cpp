/*
 * Corrects a loaded save in place and reports what it changed. Clamp passes one list of changes
 * through three helpers in turn; each adds a phrase for every number it replaces, and the phrases
 * are joined into the returned text. A null record is skipped in Clamp, so the helpers dereference
 * theirs without a check.
 */
#include "data/db/SavedNumbers.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "data/db/ProjectData.h"

namespace Ferrox {

namespace {

std::string SavedNumberChange(std::string_view name, int saved, int kept) {
    return fmt::format("{} {} is now {}", name, saved, kept);
}

std::string JoinedChanges(const std::vector<std::string>& changes) {
    std::string text;
    // The separator is added only once text holds something, so one change stands alone and no
    // changes give an empty text.
    for (const std::string& change : changes) text.append(text.empty() ? "" : "; ").append(change);
    return text;
}

}  // namespace

std::string SavedNumbers::Clamp(ProjectData& data) {
    std::vector<std::string> changes;
    if (data.levelsDb) ClampLevel(data, changes);
    if (data.playerDb) ClampMoney(data, changes);
    if (data.upgradeDb) ClampUpgradeLevels(data, changes);
    return JoinedChanges(changes);
}

void SavedNumbers::ClampLevel(ProjectData& data, std::vector<std::string>& changes) {
    int& level = data.levelsDb->currentLevel;
    const int kept = std::clamp(level, 0, MaxLevel);
    if (kept == level) return;
    // The phrase must be built before the assignment: level refers to the record itself, so the
    // old number would be lost.
    changes.push_back(SavedNumberChange("currentLevel", level, kept));
    level = kept;
}

void SavedNumbers::ClampMoney(ProjectData& data, std::vector<std::string>& changes) {
    SerializedObservableData<int>& money = data.playerDb->moneyAmount;
    if (money.Value() >= 0) return;
    changes.push_back(SavedNumberChange("moneyAmount", money.Value(), 0));
    money.SetValue(0);
}

void SavedNumbers::ClampUpgradeLevels(ProjectData& data, std::vector<std::string>& changes) {
    auto& mechas = data.upgradeDb->allUpgrades;
    for (const MechaType mecha : mechas.Keys()) {
        // The key comes from the same dictionary, so Find's result is dereferenced unchecked.
        UpgradeDb::WeaponLevels& weapons = *mechas.Find(mecha);
        for (const WeaponType weapon : weapons.Keys()) {
            int& level = *weapons.Find(weapon);
            if (level >= 0) continue;
            changes.push_back(SavedNumberChange(
                fmt::format("allUpgrades mecha {} weapon {}", static_cast<int>(mecha), static_cast<int>(weapon)), level,
                0));
            level = 0;
        }
    }
}

}  // namespace Ferrox
