#pragma once
// Where the player is in the level sequence, and the vibration switch. The last two fields
// describe only the current run and are never saved.

#include <limits>
#include <tuple>

#include "core/mediator/ISingleComponent.h"
#include "data/SerializedObservableData.h"
#include "data/saveload/Field.h"

namespace Ferrox {

struct LevelsDb : General::Mediator::ISingleComponent {
    // A scene index that names no scene.
    static constexpr int NoPrefabIndex = std::numeric_limits<int>::min();

    // The level being played, counted from 0.
    int currentLevel = 0;
    // The scene of the last random pick, which the next pick never repeats.
    int lastLevelPrefabIndex = NoPrefabIndex;
    // The scene of the current level once every authored scene has been played; kept so a
    // restart, or the next run, replays the same scene.
    int currentLevelPrefabIndex = NoPrefabIndex;
    bool canVibrations = true;
    // Share of the level's target destroyed, 0 to 1.
    SerializedObservableData<float> currentLevelDestructionProgress;
    // Restarts of the current level in this run.
    int sessionTryAmount = 0;
    // True for the first try of a level in this run.
    bool isFirstTrySession = true;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        using General::SaveLoad::NotPersisted;
        return std::tuple{Field{"currentLevel", &LevelsDb::currentLevel},
                          Field{"lastLevelPrefabIndex", &LevelsDb::lastLevelPrefabIndex},
                          Field{"currentLevelPrefabIndex", &LevelsDb::currentLevelPrefabIndex},
                          Field{"canVibrations", &LevelsDb::canVibrations},
                          Field{"currentLevelDestructionProgress", &LevelsDb::currentLevelDestructionProgress},
                          NotPersisted("sessionTryAmount", &LevelsDb::sessionTryAmount),
                          NotPersisted("isFirstTrySession", &LevelsDb::isFirstTrySession)};
    }
};

}  // namespace Ferrox
