/*
 * Relays touch input to the event bus as firing signals and aim points. Awake and Setup attach the
 * touch handlers, and Setup also finds the bus and stores the crosshair's start position. A press
 * or release passes straight through as input start or end, while a drag first moves the crosshair
 * in canvas units and then sends the world point worked out from its new place. The three handlers
 * share isActive_, which follows the game state.
 */
#include "combat/CrosshairController.h"

#include <algorithm>

#include "core/GameEventSystem.h"
#include "core/SignalSubscription.h"
#include "core/mediator/MC.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchArea.h"

namespace Ferrox::Weapons {

void CrosshairController::Awake() {
    General::Mediator::MC::Instance().Add(this, General::Mediator::SetMode::Force);
    ConnectTouchArea();
}

// The touch handlers capture this, so they must not outlive the component.
void CrosshairController::OnDestroy() { DisconnectTouchArea(); }

void CrosshairController::Setup(Veltra::Transform& playerPointTransform) {
    GameEventSystem* bus = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(this, bus);
    eventSystem_ = bus;
    // If a first Setup finds no bus, isActive_ stays true and drags still move the crosshair, but
    // nothing is sent.
    if (bus)
        gameStateChanges_ =
            bus->ChangedGameStateCallback().SubscribeScoped(this, &CrosshairController::HandleChangeGameState);
    playerPoint_ = playerPointTransform.GetSceneObject();
    // ResetPosition depends on this value: before Setup it is (0, 0). A repeated Setup takes the
    // crosshair's place at that moment as the new default.
    if (Veltra::RectTransform* rect = crosshairRect.Get()) defaultAnchoredPosition_ = rect->AnchoredPosition();
    // A touch area set after creation is taken up here.
    ConnectTouchArea();
}

void CrosshairController::ResetPosition() {
    if (Veltra::RectTransform* rect = crosshairRect.Get()) rect->SetAnchoredPosition(defaultAnchoredPosition_);
    // Sent after the move, so the point belongs to the restored position. There is no isActive_
    // test here: the aim goes back in any game state.
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleCrosshairInputUpdate(GetCrosshairWorldPosition());
}

void CrosshairController::OnDrag(const Veltra::PointerEvent& eventData) {
    if (!isActive_) return;
    const Veltra::Canvas* surface = canvas.Get();
    // Converts the finger's movement to canvas units: at scale 2 a delta of 30 becomes 15, which a
    // dragSpeed of 1.5 turns into 22.5. A missing canvas or a scale not above 0 counts as 1, which
    // also avoids a division by zero.
    const float scale = surface && surface->ScaleFactor() > 0.0f ? surface->ScaleFactor() : 1.0f;
    CrosshairUpdate(eventData.delta * (1.0f / scale));
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleCrosshairInputUpdate(GetCrosshairWorldPosition());
}

void CrosshairController::OnPointerDown(const Veltra::PointerEvent& /*eventData*/) {
    if (!isActive_) return;
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleCrosshairInputStart();
}

void CrosshairController::OnPointerUp(const Veltra::PointerEvent& /*eventData*/) {
    if (!isActive_) return;
    if (GameEventSystem* bus = eventSystem_.Get()) bus->HandleCrosshairInputEnd();
}

void CrosshairController::CrosshairUpdate(Veltra::Vector2 delta) {
    Veltra::RectTransform* rect = crosshairRect.Get();
    if (!rect) return;
    const Veltra::Canvas* surface = canvas.Get();
    const Veltra::Vector2 size = surface ? surface->Size() : Veltra::Vector2{0.0f, 0.0f};
    const Veltra::Vector2 moved = rect->AnchoredPosition() + delta * dragSpeed;
    // std::clamp requires an upper bound not below the lower one, hence the max with 0. Without a
    // canvas the size is 0 by 0 and the crosshair goes to the corner.
    rect->SetAnchoredPosition(
        {std::clamp(moved.x, 0.0f, std::max(size.x, 0.0f)), std::clamp(moved.y, 0.0f, std::max(size.y, 0.0f))});
}

Veltra::Vector3 CrosshairController::GetCrosshairWorldPosition() const {
    const Veltra::RectTransform* rect = crosshairRect.Get();
    const Veltra::Camera* camera = Veltra::Camera::Main();
    // The callers send this zero point on like any other.
    if (!rect || !camera) return Veltra::Vector3::Zero();
    const Veltra::Canvas* surface = canvas.Get();
    const float scale = surface && surface->ScaleFactor() > 0.0f ? surface->ScaleFactor() : 1.0f;
    // Anchored at the canvas's lower-left corner, which is the screen's: canvas units to pixels.
    const Veltra::Vector2 pixel = rect->AnchoredPosition() * scale;
    const Veltra::SceneObject* point = playerPoint_.Get();
    const float planeZ = point ? point->GetTransform().Position().z : 0.0f;
    // The depth is the plane's z less the camera's: a plane at 0 and a camera at -10 give 10.
    // Without a spawn point the plane is z = 0.
    return camera->ScreenToWorldPoint(pixel, planeZ - camera->GetTransform().Position().z);
}

void CrosshairController::HandleChangeGameState(GameState newGameState) { isActive_ = newGameState == GameState::Game; }

void CrosshairController::ConnectTouchArea() {
    // Awake and Setup both come here, so an area already connected is left alone rather than
    // subscribed twice. An empty touchArea keeps the present connection.
    if (!touchArea || connectedArea_ == touchArea) return;
    DisconnectTouchArea();
    using Veltra::TouchArea;
    pointerDowns_ = General::SubscribeScoped(touchArea, &TouchArea::Down,
                                             [this](const Veltra::PointerEvent& event) { OnPointerDown(event); });
    drags_ = General::SubscribeScoped(touchArea, &TouchArea::Drag,
                                      [this](const Veltra::PointerEvent& event) { OnDrag(event); });
    pointerUps_ = General::SubscribeScoped(touchArea, &TouchArea::Up,
                                           [this](const Veltra::PointerEvent& event) { OnPointerUp(event); });
    connectedArea_ = touchArea;
}

void CrosshairController::DisconnectTouchArea() {
    pointerDowns_.Reset();
    drags_.Reset();
    pointerUps_.Reset();
    // Forgetting the area lets a later ConnectTouchArea subscribe to the same one again.
    connectedArea_.Reset();
}

}  // namespace Ferrox::Weapons
