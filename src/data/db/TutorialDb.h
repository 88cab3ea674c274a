#pragma once
// Whether the player has finished the tutorial.

#include <tuple>

#include "core/mediator/ISingleComponent.h"
#include "data/saveload/Field.h"

namespace Ferrox {

struct TutorialDb : General::Mediator::ISingleComponent {
    bool isTutorialCompleted = false;

    static constexpr auto Fields() {
        return std::tuple{General::SaveLoad::Field{"isTutorialCompleted", &TutorialDb::isTutorialCompleted}};
    }
};

}  // namespace Ferrox
