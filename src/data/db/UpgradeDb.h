#pragma once
// The upgrade level reached for every weapon of every mecha.

#include <tuple>

#include "core/GameEnums.h"
#include "core/mediator/ISingleComponent.h"
#include "data/containers/SerializedDictionary.h"
#include "data/saveload/Field.h"

namespace Ferrox {

struct UpgradeDb : General::Mediator::ISingleComponent {
    using WeaponLevels = General::SerializedDictionary<WeaponType, int>;

    General::SerializedDictionary<MechaType, WeaponLevels> allUpgrades;

    static constexpr auto Fields() {
        return std::tuple{General::SaveLoad::Field{"allUpgrades", &UpgradeDb::allUpgrades}};
    }
};

}  // namespace Ferrox
