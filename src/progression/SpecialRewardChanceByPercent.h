#pragma once
// A step of the special-reward chances: from this destruction progress on, this chance.

namespace Ferrox {

struct SpecialRewardChanceByPercent {
    // Compared with the level's destruction progress (0 to 1).
    float percent = 0.0f;
    // 0 to 1.
    float chance = 0.0f;
};

}  // namespace Ferrox
