/*
 * Holds one persisted list that starts empty; Fields() gives it its name in the save, and nothing
 * here rejects a repeated type.
 */
#pragma once
// The booster types already granted once.

#include <tuple>
#include <vector>

#include "core/GameEnums.h"
#include "core/mediator/ISingleComponent.h"
#include "data/saveload/Field.h"

namespace Ferrox {

struct RewardedDb : General::Mediator::ISingleComponent {
    std::vector<BoosterType> usedBoosterTypes;

    static constexpr auto Fields() {
        return std::tuple{General::SaveLoad::Field{"usedBoosterTypes", &RewardedDb::usedBoosterTypes}};
    }
};

}  // namespace Ferrox
