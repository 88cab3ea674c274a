#include "progression/UpgradeButton.h"

#include "core/SignalSubscription.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/CurrencyArea.h"

namespace Ferrox {

void UpgradeButton::Setup() {
    if (clicks_.Active()) return;
    clicks_ = General::SubscribeScoped(button, &Veltra::Button::Click, [this] { InvokeClickCallback(); });
}

void UpgradeButton::OnDestroy() { clicks_ = {}; }

void UpgradeButton::UpdateView(const std::string& upgradeName, const Veltra::Sprite& icon) {
    if (Veltra::Text* text = label.Get()) text->SetText(upgradeName);
    if (Veltra::Image* image = iconImage.Get()) {
        image->SetSprite(icon);
        // An offer without artwork shows its name alone rather than a solid square.
        image->GetSceneObject().SetActive(!icon.Empty());
    }
}

void UpgradeButton::SetPrice(int price, bool isActive) {
    buttonType_ = UpgradeButtonType::Purchase;
    ActualizationViewObjects();
    if (CurrencyArea* area = priceCurrencyArea.Get()) area->Init(price, "");
    SetClickable(isActive);
    canUpgrade_ = isActive;
}

void UpgradeButton::SetRewarded() {
    buttonType_ = UpgradeButtonType::Rewarded;
    canUpgrade_ = true;
    SetClickable(true);
    ActualizationViewObjects();
}

void UpgradeButton::SetMaxUpgradeView() {
    buttonType_ = UpgradeButtonType::Max;
    canUpgrade_ = false;
    SetBackground(UpgradeState::NonAvailable);
    ActualizationViewObjects();
    SetClickable(false);
}

void UpgradeButton::ChangeBackgroundImage(UpgradeState upgradeState) {
    if (const Veltra::Color* color = textColorsByUpgradeState.Find(upgradeState)) {
        if (Veltra::Text* text = label.Get()) text->SetColor(*color);
        if (Veltra::Text* text = priceText.Get()) text->SetColor(*color);
    }
    if (Veltra::Image* image = moneyIcon.Get())
        if (const Veltra::Sprite* sprite = moneyIconSpritesByUpgradeState.Find(upgradeState)) image->SetSprite(*sprite);
    if (buttonType_ != UpgradeButtonType::Max) SetBackground(upgradeState);
}

void UpgradeButton::SetBackground(UpgradeState upgradeState) {
    if (Veltra::Image* background = backgroundImage.Get())
        if (const Veltra::Sprite* sprite = backgroundSpritesByUpgradeState.Find(upgradeState))
            background->SetSprite(*sprite);
    if (Veltra::Image* face = faceImage.Get())
        if (const Veltra::Color* color = faceColorsByUpgradeState.Find(upgradeState)) face->SetColor(*color);
}

void UpgradeButton::ActualizationViewObjects() {
    for (const auto& [type, view] : viewObjectsByButtonType)
        if (Veltra::SceneObject* object = view.Get()) object->SetActive(type == buttonType_);
    if (Veltra::SceneObject* blackout = blackoutObject.Get())
        blackout->SetActive(buttonType_ == UpgradeButtonType::Max);
}

void UpgradeButton::SetClickable(bool clickable) {
    if (Veltra::Button* control = button.Get()) control->SetClickable(clickable);
}

}  // namespace Ferrox
