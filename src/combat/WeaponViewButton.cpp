/*
 * Drives one weapon button's controls from an ammunition count and a state. Setup comes first: it
 * connects the click and stores the starting count against which UpdateProgressBar measures later
 * ones. Clicks pass on through the button's own callback until RemoveClickListener drops the
 * subscription. Each control is optional, and a missing one is skipped.
 */
#include "combat/WeaponViewButton.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/SignalSubscription.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ferrox::Weapons {

void WeaponViewButton::Setup(const Veltra::Sprite& iconSprite, const Veltra::Sprite& selectedWeaponSprite,
                             int ammoAmount) {
    // The guard keeps a repeated Setup from connecting a second handler, which would report each
    // tap twice.
    if (!clicks_.Active())
        clicks_ = General::SubscribeScoped(button, &Veltra::Button::Click, [this] { InvokeButtonClickedCallback(); });
    if (Veltra::Image* image = icon.Get()) image->SetSprite(iconSprite);
    if (Veltra::Image* image = selectedWeapon.Get()) image->SetSprite(selectedWeaponSprite);
    UpdateAmmoAmount(ammoAmount);
    // Must be stored before the bar is updated, since the bar divides by it.
    ammoCache_ = ammoAmount;
    UpdateProgressBar(ammoAmount);
    // A weapon that starts with nothing cannot be chosen.
    if (ammoAmount <= 0) RemoveClickListener();
}

void WeaponViewButton::ChangeIcon(const Veltra::Sprite& newSprite) {
    if (Veltra::Image* image = icon.Get()) image->SetSprite(newSprite);
}

void WeaponViewButton::UpdateProgressBar(int ammoAmount) {
    Veltra::Image* bar = progressBar.Get();
    if (!bar) return;
    // Nothing handed out: nothing to show as spent (and no division by zero).
    const float spent = ammoCache_ > 0 ? 1.0f - static_cast<float>(ammoAmount) / static_cast<float>(ammoCache_) : 0.0f;
    // Starting with 40 and having 10 left gives 1 - 10/40 = 0.75. A count of 60 would give -0.5,
    // which the clamp turns into an empty bar.
    bar->SetFillAmount(std::clamp(spent, 0.0f, 1.0f));
}

// A state with no entry in a sprite or font map keeps the look of the previous state.
void WeaponViewButton::ChangeState(WeaponState weaponState) {
    state_ = weaponState;
    if (const auto found = backgroundSpritesByWeaponState.find(weaponState);
        found != backgroundSpritesByWeaponState.end())
        if (Veltra::Image* image = backgroundImage.Get()) image->SetSprite(found->second);
    if (const auto found = ammoSpritesByWeaponState.find(weaponState); found != ammoSpritesByWeaponState.end())
        if (Veltra::Image* image = ammoImage.Get()) image->SetSprite(found->second);
    if (const auto found = fontsByActivity.find(weaponState); found != fontsByActivity.end())
        if (Veltra::Text* label = ammoText.Get(); label && found->second) label->SetFont(found->second);
    // Visits every entry rather than just the new state's, so that the object of the former state
    // is hidden.
    for (const auto& [state, object] : viewObjectsByWeaponState)
        if (Veltra::SceneObject* shown = object.Get()) shown->SetActive(state == weaponState);
    if (Veltra::Button* control = button.Get()) control->SetSelected(weaponState == WeaponState::Selected);
    // Going back to Available later restores the look but not the click, because only Setup
    // subscribes.
    if (weaponState == WeaponState::NotAvailable) RemoveClickListener();
}

void WeaponViewButton::UpdateAmmoAmount(int ammoAmount) {
    // The count never goes below zero; a label never shows it so.
    if (Veltra::Text* label = ammoText.Get()) label->SetText(fmt::format("x{0}", std::max(ammoAmount, 0)));
}

Veltra::Text* WeaponViewButton::AmmoText() const { return ammoText.Get(); }

void WeaponViewButton::OnDestroy() { RemoveClickListener(); }

void WeaponViewButton::RemoveClickListener() {
    // Setup, ChangeState and OnDestroy can all end up here; after the first removal the rest do
    // nothing.
    if (!clicks_.Active()) return;
    clicks_.Reset();
    if (Veltra::Button* control = button.Get()) control->SetClickable(false);
}

}  // namespace Ferrox::Weapons
