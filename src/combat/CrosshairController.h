#pragma once
// The player's aim: a crosshair on a screen-space canvas, steered by a full-screen touch
// area. A finger down anywhere starts firing; dragging moves the crosshair by the finger's
// movement (not to the finger) times dragSpeed, kept inside the canvas; lifting the finger
// stops firing. Each move hands the crosshair's world point, in the plane of the player's
// spawn point, to the event bus, where the player picks it up.
//
// Input is relayed only while the game state is Game (and before the first state change
// after Setup). A touch that began in Game and ends after the state changed sends no end:
// the session's own end stops the firing.
//
// On creation the controller registers itself in the component registry (forced). Its
// handlers on the touch area and the event bus end with it.

#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "core/mediator/ISingleComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/PointerEvent.h"

namespace Veltra {
class Canvas;
class RectTransform;
class TouchArea;
class Transform;
class SceneObject;
}  // namespace Veltra

namespace Ferrox {
class GameEventSystem;
}

namespace Ferrox::Weapons {

class CrosshairController final : public Veltra::Component, public General::Mediator::ISingleComponent {
public:
    // Authored: the canvas, the crosshair's rectangle on it (anchored at its lower-left
    // corner), the touch area that catches the fingers, and the crosshair's movement per
    // canvas unit of finger movement.
    Veltra::Handle<Veltra::Canvas> canvas;
    Veltra::Handle<Veltra::RectTransform> crosshairRect;
    Veltra::Handle<Veltra::TouchArea> touchArea;
    float dragSpeed = 1.5f;

    void Awake() override;
    void OnDestroy() override;

    // Once per level, with the player loader's spawn point: its z is the aiming plane.
    void Setup(Veltra::Transform& playerPointTransform);
    // The level restarts: the crosshair stands where it stood at Setup, and the mecha aims there.
    void ResetPosition();

    // The touch area's handlers.
    void OnDrag(const Veltra::PointerEvent& eventData);
    void OnPointerDown(const Veltra::PointerEvent& eventData);
    void OnPointerUp(const Veltra::PointerEvent& eventData);

    bool IsActive() const { return isActive_; }
    Veltra::Vector2 DefaultAnchoredPosition() const { return defaultAnchoredPosition_; }
    // The crosshair's world point in the aiming plane.
    Veltra::Vector3 GetCrosshairWorldPosition() const;

private:
    void CrosshairUpdate(Veltra::Vector2 delta);
    void HandleChangeGameState(GameState newGameState);
    void ConnectTouchArea();
    void DisconnectTouchArea();

    Veltra::Handle<Veltra::SceneObject> playerPoint_;
    bool isActive_ = true;
    Veltra::Vector2 defaultAnchoredPosition_{0.0f, 0.0f};
    Veltra::Handle<GameEventSystem> eventSystem_;
    General::ScopedSubscription gameStateChanges_;
    Veltra::Handle<Veltra::TouchArea> connectedArea_;
    General::ScopedSubscription pointerDowns_;
    General::ScopedSubscription drags_;
    General::ScopedSubscription pointerUps_;
};

}  // namespace Ferrox::Weapons
