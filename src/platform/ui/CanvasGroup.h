#pragma once
// Switches for a whole branch of the interface: its alpha (for fades), whether its
// controls take input (a screen behind a window), and whether it catches pointers at
// all. Groups nest: alphas multiply, and any group that is not interactable or does
// not block pointers turns that off for everything below it.

#include "platform/core/Component.h"

namespace Veltra {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksPointer = true;

    // The product of the alphas of the groups on object and above it.
    static float AlphaOf(const SceneObject& object);
    static bool InteractableAt(const SceneObject& object);
    static bool BlocksPointerAt(const SceneObject& object);
};

}  // namespace Veltra
