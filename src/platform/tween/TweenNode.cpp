#include "platform/tween/TweenNode.h"

#include <algorithm>
#include <utility>

#include "platform/core/SceneObject.h"

namespace Veltra {

TweenNode::TweenNode(std::uint64_t id, std::unique_ptr<TweenTarget> target, double duration)
    : id_(id), target_(std::move(target)), duration_(duration) {}

TweenNode::TweenNode(std::uint64_t id) : id_(id) {}

TweenNode::~TweenNode() = default;

TweenNode& TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent_) node = node->parent_;
    return *node;
}

const TweenNode& TweenNode::Root() const {
    const TweenNode* node = this;
    while (node->parent_) node = node->parent_;
    return *node;
}

void TweenNode::Clear() {
    target_.reset();
    parent_ = nullptr;
    items_.clear();
    duration_ = 0.0;
    end_ = 0.0;
    lastChildStart_ = 0.0;
    delay_ = 0.0;
    position_ = 0.0;
    loops_ = 1;
    loopIndex_ = 0;
    ease_ = DefaultEase;
    link_ = {};
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    unscaled_ = false;
    alive_ = false;
    frozen_ = false;
    played_ = false;
    captured_ = false;
    finished_ = false;
    advancing_ = false;
    completeRequested_ = false;
    completing_ = false;
}

void TweenNode::Reuse(std::uint64_t id, std::unique_ptr<TweenTarget> target, double duration) {
    id_ = id;
    target_ = std::move(target);
    duration_ = duration;
    alive_ = true;
}

void TweenNode::SetLink(SceneObject& object) { link_ = Handle<SceneObject>(object); }

// ---- Content

double TweenNode::Duration() const { return target_ || frozen_ ? duration_ : ComputeDuration(); }

double TweenNode::Span() const { return delay_ + Duration() * std::max(loops_, 1); }

double TweenNode::ComputeDuration() const {
    double duration = end_;
    for (const Item& item : items_) duration = std::max(duration, item.at + (item.child ? item.child->Span() : 0.0));
    return duration;
}

void TweenNode::AddChild(double at, TweenNode& child) {
    child.parent_ = this;
    lastChildStart_ = at;
    Item item;
    item.at = at;
    item.child = &child;
    // After everything at the same time: equal times play in the order they were added.
    const auto place = std::upper_bound(items_.begin(), items_.end(), at,
                                        [](double time, const Item& existing) { return time < existing.at; });
    items_.insert(place, std::move(item));
}

void TweenNode::AddCallback(double at, std::function<void()> callback) {
    Item item;
    item.at = at;
    item.callback = std::move(callback);
    const auto place = std::upper_bound(items_.begin(), items_.end(), at,
                                        [](double time, const Item& existing) { return time < existing.at; });
    items_.insert(place, std::move(item));
    ExtendTo(at);
}

void TweenNode::ExtendTo(double end) { end_ = std::max(end_, end); }

void TweenNode::Freeze() {
    if (frozen_) return;
    for (Item& item : items_)
        if (item.child) item.child->Freeze();
    if (!target_) duration_ = ComputeDuration();
    frozen_ = true;
}

// ---- Life

bool TweenNode::TargetsAlive() const {
    if (!link_.Id().IsNull() && !link_.IsAlive()) return false;
    if (target_) return target_->IsAlive();
    for (const Item& item : items_)
        if (item.child && !item.child->TargetsAlive()) return false;
    return true;
}

void TweenNode::MarkDead() {
    alive_ = false;
    for (Item& item : items_)
        if (item.child) item.child->MarkDead();
}

bool TweenNode::Halted() const {
    const TweenNode& root = Root();
    return !root.alive_ || root.completeRequested_;
}

// ---- Playback

void TweenNode::Step(double seconds) {
    if (!alive_) return;
    if (!TargetsAlive()) {
        MarkDead();
        return;
    }
    Freeze();
    advancing_ = true;
    AdvanceTo(position_ + seconds);
    advancing_ = false;
    // Asked for by a callback while it played; finished now that nothing is on the stack.
    if (completeRequested_) {
        completeRequested_ = false;
        Complete();
    }
}

void TweenNode::Complete() {
    if (!alive_ || completing_) return;
    if (advancing_) {
        completeRequested_ = true;
        return;
    }
    // Its objects are gone: nothing to bring to the end, and its callbacks would
    // reach for them. It ends as if killed.
    if (!TargetsAlive()) {
        MarkDead();
        return;
    }
    Freeze();
    completing_ = true;
    // An endless node finishes the loop it is in.
    if (loops_ == InfiniteLoops) loops_ = loopIndex_ + 1;
    advancing_ = true;
    AdvanceTo(std::max(position_, Span()));
    advancing_ = false;
    MarkDead();
}

void TweenNode::AdvanceTo(double position) {
    if (finished_ || Halted()) return;
    position_ = position;
    const double local = position - delay_;
    if (local < 0.0) return;
    played_ = true;
    const bool ended = PlayLoops(local);
    if (Halted()) return;
    Invoke(onUpdate_);
    if (ended && !Halted()) Finish();
}

bool TweenNode::PlayLoops(double local) {
    while (true) {
        const double inLoop = local - static_cast<double>(loopIndex_) * duration_;
        if (inLoop + EndTolerance < duration_) {
            PlayLoopTo(inLoop);
            return false;
        }
        PlayLoopTo(duration_);
        if (Halted()) return false;
        ++loopIndex_;
        if (loops_ != InfiniteLoops && loopIndex_ >= loops_) return true;
        RestartLoop();
        // An endless loop of no length would spin here for ever: one lap per frame.
        if (Halted() || (duration_ <= 0.0 && loops_ == InfiniteLoops)) return false;
    }
}

void TweenNode::PlayLoopTo(double time) {
    if (target_) {
        PlayTargetTo(time);
        return;
    }
    // Content is fixed once frozen, so the items stay put while callbacks run.
    for (Item& item : items_) {
        if (item.at > time + EndTolerance) break;
        if (item.child) {
            item.child->AdvanceTo(std::max(0.0, time - item.at));
        } else if (!item.fired) {
            item.fired = true;
            item.callback();
        }
        if (Halted()) return;
    }
}

void TweenNode::PlayTargetTo(double time) {
    // A callback earlier in the frame may have destroyed the object outright.
    if (!target_->IsAlive()) {
        Kill();
        return;
    }
    if (!captured_) {
        target_->CaptureStart();
        captured_ = true;
        if (Halted()) return;
    }
    if (time + EndTolerance >= duration_) {
        target_->ApplyEnd();
    } else {
        target_->Apply(EaseProgress(ease_, static_cast<float>(time / duration_)));
    }
}

void TweenNode::Finish() {
    finished_ = true;
    Invoke(onComplete_);
    if (!parent_) MarkDead();
}

void TweenNode::RestartLoop() {
    // Last first, so that where several steps moved one value, the earliest
    // step's start is what remains.
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->child) {
            item->child->Rewind();
        } else {
            item->fired = false;
        }
        if (Halted()) return;
    }
}

void TweenNode::Rewind() {
    if (!played_) return;
    if (target_ && captured_ && target_->IsAlive()) target_->ApplyStart();
    RestartLoop();
    position_ = 0.0;
    loopIndex_ = 0;
    finished_ = false;
    played_ = false;
}

void TweenNode::Invoke(std::function<void()>& callback) {
    if (!callback) return;
    // Moved out while it runs, so a callback that replaces itself does not destroy
    // the code it is running. Moving a std::function does not allocate.
    std::function<void()> running = std::move(callback);
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

}  // namespace Veltra
