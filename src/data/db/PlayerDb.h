#pragma once
// The player's mecha, weapons, money and skins. The ammunition left and the money earned in
// the current level describe only the current run and are never saved.

#include <string>
#include <tuple>
#include <vector>

#include "core/GameEnums.h"
#include "core/mediator/ISingleComponent.h"
#include "data/SerializedObservableData.h"
#include "data/containers/ObservableDictionary.h"
#include "data/db/WeaponData.h"
#include "data/saveload/Field.h"

namespace Ferrox {

struct PlayerDb : General::Mediator::ISingleComponent {
    MechaType currentMechaType = MechaType::Small;
    WeaponType currentWeaponType = WeaponType::Minigun;
    // The statistics of each weapon of the current mecha, in the upgrades' order.
    General::ObservableDictionary<WeaponType, WeaponData> currentMechaWeaponData;
    // Ammunition left per weapon in the current session.
    General::ObservableDictionary<WeaponType, int> currentAmmoByWeaponData;
    SerializedObservableData<int> moneyAmount;
    std::string currentWeaponSkinId;
    // Skins already given to the player.
    std::vector<std::string> usedWeaponSkinsIds;
    // Skins offered and declined.
    std::vector<std::string> skippedWeaponSkinsIds;
    // Money earned in the current level.
    int currentLevelEarnings = 0;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        using General::SaveLoad::NotPersisted;
        return std::tuple{Field{"currentMechaType", &PlayerDb::currentMechaType},
                          Field{"currentWeaponType", &PlayerDb::currentWeaponType},
                          Field{"currentMechaWeaponData", &PlayerDb::currentMechaWeaponData},
                          NotPersisted("currentAmmoByWeaponData", &PlayerDb::currentAmmoByWeaponData),
                          Field{"moneyAmount", &PlayerDb::moneyAmount},
                          Field{"currentWeaponSkinId", &PlayerDb::currentWeaponSkinId},
                          Field{"usedWeaponSkinsIds", &PlayerDb::usedWeaponSkinsIds},
                          Field{"skippedWeaponSkinsIds", &PlayerDb::skippedWeaponSkinsIds},
                          NotPersisted("currentLevelEarnings", &PlayerDb::currentLevelEarnings)};
    }
};

}  // namespace Ferrox
