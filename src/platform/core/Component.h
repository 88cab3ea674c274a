#pragma once
// A piece of behaviour attached to a scene object.
//
// The engine calls a component in this order: Awake (once, when it is created on
// an active object, or when its object first becomes active), OnEnable, Start
// (once, before its first frame call), then every frame FixedUpdate (per fixed
// step), Update and LateUpdate; OnDisable when it or its object is switched off;
// OnDestroy when it is destroyed. OnApplicationPause and OnApplicationQuit go to
// every enabled component. The frame order itself is written down in Engine.cpp.
//
// Per-frame calls cost only those who have them: the engine looks at which of
// FixedUpdate, Update and LateUpdate a type overrides when the component is added.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"

namespace Veltra {

class Collider;
class SceneObject;
class Transform;

enum FrameCall : std::uint8_t {
    NoFrameCalls = 0,
    FixedUpdateCall = 1 << 0,
    UpdateCall = 1 << 1,
    LateUpdateCall = 1 << 2,
};

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *sceneObject_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return enabledNow_; }
    bool HasStarted() const { return started_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Routines run while the component is active and enabled, and stop with it.
    // Starting one on a component that is not active and enabled is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // The engine's calls. They are public only so that the engine can tell which
    // ones a type overrides; game code never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // A collider of this object and another one, at least one of them a trigger,
    // started or stopped overlapping in a physics step; other is the far one.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* sceneObject_ = nullptr;
    std::uint8_t frameCalls_ = NoFrameCalls;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // In the world's list of components to start in the next frame's starts.
    bool startQueued_ = false;
    bool enabledNow_ = false;
    bool destroying_ = false;
};

// Which per-frame calls T overrides: &T::Update names Component::Update unless
// T (or a base between) declares its own.
template <typename T>
constexpr std::uint8_t FrameCallsOf() {
    static_assert(std::is_base_of_v<Component, T>);
    std::uint8_t calls = NoFrameCalls;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) calls |= FixedUpdateCall;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) calls |= UpdateCall;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) calls |= LateUpdateCall;
    return calls;
}

}  // namespace Veltra

// SceneObject.h defines the component lookups above; it needs Component complete.
#include "platform/core/SceneObject.h"
