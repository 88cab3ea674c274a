/*
 * The icon's sprite is the only on/off state kept here: a click flips the sprite, then what it
 * shows goes to LevelsDb.
 */
#include "widgets/VibrationsButton.h"

#include <memory>

#include "core/SignalSubscription.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"

namespace Ferrox {

namespace {

std::shared_ptr<LevelsDb> FindLevelsDb(const VibrationsButton* caller) {
    std::shared_ptr<LevelsDb> levels;
    General::Mediator::MC::Instance().GetSingleComponent(caller, levels);
    return levels;
}

}  // namespace

bool VibrationsButton::IsOn() const {
    const Veltra::Image* image = icon.Get();
    return image != nullptr && image->GetSprite() == on;
}

void VibrationsButton::SetIsOn(bool isOn) {
    if (Veltra::Image* image = icon.Get()) image->SetSprite(isOn ? on : off);
}

void VibrationsButton::Start() {
    if (const auto levels = FindLevelsDb(this)) SetIsOn(levels->canVibrations);
    clicks_ = General::SubscribeScoped(button, &Veltra::Button::Click, [this] { Flip(); });
}

// Assigning an empty subscription drops the click handler, whose lambda captures this and must not
// outlive the component.
void VibrationsButton::OnDestroy() { clicks_ = {}; }

void VibrationsButton::Flip() {
    SetIsOn(!IsOn());
    // Reads the icon back after the flip, so the stored choice is the one shown.
    if (const auto levels = FindLevelsDb(this)) levels->canVibrations = IsOn();
}

}  // namespace Ferrox
