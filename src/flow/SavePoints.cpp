/*
 * Ties four event-bus callbacks to one static save. Start keeps the scoped subscriptions in a
 * member, so they last as long as the component; the handlers drop the event's argument and the
 * save's result.
 */
#include "flow/SavePoints.h"

#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/LocalDb.h"

namespace Ferrox {

using General::Mediator::MC;

void SavePoints::Start() {
    GameEventSystem* bus = nullptr;
    // Without a bus nothing is subscribed; SaveNow does not depend on it and can still be called
    // directly.
    if (!MC::Instance().GetSingleComponent(this, bus) || !bus) return;
    subscriptions_.push_back(bus->MechaPurchaseCallback().SubscribeScoped(this, &SavePoints::SaveAfterPurchase));
    subscriptions_.push_back(bus->WeaponUpgradeCallback().SubscribeScoped(this, &SavePoints::SaveAfterUpgrade));
    subscriptions_.push_back(
        bus->WeaponUpgradeRewardedCallback().SubscribeScoped(this, &SavePoints::SaveAfterUpgrade));
    subscriptions_.push_back(bus->RewardActivatedCallback().SubscribeScoped(this, &SavePoints::SaveAfterReward));
}

bool SavePoints::SaveNow() {
    LocalDb* db = nullptr;
    // Tests and tools run the flow without a database; there is nothing to save then.
    MC::Instance().GetSingleComponent(static_cast<const SavePoints*>(nullptr), db, false);
    // No database counts as success, so false means only that Save itself failed.
    return db == nullptr || db->Save();
}

void SavePoints::SaveAfterPurchase() { SaveNow(); }

void SavePoints::SaveAfterUpgrade(int /*level*/) { SaveNow(); }

void SavePoints::SaveAfterReward(RewardedType /*rewardedType*/) { SaveNow(); }

}  // namespace Ferrox
