#pragma once
// Saves the game at the moments a player earns or spends something outside a level: after
// each purchase (a weapon upgrade or a new mecha, bought or granted by an ad) and after each
// reward an ad grants. The level flow saves at each level end itself, once the level's
// progress has moved on (see LevelsController); pauses and the window's close save through
// LocalDb. Every save is the same atomic replace, so a kill between two of them loses at most
// what happened since the last.
//
// Lives in the first scene beside LocalDb; subscribes to the event bus at Start, when every
// component of that scene has registered itself, and lets go when it is destroyed.

#include <vector>

#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"

namespace Ferrox {

class SavePoints final : public Veltra::Component {
public:
    void Start() override;

    // Saves through the registered LocalDb, if there is one; false when the save failed.
    static bool SaveNow();

private:
    void SaveAfterPurchase();
    void SaveAfterUpgrade(int level);
    void SaveAfterReward(RewardedType rewardedType);

    std::vector<General::ScopedSubscription> subscriptions_;
};

}  // namespace Ferrox
