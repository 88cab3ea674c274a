#pragma once
// A callback list as its subscribers see it: they may subscribe and unsubscribe, in any
// of the list's handler forms, but only the list's owner raises it.
//
// A component listens through a scoped subscription kept as a member, so that it cannot
// outlive the component however the component goes:
//
//     levelStarts_ = bus.LevelStartCallback().SubscribeScoped(this, &Analytics::OnLevelStart);
//
// A view is a cheap reference to the list; it must not outlive the list's owner.

#include <cstddef>
#include <utility>

#include "core/Callback.h"
#include "core/ScopedSubscription.h"

namespace Ferrox {

template <typename... Args>
class CallbackView {
public:
    explicit CallbackView(General::Callback<Args...>& callback) : callback_(&callback) {}

    // Member handlers (object, method), free functions, or any callable (gives a token).
    template <typename... Handler>
    decltype(auto) Subscribe(Handler&&... handler) const {
        return callback_->Subscribe(std::forward<Handler>(handler)...);
    }
    // The same identity as the subscription: (object, method), the function, or the token.
    template <typename... Handler>
    void Unsubscribe(Handler&&... handler) const {
        callback_->Unsubscribe(std::forward<Handler>(handler)...);
    }
    // A subscription that ends when the returned object goes.
    template <typename... Handler>
    [[nodiscard]] General::ScopedSubscription SubscribeScoped(Handler&&... handler) const {
        return callback_->SubscribeScoped(std::forward<Handler>(handler)...);
    }

    std::size_t Count() const { return callback_->Count(); }

private:
    General::Callback<Args...>* callback_;
};

}  // namespace Ferrox
