#pragma once
// Gives each finger to the on-screen control it lands on.
//
// A finger that goes down is tested against the canvases from the top one down, and
// inside a canvas against its elements from the last drawn back: the first graphic
// that is a raycast target and contains the point takes it (a canvas group that does
// not block pointers takes its whole branch out of the test). The finger then
// belongs to the nearest PointerTarget on that graphic's object or above it, for the
// rest of its life, wherever it moves; a graphic without one, or a target that is
// not interactable, swallows the finger. Either way the finger is over the
// interface, and the game beneath (the crosshair, the camera) leaves it alone.
// Fingers are independent: two buttons may each be held by one.

#include <span>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerTarget.h"

namespace Veltra {

class Canvas;
class SceneObject;

class PointerRouter {
public:
    // canvases: bottom to top.
    void Route(const std::vector<Touch>& touches, std::span<Canvas* const> canvases);
    // Whether that finger went down on the interface (and is still down).
    bool IsOverInterface(int fingerId) const;
    // The topmost graphic's object under a screen point, or nullptr.
    static SceneObject* HitTest(Vector2 pixel, std::span<Canvas* const> canvases);
    // Forgets every finger without telling anyone (a new scene, a new run).
    void Reset() { presses_.clear(); }

private:
    struct Press {
        int fingerId = 0;
        Handle<PointerTarget> target;
    };

    void Begin(const Touch& touch, std::span<Canvas* const> canvases);
    Press* Find(int fingerId);

    std::vector<Press> presses_;
};

}  // namespace Veltra
