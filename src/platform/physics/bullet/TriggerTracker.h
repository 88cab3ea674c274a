#pragma once
// Private to the physics module (includes Bullet): which trigger pairs overlap,
// and the enter and exit calls when that changes.
//
// After each step the overlaps are read from Bullet's contact manifolds: a
// trigger pair overlaps while Bullet keeps a contact point for it. For boxes a
// point appears when they interpenetrate and lasts until they part by more than
// Bullet's contact margin (a few hundredths), so an object that rests on a
// trigger's face does not flicker in and out.
//
// Calls are made for pairs that started overlapping (all enter calls, ordered
// by the bodies' serial numbers), then for pairs that stopped (all exit calls,
// same order). Each goes first to the trigger's object, then to the other one.
// A collider that leaves the simulation (disabled, deactivated, destroyed)
// ends its pairs silently: no exit call, and nothing later for that pair.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"

namespace Veltra {

class Collider;
class Component;
class PhysicsBody;

class TriggerTracker {
public:
    // Finds the pairs that started and stopped overlapping in the last step.
    void Collect(btDispatcher& dispatcher);
    // Makes the calls for what the last Collect found.
    void Deliver();
    // The body is leaving the simulation: its pairs end without calls.
    void Forget(PhysicsBody& body);
    void Clear();
    std::size_t OverlapCount() const { return overlaps_.size(); }

private:
    struct Pair {
        // The trigger (the lower serial when both are triggers), then the other.
        std::uint64_t triggerSerial = 0;
        std::uint64_t otherSerial = 0;
        // Good while both are in the simulation, which Forget sees to.
        PhysicsBody* triggerBody = nullptr;
        PhysicsBody* otherBody = nullptr;
        // For the calls, which may destroy either collider.
        Handle<Collider> trigger;
        Handle<Collider> other;

        friend bool operator<(const Pair& a, const Pair& b) {
            return a.triggerSerial != b.triggerSerial ? a.triggerSerial < b.triggerSerial
                                                      : a.otherSerial < b.otherSerial;
        }
        friend bool operator==(const Pair& a, const Pair& b) {
            return a.triggerSerial == b.triggerSerial && a.otherSerial == b.otherSerial;
        }
    };
    using Call = void (Component::*)(Collider&);

    static Pair MakePair(PhysicsBody& a, PhysicsBody& b);
    static void Count(const std::vector<Pair>& pairs, int delta);
    void Notify(const Handle<Collider>& receiver, const Handle<Collider>& about, Call call);

    std::vector<Pair> overlaps_;
    std::vector<Pair> found_;
    std::vector<Pair> entered_;
    std::vector<Pair> exited_;
    std::vector<Handle<Component>> receivers_;
};

}  // namespace Veltra
