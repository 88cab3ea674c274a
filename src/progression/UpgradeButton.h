#pragma once
// One button of the upgrade panel: an offer's name, icon and price, in one of three modes:
//
//   Purchase, affordable      clickable      price, Available look
//   Purchase, not affordable  not clickable  price, inactive icon, NonAvailable look
//   Rewarded                  clickable      the ad visuals, Available look
//   Max                       not clickable  the blackout, inactive icon, NonAvailable look
//
// The panel chooses the mode at every refresh, and sets wasRewarded from how the offer's last
// upgrade was paid. The looks of the two states are tints of the label and price text (the
// toolkit has one font), a background sprite and a money-icon sprite each.
//
// Under the icon the card says what its offer gives: a level line and up to two figure rows
// (see UpgradeCardText). When an upgrade is taken the card confirms it: it pops (scales up
// and settles back), a white flash over its face fades out, and the gain ("+1 LVL") rises
// from the icon and fades. The flash and the gain are parts of the card, shown only while the
// confirmation plays, so a confirmation makes no objects; a second one restarts it.

#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/ScopedSubscription.h"
#include "data/containers/SerializedDictionary.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Sprite.h"
#include "progression/ProgressionEnums.h"
#include "progression/UpgradeFigure.h"

namespace Veltra {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace Veltra

namespace Ferrox {

class CurrencyArea;
class UpgradeFigureRow;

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
    // What the offer gives: the level line and the figure rows, top first.
    Veltra::Handle<Veltra::Text> levelText;
    std::vector<Veltra::Handle<UpgradeFigureRow>> figureRows;
    // The confirmation's parts, hidden while it does not play.
    Veltra::Handle<Veltra::Image> flashImage;
    Veltra::Handle<Veltra::Text> gainText;

    static constexpr float PopScale = 1.12f;
    static constexpr float PopSeconds = 0.12f;
    static constexpr float SettleSeconds = 0.3f;
    static constexpr float FlashAlpha = 0.75f;
    static constexpr float FlashSeconds = 0.45f;
    static constexpr float GainRise = 70.0f;
    static constexpr float GainSeconds = 1.0f;
    static constexpr float GainFadeSeconds = 0.4f;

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
    // The level line (empty hides it) and the figures; rows beyond the figures are hidden.
    void ShowDetails(const std::string& level, const std::vector<UpgradeFigure>& figures);
    // Starts the confirmation of a taken upgrade, gain being what it brought ("+1 LVL").
    void PlayConfirmation(const std::string& gain);
    bool ConfirmationPlaying() const { return confirmation_.IsActive(); }

    void OnDestroy() override;

private:
    void InvokeClickCallback() { buttonClickedCallback_.Raise(this); }
    void ActualizationViewObjects();
    void SetClickable(bool clickable);
    void SetBackground(UpgradeState upgradeState);
    void EndConfirmation();

    General::Callback<UpgradeButton*> buttonClickedCallback_;
    UpgradeButtonType buttonType_ = UpgradeButtonType::Purchase;
    bool wasRewarded_ = false;
    bool canUpgrade_ = false;
    General::ScopedSubscription clicks_;
    Veltra::Sequence confirmation_;
    // Where the gain rises from: its authored place.
    Veltra::Vector2 gainRest_;
};

}  // namespace Ferrox
