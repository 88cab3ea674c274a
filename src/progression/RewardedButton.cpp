#include "progression/RewardedButton.h"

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

}  // namespace Ferrox
