#pragma once
// Scoped subscriptions to the engine's own signals, so that a game component listens to a
// button's click or an animator's state the way it listens to the event bus: it keeps the
// returned ScopedSubscription as a member, and whichever way it dies it is disconnected.
//
//     clicks_ = General::SubscribeScoped(button, &Veltra::Button::Click, [this] { OnClicked(); });
//
// A signal lives inside its owner, which may go before the listener (a button destroyed on
// its own). So an owner that is an engine object is named by its handle: the subscription
// is made only while the owner is alive, and ending it after the owner has gone touches
// nothing. A signal of the engine itself (the scene manager's, a device service's) outlasts
// every scene object, so it is taken by reference.

#include <type_traits>
#include <utility>

#include "core/ScopedSubscription.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace General {

template <typename Owner, typename... Args, typename Handler>
[[nodiscard]] ScopedSubscription SubscribeScoped(const Veltra::Handle<std::type_identity_t<Owner>>& owner,
                                                 Veltra::Signal<Args...>& (Owner::*signal)(), Handler&& handler) {
    Owner* object = owner.Get();
    if (object == nullptr) return ScopedSubscription();
    const auto id = (object->*signal)().Subscribe(std::forward<Handler>(handler));
    return ScopedSubscription([owner, signal, id] {
        if (Owner* alive = owner.Get()) (alive->*signal)().Unsubscribe(id);
    });
}

template <typename... Args, typename Handler>
[[nodiscard]] ScopedSubscription SubscribeScoped(Veltra::Signal<Args...>& signal, Handler&& handler) {
    const auto id = signal.Subscribe(std::forward<Handler>(handler));
    return ScopedSubscription([&signal, id] { signal.Unsubscribe(id); });
}

}  // namespace General
