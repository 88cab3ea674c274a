#pragma once
// The in-game weapon panel: one button per weapon of the session, in the session's order,
// laid out by the panel's own layout group. A tap on an available button raises
// ChangeWeaponTypeCallback with its weapon.
//
// Setup adds buttons without clearing earlier ones: a panel serves one session, and the
// in-game screen builds a new one for each.
//
// On creation the panel registers itself in the component registry (forced), where the
// session looks it up at every start.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/CallbackView.h"
#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "core/mediator/ISingleComponent.h"
#include "data/containers/ObservableDictionary.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Sprite.h"

namespace Veltra {
class SceneObject;
}

namespace Ferrox::Weapons {

class WeaponViewButton;

class WeaponViewController final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    // Authored: the button's template name, and the three sprite maps (icon, the selected
    // look, the greyed icon), which WeaponViewSprites loads from assets/ui.
    std::string weaponViewButtonTemplate = "WeaponViewButton";
    std::map<WeaponType, Veltra::Sprite> weaponSpritesByTypesData;
    std::map<WeaponType, Veltra::Sprite> selectedWeaponSprites;
    std::map<WeaponType, Veltra::Sprite> nonActiveWeaponSpritesByTypesData;

    CallbackView<WeaponType> ChangeWeaponTypeCallback() { return CallbackView<WeaponType>(changeWeaponTypeCallback_); }

    void Awake() override;

    void Setup(const General::ObservableDictionary<WeaponType, int>& weaponData);
    void ChangeAmmoValue(WeaponType weaponType, int newValue);
    void UpdateWeaponButtonState(WeaponType weaponType, WeaponState weaponState);
    void ChangeWeaponSpriteByActivity(WeaponType weaponType);
    void HandleWeaponButtonClick(WeaponViewButton& button);

    // The button of a weapon, or nullptr.
    WeaponViewButton* ButtonOf(WeaponType weaponType) const;
    std::size_t ButtonCount() const { return buttonsByWeaponTypeData_.size(); }

private:
    General::Callback<WeaponType> changeWeaponTypeCallback_;
    std::map<const WeaponViewButton*, WeaponType> weaponTypesByButtonsData_;
    std::map<WeaponType, Veltra::Handle<WeaponViewButton>> buttonsByWeaponTypeData_;
    std::vector<General::ScopedSubscription> buttonSubscriptions_;
};

}  // namespace Ferrox::Weapons
