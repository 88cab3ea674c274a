#pragma once
// The vibration switch: an icon showing the on or off sprite, and a click that flips it
// and keeps the choice in LevelsDb.canVibrations (saved with the game database). At
// start it shows the stored choice.

#include "core/ScopedSubscription.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace Ferrox {

class VibrationsButton : public Veltra::Component {
public:
    // Authored.
    Veltra::Handle<Veltra::Button> button;
    Veltra::Handle<Veltra::Image> icon;
    Veltra::Sprite on;
    Veltra::Sprite off;

    // Whether the icon shows the `on` sprite.
    bool IsOn() const;
    void SetIsOn(bool isOn);

    void Start() override;
    void OnDestroy() override;

private:
    void Flip();

    General::ScopedSubscription clicks_;
};

}  // namespace Ferrox
