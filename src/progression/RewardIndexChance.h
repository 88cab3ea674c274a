#pragma once
// The chance of offering the reward kind at one position of a screen's list.

namespace Ferrox {

struct RewardIndexChance {
    int index = 0;
    // 0 to 1.
    float chance = 0.0f;
};

}  // namespace Ferrox
