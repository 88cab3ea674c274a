#pragma once
// A region that reports a finger's life on it: down, every drag with the pixels moved
// since the last event, and up. The crosshair steers with it; it needs a graphic
// that is a raycast target (an invisible image will do) to catch fingers.

#include "platform/core/Signal.h"
#include "platform/ui/PointerTarget.h"

namespace Veltra {

class TouchArea : public PointerTarget {
public:
    Signal<const PointerEvent&>& Down() { return down_; }
    Signal<const PointerEvent&>& Drag() { return drag_; }
    Signal<const PointerEvent&>& Up() { return up_; }

    void OnPointerDown(const PointerEvent& event) override { down_.Notify(event); }
    void OnPointerDrag(const PointerEvent& event) override { drag_.Notify(event); }
    void OnPointerUp(const PointerEvent& event, bool /*inside*/) override { up_.Notify(event); }

private:
    Signal<const PointerEvent&> down_;
    Signal<const PointerEvent&> drag_;
    Signal<const PointerEvent&> up_;
};

}  // namespace Veltra
