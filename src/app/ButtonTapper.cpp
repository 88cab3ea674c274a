/*
 * Turns a button into a screen point and queues a finger press and lift there as two scripted
 * input events. Tap refuses while Busy, then relies on TapPoint, which also answers Tappable, so
 * both apply the same conditions.
 */
#include "app/ButtonTapper.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"

namespace Ferrox {

bool ButtonTapper::Tappable(const Veltra::Button* button) { return TapPoint(button).has_value(); }

std::optional<Veltra::Vector2> ButtonTapper::TapPoint(const Veltra::Button* button) {
    if (!button || !button->GetSceneObject().ActiveInHierarchy() || !button->IsInteractable()) return std::nullopt;
    const auto* rect = button->GetComponent<Veltra::RectTransform>();
    // A rectangle not laid out yet (made this frame) has no size and no place on screen.
    if (!rect || rect->Size().x <= 0.0f || rect->Size().y <= 0.0f) return std::nullopt;
    const auto corners = rect->ScreenCorners();
    const Veltra::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    const auto width = static_cast<float>(Veltra::Screen::Width());
    const auto height = static_cast<float>(Veltra::Screen::Height());
    // The upper bounds are exclusive: on a screen 1080 wide, x = 1079.5 can be tapped and x = 1080
    // cannot.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= width || centre.y >= height) return std::nullopt;
    return centre;
}

bool ButtonTapper::Tap(const Veltra::Button* button) {
    if (Busy()) return false;
    const std::optional<Veltra::Vector2> at = TapPoint(button);
    if (!at) return false;
    const std::int64_t downFrame = input_.Frame();
    input_.QueueAt(downFrame, Veltra::InputEvent::FingerDown{fingerId_, *at});
    input_.QueueAt(downFrame + 1, Veltra::InputEvent::FingerUp{fingerId_, *at});
    // Busy compares against this frame inclusively: a tap queued at frame 10 lifts at 11, and the
    // next is accepted from 12.
    liftFrame_ = downFrame + 1;
    return true;
}

}  // namespace Ferrox
