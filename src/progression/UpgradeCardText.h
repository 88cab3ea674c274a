#pragma once
// What an upgrade card says its offer gives, worked out from the upgrades configuration:
//
//   a weapon          its level as the player counts it ("LVL 1" for the first), then each
//                     quantity the next level raises, at most two ("150 > 165 rounds",
//                     "4 > 4.6 damage", "0.9 > 0.95 reach"), in that order of precedence;
//                     at the last level the figures it ends with ("220 rounds", "7 damage");
//   the next mecha    how much more its weapons give than the current mecha's, level for
//                     level ("+30% rounds", "+30% damage"), when that is one clear figure:
//                     the smallest gain over every weapon and level both mechas have, shown
//                     only when the gains lie within ten points of each other and are gains.
//                     A mecha offer that gives nothing new (the last mecha's) says nothing.
//
// The confirmation a card plays when its upgrade is taken says "+1 LVL" for a weapon and
// "NEW MECHA" for a mecha.

#include <string>
#include <vector>

#include "progression/UpgradeFigure.h"
#include "progression/UpgradesConfig.h"

namespace Ferrox {

class UpgradeCardText {
public:
    UpgradeCardText() = delete;

    static constexpr std::size_t MaxFigures = 2;
    static constexpr const char* WeaponGain = "+1 LVL";
    static constexpr const char* MechaGain = "NEW MECHA";

    // The card's level line; empty for a mecha offer.
    static std::string LevelText(const Mecha::BaseUpgradeEntityConfig& offer);
    static std::vector<UpgradeFigure> Figures(const Mecha::BaseUpgradeEntityConfig& offer,
                                              const Mecha::UpgradesConfig& config);
    static std::string GainText(const Mecha::BaseUpgradeEntityConfig& offer);
    // A figure as one line of text, the arrow written ">" ("150 > 165 rounds").
    static std::string Line(const UpgradeFigure& figure);

private:
    static std::vector<UpgradeFigure> WeaponFigures(const Mecha::WeaponUpgradeEntityConfig& offer);
    static std::vector<UpgradeFigure> MechaFigures(const Mecha::MechaPurchaseEntityConfig& offer,
                                                   const Mecha::UpgradesConfig& config);
};

}  // namespace Ferrox
