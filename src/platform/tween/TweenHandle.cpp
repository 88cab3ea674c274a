/*
 * Looks up the live tween behind a handle on each call and applies the setting or command to its
 * node. Resolve is the common gate, so calls on a tween that has ended do nothing and log nothing.
 * Kill and Complete go through ResolveWhole, which also turns away tweens inside a sequence, while
 * the setters differ in what they still accept once playing has begun.
 */
#include "platform/tween/TweenHandle.h"

#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/system/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenNode.h"

namespace Veltra {

namespace {

// False for a tween on its own, which may therefore change its loops while playing; inside a
// sequence the layout is fixed by then.
bool FrozenInside(const TweenNode& node) { return node.Parent() && node.Root().IsFrozen(); }

}  // namespace

TweenNode* TweenHandle::Resolve() const {
    // A handle can outlive its manager, so IsLive gets the pointer before anything is called
    // through it.
    if (!manager_ || !TweenManager::IsLive(manager_)) return nullptr;
    TweenNode* node = manager_->Find(id_);
    // A node that is found but no longer alive counts as gone.
    return node && node->IsAlive() ? node : nullptr;
}

// Gives nullptr silently when the tween has ended, and with a warning when it has a parent.
TweenNode* TweenHandle::ResolveWhole(const char* call) const {
    TweenNode* node = Resolve();
    if (node && node->Parent()) {
        Log::Warning(std::string("Tween: ") + call +
                     " on a tween inside a sequence is ignored; call it on the sequence instead.");
        return nullptr;
    }
    return node;
}

bool TweenHandle::IsActive() const { return Resolve() != nullptr; }

void TweenHandle::Kill() const {
    if (TweenNode* node = ResolveWhole("Kill")) node->Kill();
}

void TweenHandle::Complete() const {
    if (TweenNode* node = ResolveWhole("Complete")) manager_->Complete(*node);
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    TweenNode* node = Resolve();
    if (!node) return *this;
    if (node->IsSequence()) {
        Log::Warning(
            "Tween: SetEase on a sequence is ignored; a sequence plays its time evenly, so ease the "
            "tweens inside it.");
        return *this;
    }
    node->SetEase(ease);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops) const {
    TweenNode* node = Resolve();
    if (!node) return *this;
    if (FrozenInside(*node)) {
        Log::Warning("Tween: SetLoops on a tween inside a sequence that is already playing is ignored.");
        return *this;
    }
    // Zero and negative counts become 1, apart from the InfiniteLoops value, which goes on to the
    // next test.
    if (loops < 1 && loops != InfiniteLoops) {
        Log::Warning(fmt::format("Tween: {} loops is not a count a tween can play; it plays once.", loops));
        loops = 1;
    }
    // Sequence::Place applies the same rule when a tween is added; this covers a call made
    // afterwards.
    if (loops == InfiniteLoops && node->Parent()) {
        Log::Warning(
            "Tween: a tween inside a sequence cannot loop for ever (the sequence would never end); it "
            "plays once.");
        loops = 1;
    }
    node->SetLoops(loops);
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    TweenNode* node = Resolve();
    if (!node) return *this;
    // Stricter than SetLoops: a tween playing on its own is refused too.
    if (node->Root().IsFrozen()) {
        Log::Warning(
            "Tween: SetDelay on a tween that is already playing is ignored; set the delay in the frame "
            "the tween is made.");
        return *this;
    }
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) {
        Log::Warning(
            fmt::format("Tween: a delay of {} seconds is not one a tween can wait; it starts without one.", seconds));
        // A bad delay replaces an earlier one: SetDelay(1) followed by SetDelay(-1) leaves 0.
        seconds = 0.0f;
    }
    node->SetDelay(seconds);
    return *this;
}

TweenHandle TweenHandle::SetLink(SceneObject& object) const {
    // Neither this nor the setters below test for a frozen node, so they reach it even while it
    // plays.
    if (TweenNode* node = Resolve()) node->SetLink(object);
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const {
    if (TweenNode* node = Resolve()) node->SetUnscaled(unscaledTime);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (TweenNode* node = Resolve()) node->SetOnUpdate(std::move(callback));
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (TweenNode* node = Resolve()) node->SetOnComplete(std::move(callback));
    return *this;
}

}  // namespace Veltra
