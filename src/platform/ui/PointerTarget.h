#pragma once
// A component that takes pointers: the router gives it the fingers that land on one
// of its object's graphics (or a child's without a target of its own) and follows
// each finger to it until the finger lifts.
//
// Down comes first, then any number of drags, then exactly one up; `inside` tells
// whether the finger was lifted over the target's rectangle (a cancel is never
// inside). A target that is not interactable when a finger lands on it gets nothing,
// but still keeps the finger from what lies beneath.

#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Veltra {

class PointerTarget : public Component {
public:
    virtual bool IsInteractable() const;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/, bool /*inside*/) {}
};

}  // namespace Veltra
