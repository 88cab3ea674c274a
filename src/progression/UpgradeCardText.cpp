/*
 * Works out an upgrade card's texts from the offer and the upgrades configuration, keeping no
 * state between calls. The public functions tell the kind of offer by dynamic_cast. Figures passes
 * a weapon to WeaponFigures, which sets its current level against the next, and a mecha to
 * MechaFigures, which sets the weapons of two mechas against each other; any other offer has no
 * figures. Numbers are rounded to text here, so the card shows them as they come.
 */
#include "progression/UpgradeCardText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace Ferrox {

namespace {

// Gains closer together than this are one figure; further apart, any one number would
// promise some weapon more than it gets.
constexpr float ClearGainSpread = 0.10f;

// Decimals as a player reads them: "4.6", "21" rather than "21.0", "0.95".
std::string Decimal(float value, int places) {
    std::string text = fmt::format("{:.{}f}", value, places);
    // Without a point the zeros belong to the number: stripping them would turn "20" into "2".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    // "21.0" has become "21." by now, so the point goes too; "0.90" stopped at "0.9".
    if (text.back() == '.') text.pop_back();
    return text;
}

struct Quantity {
    const char* unit;
    // The value as shown; equal texts mean the level does not raise it.
    std::string (*show)(const WeaponData&);
};

// The order is the precedence: WeaponFigures takes from the top until it has MaxFigures. At the
// last level it reads the first MaxFigures entries by index, so the table must not become shorter
// than that.
const Quantity Quantities[] = {
    {"rounds", [](const WeaponData& d) { return std::to_string(d.ammoAmount); }},
    {"damage", [](const WeaponData& d) { return Decimal(d.ammoPower, 1); }},
    {"reach", [](const WeaponData& d) { return Decimal(d.ammoRadius, 2); }},
};

// The smallest and largest ratio of the new mecha's value to the current one's.
struct GainRange {
    float least = std::numeric_limits<float>::infinity();
    float most = -std::numeric_limits<float>::infinity();
    void Add(float now, float then) {
        // A current value of zero or less gives no usable ratio, so the pair is left out of the
        // range.
        if (now <= 0.0f) return;
        // From 150 to 195 rounds the ratio is 1.3, a gain of 30 percent.
        least = std::min(least, then / now);
        most = std::max(most, then / now);
    }
    bool Clear() const { return least > 1.0f && most - least <= ClearGainSpread; }
};

}  // namespace

std::string UpgradeCardText::LevelText(const Mecha::BaseUpgradeEntityConfig& offer) {
    const auto* weapon = dynamic_cast<const Mecha::WeaponUpgradeEntityConfig*>(&offer);
    // Levels count from 0 in the configuration and from 1 on the card.
    return weapon ? fmt::format("LVL {}", weapon->GetCurrentLevel() + 1) : std::string{};
}

std::vector<UpgradeFigure> UpgradeCardText::Figures(const Mecha::BaseUpgradeEntityConfig& offer,
                                                    const Mecha::UpgradesConfig& config) {
    if (const auto* weapon = dynamic_cast<const Mecha::WeaponUpgradeEntityConfig*>(&offer))
        return WeaponFigures(*weapon);
    if (const auto* mecha = dynamic_cast<const Mecha::MechaPurchaseEntityConfig*>(&offer))
        return MechaFigures(*mecha, config);
    return {};
}

std::string UpgradeCardText::GainText(const Mecha::BaseUpgradeEntityConfig& offer) {
    // Any offer that is not a mecha's gets the weapon text.
    return dynamic_cast<const Mecha::MechaPurchaseEntityConfig*>(&offer) ? MechaGain : WeaponGain;
}

std::string UpgradeCardText::Line(const UpgradeFigure& figure) {
    if (figure.to.empty()) return fmt::format("{} {}", figure.from, figure.unit);
    return fmt::format("{} > {} {}", figure.from, figure.to, figure.unit);
}

std::vector<UpgradeFigure> UpgradeCardText::WeaponFigures(const Mecha::WeaponUpgradeEntityConfig& offer) {
    std::vector<UpgradeFigure> figures;
    if (offer.upgradesData.empty()) return figures;
    const WeaponData now = offer.GetWeaponData();
    if (!offer.CanRelease()) {
        // The last level: what the weapon ends with, the quantities every level raised.
        for (std::size_t i = 0; i < MaxFigures; ++i)
            figures.push_back({Quantities[i].show(now), {}, Quantities[i].unit});
        return figures;
    }
    // The index rests on CanRelease: true has to mean that a level follows the current one.
    const WeaponData next = offer.upgradesData[static_cast<std::size_t>(offer.GetCurrentLevel() + 1)].weaponData;
    for (const Quantity& quantity : Quantities) {
        std::string from = quantity.show(now);
        std::string to = quantity.show(next);
        // The shown texts are compared, not the values: damage going from 4.58 to 4.62 reads "4.6"
        // both times and is skipped, leaving its place to the next quantity.
        if (from == to) continue;
        figures.push_back({std::move(from), std::move(to), quantity.unit});
        if (figures.size() == MaxFigures) break;
    }
    return figures;
}

std::vector<UpgradeFigure> UpgradeCardText::MechaFigures(const Mecha::MechaPurchaseEntityConfig& offer,
                                                         const Mecha::UpgradesConfig& config) {
    // A closed placeholder, or an offer of the mecha the player already has, promises nothing.
    if (!offer.CanRelease() || offer.GetNewMechaType() == offer.mechaType) return {};
    const Mecha::UpgradesConfig::WeaponOffers* now = config.upgradesData.Find(offer.mechaType);
    const Mecha::UpgradesConfig::WeaponOffers* then = config.upgradesData.Find(offer.GetNewMechaType());
    if (!now || !then) return {};
    GainRange rounds;
    GainRange damage;
    for (const auto& [weaponType, weapon] : *now) {
        const Mecha::WeaponUpgradeEntityConfig* next = then->Find(weaponType);
        // A weapon that the new mecha lacks has nothing to be compared with.
        if (!next) continue;
        // The shorter list sets the bound: with five levels against three, the first three are
        // compared.
        const std::size_t levels = std::min(weapon.upgradesData.size(), next->upgradesData.size());
        for (std::size_t level = 0; level < levels; ++level) {
            const WeaponData& a = weapon.upgradesData[level].weaponData;
            const WeaponData& b = next->upgradesData[level].weaponData;
            rounds.Add(static_cast<float>(a.ammoAmount), static_cast<float>(b.ammoAmount));
            damage.Add(a.ammoPower, b.ammoPower);
        }
    }
    std::vector<UpgradeFigure> figures;
    for (const auto& [range, unit] : {std::pair{rounds, "rounds"}, std::pair{damage, "damage"}}) {
        const long percent = std::lround((range.least - 1.0f) * 100.0f);
        if (range.Clear() && percent > 0) figures.push_back({fmt::format("+{}%", percent), {}, unit});
    }
    return figures;
}

}  // namespace Ferrox
