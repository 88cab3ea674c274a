#include "core/ScopedSubscription.h"

#include <utility>

namespace General {

ScopedSubscription::ScopedSubscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}

ScopedSubscription::~ScopedSubscription() { Reset(); }

ScopedSubscription::ScopedSubscription(ScopedSubscription&& other) noexcept
    : disconnect_(std::exchange(other.disconnect_, nullptr)) {}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        disconnect_ = std::exchange(other.disconnect_, nullptr);
    }
    return *this;
}

bool ScopedSubscription::Active() const { return static_cast<bool>(disconnect_); }

void ScopedSubscription::Reset() {
    // Cleared before the call so that a disconnect which destroys this object's owner
    // cannot run it a second time.
    auto disconnect = std::exchange(disconnect_, nullptr);
    if (disconnect) {
        disconnect();
    }
}

void ScopedSubscription::Release() { disconnect_ = nullptr; }

}  // namespace General
