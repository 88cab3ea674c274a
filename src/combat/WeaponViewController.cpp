/*
 * Builds a button for each weapon in the session's data and links the two in both directions.
 * Ammunition and state changes arrive by weapon type and go through ButtonOf to the button; taps
 * arrive as a button and are translated back to a weapon type before being raised. Setup fills
 * both lookups, so updates made before it find no button and do nothing.
 */
#include "combat/WeaponViewController.h"

#include <fmt/format.h>

#include "combat/CombatNames.h"
#include "combat/WeaponViewButton.h"
#include "core/mediator/MC.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/system/Log.h"

namespace Ferrox::Weapons {

namespace {

// Returns an empty sprite for an unmapped weapon, so a missing picture does not stop its button
// from being built.
Veltra::Sprite SpriteOf(const std::map<WeaponType, Veltra::Sprite>& sprites, WeaponType weaponType) {
    const auto found = sprites.find(weaponType);
    return found == sprites.end() ? Veltra::Sprite{} : found->second;
}

}  // namespace

void WeaponViewController::Awake() { General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force); }

void WeaponViewController::Setup(const General::ObservableDictionary<WeaponType, int>& weaponData) {
    for (const auto& [weaponType, count] : weaponData) {
        Veltra::SceneObject* object =
            Veltra::Engine::Current().GetTemplates().Instantiate(weaponViewButtonTemplate, &GetSceneObject());
        WeaponViewButton* button = object ? object->GetComponent<WeaponViewButton>() : nullptr;
        if (!button) {
            Veltra::Log::Error(
                fmt::format("WeaponViewController: the template \"{}\" gives no WeaponViewButton; "
                            "the {} has no button.",
                            weaponViewButtonTemplate, NameOf(weaponType)));
            // The other weapons still get their buttons; later updates for this one are ignored,
            // as ButtonOf returns nullptr.
            continue;
        }
        button->Setup(SpriteOf(weaponSpritesByTypesData, weaponType), SpriteOf(selectedWeaponSprites, weaponType),
                      count);
        weaponTypesByButtonsData_[button] = weaponType;
        // If a weapon is set up again, this entry moves to the new button, while the older button
        // stays in the click lookup and still raises its weapon.
        buttonsByWeaponTypeData_[weaponType] = button;
        button->ChangeState(count > 0 ? WeaponState::Available : WeaponState::NotAvailable);
        // The scoped subscription must be stored: dropping it would disconnect the handler at
        // once. Keeping it in a member ties the connection to the panel's lifetime.
        buttonSubscriptions_.push_back(
            button->ButtonClickedCallback().SubscribeScoped(this, &WeaponViewController::HandleWeaponButtonClick));
    }
}

void WeaponViewController::ChangeAmmoValue(WeaponType weaponType, int newValue) {
    if (WeaponViewButton* button = ButtonOf(weaponType)) {
        // The label and the bar keep no link to each other, so both need the new count.
        button->UpdateAmmoAmount(newValue);
        button->UpdateProgressBar(newValue);
    }
}

void WeaponViewController::UpdateWeaponButtonState(WeaponType weaponType, WeaponState weaponState) {
    if (WeaponViewButton* button = ButtonOf(weaponType)) button->ChangeState(weaponState);
}

void WeaponViewController::ChangeWeaponSpriteByActivity(WeaponType weaponType) {
    // Replaces the icon alone; the state is changed separately through UpdateWeaponButtonState. A
    // weapon without a greyed sprite gets an empty one.
    if (WeaponViewButton* button = ButtonOf(weaponType))
        button->ChangeIcon(SpriteOf(nonActiveWeaponSpritesByTypesData, weaponType));
}

void WeaponViewController::HandleWeaponButtonClick(WeaponViewButton& button) {
    const auto found = weaponTypesByButtonsData_.find(&button);
    if (found != weaponTypesByButtonsData_.end()) changeWeaponTypeCallback_.Raise(found->second);
}

WeaponViewButton* WeaponViewController::ButtonOf(WeaponType weaponType) const {
    const auto found = buttonsByWeaponTypeData_.find(weaponType);
    return found == buttonsByWeaponTypeData_.end() ? nullptr : found->second.Get();
}

}  // namespace Ferrox::Weapons
