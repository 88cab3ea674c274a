/*
 * Fills the button in two separate steps, the reward kind's artwork with its multiplier and then
 * the added money, skipping parts that are absent.
 */
#include "progression/RewardedButton.h"

#include <algorithm>
#include <limits>

#include "widgets/CurrencyArea.h"

namespace Ferrox {

void RewardedButton::Setup(RewardedType rewardedType) {
    rewardedType_ = rewardedType;
    if (const Veltra::Handle<Veltra::SceneObject>* view = rewardedTypeViews.Find(rewardedType))
        if (Veltra::SceneObject* object = view->Get()) object->SetActive(true);
    Veltra::Text* label = rewardMultiplierText.Get();
    if (!label) return;
    if (rewardedType == RewardedType::RewardMultiplierX5) label->SetText("x5");
    if (rewardedType == RewardedType::RewardMultiplierX3) label->SetText("x3");
}

void RewardedButton::ShowAddedMoney(std::int64_t amount) {
    Veltra::Text* label = rewardAmountText.Get();
    if (!label) return;
    // Clamped before the cast to int, so an amount past the int range cannot wrap and a negative
    // one shows as zero.
    const std::int64_t shown = std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max());
    label->SetText("+" + CurrencyArea::FormatNumber(static_cast<int>(shown)));
}

}  // namespace Ferrox
