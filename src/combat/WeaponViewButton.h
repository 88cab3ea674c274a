#pragma once
// One button of the weapon panel: the weapon's icon, its ammunition left as "x{0}", and a
// progress bar that fills as the session's ammunition is spent (empty at the start, full
// when used up). Its state picks the background, the ammunition sprite, the label's font
// and which of its per-state objects shows; NotAvailable takes the click away for good.
//
// A weapon that starts with no ammunition shows an empty bar and cannot be clicked.

#include <map>

#include "core/Callback.h"
#include "core/CallbackView.h"
#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Sprite.h"

namespace Veltra {
class Button;
class Font;
class Image;
class SceneObject;
class Text;
}  // namespace Veltra

namespace Ferrox::Weapons {

class WeaponViewButton final : public Veltra::Component {
public:
    // Authored: the controls and the per-state looks.
    Veltra::Handle<Veltra::Button> button;
    Veltra::Handle<Veltra::Image> icon;
    Veltra::Handle<Veltra::Image> progressBar;
    Veltra::Handle<Veltra::Text> ammoText;
    Veltra::Handle<Veltra::Image> backgroundImage;
    Veltra::Handle<Veltra::Image> ammoImage;
    Veltra::Handle<Veltra::Image> selectedWeapon;
    std::map<WeaponState, Veltra::Handle<Veltra::SceneObject>> viewObjectsByWeaponState;
    std::map<WeaponState, Veltra::Sprite> backgroundSpritesByWeaponState;
    std::map<WeaponState, Veltra::Sprite> ammoSpritesByWeaponState;
    std::map<WeaponState, Veltra::Font*> fontsByActivity;

    CallbackView<WeaponViewButton&> ButtonClickedCallback() {
        return CallbackView<WeaponViewButton&>(buttonClickedCallback_);
    }

    void Setup(const Veltra::Sprite& iconSprite, const Veltra::Sprite& selectedWeaponSprite, int ammoAmount);
    void ChangeIcon(const Veltra::Sprite& newSprite);
    void UpdateProgressBar(int ammoAmount);
    void ChangeState(WeaponState weaponState);
    void UpdateAmmoAmount(int ammoAmount);

    Veltra::Text* AmmoText() const;
    WeaponState State() const { return state_; }
    bool IsClickable() const { return clicks_.Active(); }
    int AmmoCache() const { return ammoCache_; }

    void OnDestroy() override;

private:
    void InvokeButtonClickedCallback() { buttonClickedCallback_.Raise(*this); }
    void RemoveClickListener();

    General::Callback<WeaponViewButton&> buttonClickedCallback_;
    int ammoCache_ = 0;
    WeaponState state_ = WeaponState::Available;
    General::ScopedSubscription clicks_;
};

}  // namespace Ferrox::Weapons
