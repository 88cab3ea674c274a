// The upgrades file (assets/Progression/UpgradesConfig.json), and the questions the upgrade
// panel asks of a configuration that loads. What the reader checks as a whole must hold:
// a first mecha with weapons, every weapon with levels, no negative price.

#include "FuzzSupport.h"
#include "combat/CombatNames.h"
#include "progression/UpgradesConfig.h"

namespace {

using Ferrox::Fuzz::Broken;
using Ferrox::Mecha::UpgradesConfig;

void CheckLoaded(const UpgradesConfig& config) {
    const std::optional<Ferrox::MechaType> first = config.FirstMecha();
    if (!first || !config.HasWeapons(*first)) Broken("UpgradesConfigFuzz", "a loaded file has no first mecha");
    for (const auto& [mecha, weapons] : config.UpgradesData()) {
        for (const auto& [weapon, offer] : weapons) {
            if (offer.upgradesData.empty()) Broken("UpgradesConfigFuzz", "a loaded weapon has no levels");
            for (const auto& level : offer.upgradesData)
                if (level.price < 0) Broken("UpgradesConfigFuzz", "a loaded level has a negative price");
        }
    }
    for (const auto& [mecha, offer] : config.mechaPurchaseData)
        if (offer.GetPrice() < 0) Broken("UpgradesConfigFuzz", "a loaded offer has a negative price");
    for (Ferrox::MechaType mecha : Ferrox::Weapons::AllMechaTypes) {
        (void)config.GetCurrentUpgradeDataByType(mecha);
        (void)config.StartingWeaponData(mecha);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Ferrox::Fuzz::EchoLogIfAsked(), true);
    (void)ready;
    if (const auto config = UpgradesConfig::FromText(Ferrox::Fuzz::Bytes(data, size), UpgradesConfig::ResourcePath))
        CheckLoaded(*config);
    return 0;
}
