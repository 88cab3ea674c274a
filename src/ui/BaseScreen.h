#pragma once
// The common base of the full screens. A screen is made by the ScreensController from its
// template and set up right away; it lives until the next game state replaces it, and every
// routine and tween it starts is bound to its scene object, so they end with it.
//
// On its first frame a screen comes in with a short fade and scale from its content panel
// (the `content` element, when the template names one).

#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace Ferrox {

class CurrencyArea;
struct PlayerDb;

class BaseScreen : public Veltra::Component {
public:
    // Authored: what the show-in animation fades and scales.
    Veltra::Handle<Veltra::CanvasGroup> fader;
    Veltra::Handle<Veltra::RectTransform> content;

    static constexpr float ShowSeconds = 0.2f;
    static constexpr float ShowStartScale = 0.94f;

    void Start() override;

    // The part of the screen, in pixels, that this screen's widgets leave free for the play
    // behind it, for the level's camera to frame into; nothing when the screen covers the
    // play (a result screen) or is not laid out yet.
    virtual std::optional<Veltra::Rect> FreeArea() const { return std::nullopt; }

protected:
    // Every screen shows the player's money: binds wallet (when the template has one) to
    // it, and hands the record on for the rest of the set-up; null when it is missing.
    std::shared_ptr<PlayerDb> BindWallet(const Veltra::Handle<CurrencyArea>& wallet);
};

}  // namespace Ferrox
