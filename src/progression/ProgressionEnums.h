#pragma once
// The progression's enumerations: how an upgrade is paid, the modes of an upgrade button
// and its look, and the two ranks of end-of-level rewards. The values are fixed.

namespace Ferrox {

enum class UpgradeMethod : int {
    Purchase = 0,
    Rewarded = 1,
};

// What pressing an upgrade button does: pay with money, watch an ad, or nothing (the last
// level is reached).
enum class UpgradeButtonType : int {
    Purchase = 0,
    Rewarded = 1,
    Max = 2,
};

enum class UpgradeState : int {
    Available = 0,
    NonAvailable = 1,
};

enum class RewardedRank : int {
    Simple = 0,
    Special = 1,
};

}  // namespace Ferrox
