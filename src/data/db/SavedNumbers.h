#pragma once
// Brings the numbers of a loaded save within what the game can use, so that a save edited
// by hand, written by another build or damaged on disk plays on instead of overflowing a
// counter or charging for upgrades that never come:
//   - currentLevel: 0 to MaxLevel. Levels past the authored ones replay random scenes, so a
//     large count is legal; the bound only keeps every "+ 1" that follows far from the
//     top of int.
//   - moneyAmount: not below 0.
//   - every stored upgrade level: not below 0. The top of each weapon's levels is known
//     only to the upgrades configuration, which clamps it at its own set-up.
// Whatever changed is named in the text Clamp returns, for the one warning the caller gives
// (which knows the file); the file's layout is left as it is, and the next save writes the
// clamped numbers.

#include <string>
#include <vector>

namespace Ferrox {

struct ProjectData;

class SavedNumbers {
public:
    static constexpr int MaxLevel = 1'000'000;

    SavedNumbers() = delete;

    // What was changed, e.g. "currentLevel -4 is now 0; moneyAmount -50 is now 0", or an
    // empty text when every number could be used.
    static std::string Clamp(ProjectData& data);

private:
    static void ClampLevel(ProjectData& data, std::vector<std::string>& changes);
    static void ClampMoney(ProjectData& data, std::vector<std::string>& changes);
    static void ClampUpgradeLevels(ProjectData& data, std::vector<std::string>& changes);
};

}  // namespace Ferrox
