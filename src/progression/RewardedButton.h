#pragma once
// The reward offer's button on a result screen: shows the artwork of its reward kind and,
// for the money multipliers, "x3" or "x5" and the money the claim adds ("+54"), so that the
// wallet's jump after the ad is no surprise.

#include <cstdint>

#include "core/GameEnums.h"
#include "data/containers/SerializedDictionary.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "widgets/DefaultButton.h"

namespace Ferrox {

class RewardedButton final : public DefaultButton {
public:
    // Authored: the artwork of each reward kind, and the multiplier's label.
    General::SerializedDictionary<RewardedType, Veltra::Handle<Veltra::SceneObject>> rewardedTypeViews;
    Veltra::Handle<Veltra::Text> rewardMultiplierText;
    Veltra::Handle<Veltra::Text> rewardAmountText;

    RewardedType GetRewardedType() const { return rewardedType_; }

    // Shows the kind's artwork; the other kinds' are left as the template has them.
    void Setup(RewardedType rewardedType);
    // "+54", in the compact money format; an amount past the largest int shows as that.
    void ShowAddedMoney(std::int64_t amount);

private:
    RewardedType rewardedType_ = RewardedType::None;
};

}  // namespace Ferrox
