/*
 * Makes tweens and sequences, advances the outermost ones each frame, and recycles the ended ones.
 * A maker checks its arguments, takes a node from a free list or the heap, appends it to nodes_
 * under a fresh id and returns a handle holding only that id. Update steps the nodes, which run
 * user callbacks that may call back into the manager, so busy_ holds off sweeping until that code
 * has left the stack. Sweep then clears the ended nodes and puts them on the free list of their
 * kind, where Take finds them.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Transform.h"
#include "platform/system/Log.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenTarget.h"

namespace Veltra {

namespace {

// Shared by every manager, so that a handle from an engine that has gone can
// never name a tween of the next one.
std::uint64_t nextId = 1;

// A local static is built on first use, so the list is ready even for a manager constructed during
// static initialisation, and it outlives such a manager.
std::vector<const TweenManager*>& LiveManagers() {
    static std::vector<const TweenManager*> managers;
    return managers;
}

float CheckedDuration(float duration) {
    // NaN fails the comparison and infinity fails isfinite, so both become 0, as -1 does.
    if (duration >= 0.0f && std::isfinite(duration)) return duration;
    Log::Warning(fmt::format("Tween: a duration of {} seconds is not one a tween can have; it takes 0.", duration));
    return 0.0f;
}

int CheckedJumps(int jumps) {
    if (jumps >= 1) return jumps;
    Log::Warning(fmt::format("Tween: {} jumps is not a count a jump can make; it makes 1.", jumps));
    return 1;
}

}  // namespace

TweenManager::TweenManager() { LiveManagers().push_back(this); }

TweenManager::~TweenManager() { std::erase(LiveManagers(), this); }

// Compares addresses and never dereferences the pointer, which may dangle. A new manager at an old
// address would pass, but ids are shared by all managers, so Find then returns nullptr for the old
// handle.
bool TweenManager::IsLive(const TweenManager* manager) {
    const auto& managers = LiveManagers();
    return std::find(managers.begin(), managers.end(), manager) != managers.end();
}

// ---- Makers

TweenHandle TweenManager::Add(std::unique_ptr<TweenTarget> target, float duration) {
    const std::uint64_t id = nextId++;
    nodes_.push_back(Take(freeTweens_, id, std::move(target), CheckedDuration(duration)));
    return TweenHandle(this, id);
}

std::unique_ptr<TweenNode> TweenManager::Take(FreeNodes& free, std::uint64_t id, std::unique_ptr<TweenTarget> target,
                                              double duration) {
    if (free.nodes.empty()) {
        ++free.made;
        // Keeps capacity at or above made, so Sweep's push_back never reallocates: the first node
        // reserves 2, the third reserves 6.
        if (free.nodes.capacity() < free.made) free.nodes.reserve(2 * free.made);
        if (!target) return std::make_unique<TweenNode>(id);
        return std::make_unique<TweenNode>(id, std::move(target), duration);
    }
    std::unique_ptr<TweenNode> node = std::move(free.nodes.back());
    free.nodes.pop_back();
    node->Reuse(id, std::move(target), duration);
    return node;
}

TweenHandle TweenManager::Float(std::function<float()> getter, std::function<void(float)> setter, float end,
                                float duration) {
    if (!getter || !setter) {
        Log::Warning("Tween: Float needs both a getter and a setter; no tween is made.");
        return {};
    }
    return Add(TweenTarget::Float(std::move(getter), std::move(setter), end), duration);
}

TweenHandle TweenManager::Alpha(std::function<Color()> getColor, std::function<void(Color)> setColor, float endAlpha,
                                float duration) {
    if (!getColor || !setColor) {
        Log::Warning("Tween: Alpha needs both a colour getter and a colour setter; no tween is made.");
        return {};
    }
    return Add(TweenTarget::Alpha(std::move(getColor), std::move(setColor), endAlpha), duration);
}

TweenHandle TweenManager::Scale(Transform& transform, Vector3 end, float duration) {
    return Add(TweenTarget::Scale(transform, end), duration);
}

TweenHandle TweenManager::Scale(Transform& transform, float uniformEnd, float duration) {
    return Scale(transform, Vector3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

TweenHandle TweenManager::Move(Transform& transform, Vector3 end, float duration) {
    return Add(TweenTarget::Move(transform, end, TweenSpace::World), duration);
}

TweenHandle TweenManager::LocalMove(Transform& transform, Vector3 end, float duration) {
    return Add(TweenTarget::Move(transform, end, TweenSpace::Local), duration);
}

TweenHandle TweenManager::Rotate(Transform& transform, Vector3 eulerEnd, float duration) {
    return Add(TweenTarget::Rotate(transform, eulerEnd, TweenSpace::World), duration);
}

TweenHandle TweenManager::LocalRotate(Transform& transform, Vector3 eulerEnd, float duration) {
    return Add(TweenTarget::Rotate(transform, eulerEnd, TweenSpace::Local), duration);
}

TweenHandle TweenManager::Jump(Transform& transform, Vector3 end, float height, int jumps, float duration) {
    return Add(TweenTarget::Jump(transform, end, height, CheckedJumps(jumps), TweenSpace::World), duration);
}

TweenHandle TweenManager::LocalJump(Transform& transform, Vector3 end, float height, int jumps, float duration) {
    return Add(TweenTarget::Jump(transform, end, height, CheckedJumps(jumps), TweenSpace::Local), duration);
}

Sequence TweenManager::NewSequence() {
    const std::uint64_t id = nextId++;
    // The null target is what makes the node a sequence.
    nodes_.push_back(Take(freeSequences_, id, nullptr, 0.0));
    return Sequence(this, id);
}

// ---- Running

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (busy_ > 0) {
        Log::Warning("Tween: Update called from inside a tween callback; ignored.");
        return;
    }
    ++busy_;
    // Tweens made during this update are past count and first move in the next.
    const std::size_t count = nodes_.size();
    // By index, because a callback that makes a tween may reallocate nodes_ and invalidate
    // iterators. The node reference survives that, since nodes are boxed.
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode& node = *nodes_[i];
        // A nested node is advanced by its sequence; stepping it here too would play it twice.
        if (!node.IsAlive() || node.Parent()) continue;
        node.Step(std::max(0.0f, node.Unscaled() ? unscaledDeltaTime : deltaTime));
    }
    --busy_;
    Sweep();
}

// Does not sweep: the ended node stays in nodes_, marked dead, until a later Update or KillAll.
// Raising busy_ keeps a KillAll in one of its callbacks from recycling the node while it still
// runs.
void TweenManager::Complete(TweenNode& node) {
    ++busy_;
    node.Complete();
    --busy_;
}

void TweenManager::KillAll() {
    for (const auto& node : nodes_) node->Kill();
    // Inside a callback the nodes are only marked dead; a later sweep collects them.
    if (busy_ == 0) Sweep();
}

std::size_t TweenManager::Count() const {
    return static_cast<std::size_t>(std::count_if(nodes_.begin(), nodes_.end(),
                                                  [](const auto& node) { return node->IsAlive() && !node->Parent(); }));
}

void TweenManager::Reserve(std::size_t tweens, std::size_t sequences) {
    MakeAhead(freeTweens_, tweens, false);
    MakeAhead(freeSequences_, sequences, true);
    // made counts running and free nodes alike, so the two totals bound what nodes_ can hold until
    // more are made.
    nodes_.reserve(freeTweens_.made + freeSequences_.made);
    TweenTarget::Reserve(tweens);
}

void TweenManager::MakeAhead(FreeNodes& free, std::size_t count, bool sequences) {
    // The count includes nodes in use: with 3 made and 10 asked for, 7 are added.
    if (free.made >= count) return;
    free.nodes.reserve(count);
    while (free.made < count) {
        ++free.made;
        // Ids are given when a node is taken; 0 names none.
        auto node = std::make_unique<TweenNode>(0);
        if (sequences) node->ReserveItems(SequenceItemsReserved);
        free.nodes.push_back(std::move(node));
    }
}

TweenNode* TweenManager::Find(std::uint64_t id) const {
    // The binary search relies on nodes_ being sorted by id. The node found may already have ended
    // if no sweep has run since, so IsAlive still has to be checked.
    const auto found = std::lower_bound(nodes_.begin(), nodes_.end(), id,
                                        [](const auto& node, std::uint64_t wanted) { return node->Id() < wanted; });
    return found != nodes_.end() && (*found)->Id() == id ? found->get() : nullptr;
}

void TweenManager::Sweep() {
    auto kept = nodes_.begin();
    for (auto& node : nodes_) {
        if (node->IsAlive()) {
            // Closes gaps in order: with A and C alive and B ended, C moves into B's slot and the
            // emptied last slot is erased.
            if (&*kept != &node) *kept = std::move(node);
            ++kept;
            continue;
        }
        // Chosen before Clear, which drops the target and would make every node look like a
        // sequence.
        auto& free = node->IsSequence() ? freeSequences_ : freeTweens_;
        node->Clear();
        free.nodes.push_back(std::move(node));
    }
    nodes_.erase(kept, nodes_.end());
}

}  // namespace Veltra
