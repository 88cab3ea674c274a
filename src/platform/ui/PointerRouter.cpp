/*
 * Decides which control receives each finger and passes that finger's later events on to it. Route
 * sends a new touch through Begin, which hit-tests the canvases, looks up the owning target and
 * records a press. Later phases look up that press by finger id rather than testing again, so a
 * finger without one is ignored. The list of presses is the only state, and IsOverInterface
 * answers from it.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Veltra {

namespace {

SceneObject* FindHit(SceneObject& object, Vector2 pixel) {
    if (!object.ActiveSelf()) return nullptr;
    // Leaving before the children are visited removes the whole branch from the test.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group != nullptr && !group->blocksPointer) {
        return nullptr;
    }
    // Later children are drawn on top, so they are tried first, and the object itself only after
    // them. Its own rectangle does not limit theirs.
    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        if (SceneObject* hit = FindHit(object.GetChild(i), pixel)) return hit;
    }
    const auto* graphic = object.GetComponent<Graphic>();
    if (graphic == nullptr || !graphic->RaycastTarget() || !graphic->Enabled()) return nullptr;
    const auto* rect = object.GetComponent<RectTransform>();
    return rect != nullptr && rect->ContainsScreenPoint(pixel) ? &object : nullptr;
}

PointerTarget* TargetOf(SceneObject& hit) {
    for (SceneObject* node = &hit; node != nullptr; node = node->Parent()) {
        if (auto* target = node->GetComponent<PointerTarget>(); target != nullptr && target->Enabled()) return target;
        // The canvas's own object is still asked for a target, but nothing above it is.
        if (node->GetComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

PointerEvent EventOf(const Touch& touch) { return PointerEvent{touch.fingerId, touch.position, touch.deltaPosition}; }

}  // namespace

SceneObject* PointerRouter::HitTest(Vector2 pixel, std::span<Canvas* const> canvases) {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->Visible()) continue;
        if (SceneObject* hit = FindHit((*canvas)->GetSceneObject(), pixel)) return hit;
    }
    return nullptr;
}

PointerRouter::Press* PointerRouter::Find(int fingerId) {
    const auto found = std::find_if(presses_.begin(), presses_.end(),
                                    [fingerId](const Press& press) { return press.fingerId == fingerId; });
    return found != presses_.end() ? &*found : nullptr;
}

bool PointerRouter::IsOverInterface(int fingerId) const {
    return std::any_of(presses_.begin(), presses_.end(),
                       [fingerId](const Press& press) { return press.fingerId == fingerId; });
}

void PointerRouter::Begin(const Touch& touch, std::span<Canvas* const> canvases) {
    SceneObject* hit = HitTest(touch.position, canvases);
    if (hit == nullptr) return;
    PointerTarget* target = TargetOf(*hit);
    // Interactability is asked only here; a press already begun keeps its target.
    if (target != nullptr && !target->IsInteractable()) target = nullptr;
    // The press is stored even with a null target: that is how a plain graphic swallows the finger
    // and IsOverInterface still reports it. It is stored before the handler runs, so the handler
    // already sees the finger as down.
    presses_.push_back(Press{touch.fingerId, Handle<PointerTarget>(target)});
    if (target != nullptr) target->OnPointerDown(PointerEvent{touch.fingerId, touch.position, {0.0f, 0.0f}});
}

void PointerRouter::Route(const std::vector<Touch>& touches, std::span<Canvas* const> canvases) {
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch, canvases);
            continue;
        }
        Press* press = Find(touch.fingerId);
        if (press == nullptr) continue;
        // Fetched before the erase below, which makes the press pointer invalid.
        PointerTarget* target = press->target.Get();
        if (touch.phase == TouchPhase::Moved) {
            if (target != nullptr) target->OnPointerDrag(EventOf(touch));
            continue;
        }
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        const int fingerId = touch.fingerId;
        // Removed before OnPointerUp, so within that call the finger no longer counts as over the
        // interface. This also happens for swallowed fingers, which have no target to tell.
        std::erase_if(presses_, [fingerId](const Press& p) { return p.fingerId == fingerId; });
        if (target == nullptr) continue;
        const auto* rect = target->GetComponent<RectTransform>();
        // A cancel, or a target without a RectTransform, counts as outside.
        const bool inside =
            touch.phase == TouchPhase::Ended && rect != nullptr && rect->ContainsScreenPoint(touch.position);
        target->OnPointerUp(EventOf(touch), inside);
    }
}

}  // namespace Veltra
