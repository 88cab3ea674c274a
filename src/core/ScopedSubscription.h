#pragma once
// A subscription that ends with its owner: a listener keeps one as a member and is
// disconnected from the callback list when it is destroyed, whichever way it dies.
//
// It is safe in any order of destruction: when the callback list has already gone, ending the
// subscription does nothing (the list hands out a disconnect that only holds a weak reference).

#include <functional>

namespace General {

class ScopedSubscription {
public:
    ScopedSubscription() = default;
    // `disconnect` is called once, when the subscription ends. Callback lists make these;
    // game code takes them from `Callback::SubscribeScoped`.
    explicit ScopedSubscription(std::function<void()> disconnect);
    ~ScopedSubscription();

    ScopedSubscription(ScopedSubscription&& other) noexcept;
    // Ends the subscription held so far, then takes over `other`'s.
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;

    // True until the subscription was ended or released.
    bool Active() const;
    // Unsubscribes now instead of at destruction.
    void Reset();
    // Keeps the handler subscribed for good; this object no longer ends it.
    void Release();

private:
    std::function<void()> disconnect_;
};

}  // namespace General
