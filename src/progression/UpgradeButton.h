#pragma once
// One button of the upgrade panel: an offer's name, icon and price, in one of three modes:
//
//   Purchase, affordable      clickable      price, Available look
//   Purchase, not affordable  not clickable  price, inactive icon, NonAvailable look
//   Rewarded                  clickable      the ad visuals, Available look
//   Max                       not clickable  the blackout, inactive icon, NonAvailable look
//
// The panel chooses the mode at every refresh; wasRewarded changes only on a click. The
// looks of the two states are tints of the label and price text (the toolkit has one font),
// a background sprite and a money-icon sprite each.

#include <string>

#include "core/Callback.h"
#include "core/ScopedSubscription.h"
#include "data/containers/SerializedDictionary.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"
#include "progression/ProgressionEnums.h"

namespace Veltra {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace Veltra

namespace Ferrox {

class CurrencyArea;

class UpgradeButton final : public Veltra::Component {
public:
    // Authored.
    Veltra::Handle<Veltra::Button> button;
    Veltra::Handle<Veltra::Text> label;
    Veltra::Handle<Veltra::Image> iconImage;
    Veltra::Handle<Veltra::Text> priceText;
    Veltra::Handle<Veltra::Image> moneyIcon;
    Veltra::Handle<Veltra::Image> backgroundImage;
    Veltra::Handle<CurrencyArea> priceCurrencyArea;
    Veltra::Handle<Veltra::SceneObject> blackoutObject;
    General::SerializedDictionary<UpgradeButtonType, Veltra::Handle<Veltra::SceneObject>> viewObjectsByButtonType;
    General::SerializedDictionary<UpgradeState, Veltra::Sprite> backgroundSpritesByUpgradeState;
    General::SerializedDictionary<UpgradeState, Veltra::Sprite> moneyIconSpritesByUpgradeState;
    General::SerializedDictionary<UpgradeState, Veltra::Color> textColorsByUpgradeState;
    // A face over the background, tinted by state with the background's sprite.
    Veltra::Handle<Veltra::Image> faceImage;
    General::SerializedDictionary<UpgradeState, Veltra::Color> faceColorsByUpgradeState;

    General::Callback<UpgradeButton*>& ButtonClickedCallback() { return buttonClickedCallback_; }
    UpgradeButtonType ButtonType() const { return buttonType_; }
    bool WasRewarded() const { return wasRewarded_; }
    bool CanUpgrade() const { return canUpgrade_; }

    void Setup();
    void UpdateView(const std::string& upgradeName, const Veltra::Sprite& icon);
    void SetPrice(int price, bool isActive);
    void SetRewarded();
    void SetMaxUpgradeView();
    void SetWasRewarded(bool wasRewarded) { wasRewarded_ = wasRewarded; }
    void ChangeBackgroundImage(UpgradeState upgradeState);

    void OnDestroy() override;

private:
    void InvokeClickCallback() { buttonClickedCallback_.Raise(this); }
    void ActualizationViewObjects();
    void SetClickable(bool clickable);
    void SetBackground(UpgradeState upgradeState);

    General::Callback<UpgradeButton*> buttonClickedCallback_;
    UpgradeButtonType buttonType_ = UpgradeButtonType::Purchase;
    bool wasRewarded_ = false;
    bool canUpgrade_ = false;
    General::ScopedSubscription clicks_;
};

}  // namespace Ferrox
