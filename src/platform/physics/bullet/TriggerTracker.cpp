/*
 * Turns Bullet's contacts into enter and exit calls in two phases. Collect builds a sorted set of
 * touching trigger pairs and compares it with the set from the time before; Deliver then makes the
 * calls through handles, since a call may destroy a collider. Each body's triggerPairs_ matches
 * its entries in overlaps_, which lets Forget return at once for a body that has none.
 */
#include "platform/physics/bullet/TriggerTracker.h"

#include <algorithm>
#include <iterator>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/PairFilter.h"
#include "platform/physics/bullet/PhysicsBody.h"

namespace Veltra {

namespace {

bool Simulated(const Handle<Collider>& collider) {
    const Collider* live = collider.Get();
    return live && live->IsSimulated();
}

}  // namespace

void TriggerTracker::Collect(btDispatcher& dispatcher) {
    found_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        // A manifold can exist for bodies that are merely near each other; without a contact point
        // they do not overlap.
        if (manifold->getNumContacts() == 0) continue;
        // Only triggers lack a contact response: the flag, which the step has
        // just read, rules out most manifolds without a visit to their bodies.
        if (manifold->getBody0()->hasContactResponse() && manifold->getBody1()->hasContactResponse()) continue;
        PhysicsBody& a = PhysicsBody::Of(*manifold->getBody0());
        PhysicsBody& b = PhysicsBody::Of(*manifold->getBody1());
        if (!a.IsTrigger() && !b.IsTrigger()) continue;
        // A pair whose layers no longer collide drops out of found_ here, so it gets its exit call
        // even while Bullet keeps the contact.
        if (!PairFilter::Accepts(a, b)) continue;
        found_.push_back(MakePair(a, b));
    }
    // set_difference needs sorted input, and several manifolds between the same two bodies must
    // count as one pair.
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

    entered_.clear();
    exited_.clear();
    // If overlaps_ holds pairs P and Q and found_ holds Q and R, then R has entered and P has
    // exited.
    std::set_difference(found_.begin(), found_.end(), overlaps_.begin(), overlaps_.end(), std::back_inserter(entered_));
    std::set_difference(overlaps_.begin(), overlaps_.end(), found_.begin(), found_.end(), std::back_inserter(exited_));
    Count(entered_, +1);
    Count(exited_, -1);
    overlaps_.swap(found_);
}

void TriggerTracker::Deliver() {
    for (const Pair& pair : entered_) {
        Notify(pair.trigger, pair.other, &Component::OnTriggerEnter);
        Notify(pair.other, pair.trigger, &Component::OnTriggerEnter);
    }
    for (const Pair& pair : exited_) {
        Notify(pair.trigger, pair.other, &Component::OnTriggerExit);
        Notify(pair.other, pair.trigger, &Component::OnTriggerExit);
    }
    // Emptied so that another Deliver without a Collect in between repeats no call.
    entered_.clear();
    exited_.clear();
}

void TriggerTracker::Forget(PhysicsBody& body) {
    if (body.triggerPairs_ == 0) return;
    const std::uint64_t serial = body.Serial();
    auto ends = [serial](const Pair& pair) { return pair.triggerSerial == serial || pair.otherSerial == serial; };
    // The partner counted the pair too, so both counts go down before the entry is erased.
    for (const Pair& pair : overlaps_) {
        if (!ends(pair)) continue;
        --pair.triggerBody->triggerPairs_;
        --pair.otherBody->triggerPairs_;
    }
    std::erase_if(overlaps_, ends);
}

void TriggerTracker::Clear() {
    Count(overlaps_, -1);
    overlaps_.clear();
    entered_.clear();
    exited_.clear();
}

// Gives a pair the same order whichever way Bullet lists its bodies, or one lasting overlap could
// look like an exit and an enter. Triggers with serials 7 and 3 are stored as 3, 7; a body that is
// not a trigger comes second whatever its serial. At least one of the two must be a trigger.
TriggerTracker::Pair TriggerTracker::MakePair(PhysicsBody& a, PhysicsBody& b) {
    const bool aFirst = a.IsTrigger() && (!b.IsTrigger() || a.Serial() < b.Serial());
    PhysicsBody& trigger = aFirst ? a : b;
    PhysicsBody& other = aFirst ? b : a;
    return {trigger.Serial(),
            other.Serial(),
            &trigger,
            &other,
            Handle<Collider>(trigger.Owner()),
            Handle<Collider>(other.Owner())};
}

void TriggerTracker::Count(const std::vector<Pair>& pairs, int delta) {
    for (const Pair& pair : pairs) {
        pair.triggerBody->triggerPairs_ += delta;
        pair.otherBody->triggerPairs_ += delta;
    }
}

void TriggerTracker::Notify(const Handle<Collider>& receiver, const Handle<Collider>& about, Call call) {
    // Any call may switch off, move or destroy either side; look again before each.
    if (!Simulated(receiver) || !Simulated(about)) return;
    const SceneObject& object = receiver->GetSceneObject();
    receivers_.clear();
    // The list is copied to handles before the first call, because a call may add or remove
    // components and shift the indexes.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) receivers_.emplace_back(object.GetComponentAt(i));
    for (const Handle<Component>& handle : receivers_) {
        if (!Simulated(receiver) || !Simulated(about)) return;
        Component* component = handle.Get();
        if (component && component->IsActiveAndEnabled()) (component->*call)(*about.Get());
    }
}

}  // namespace Veltra
