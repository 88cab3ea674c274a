#pragma once
// Identity of a handler subscribed as a callable object. Lambdas cannot be compared, so the
// list hands out a token at subscription and the subscriber gives it back to unsubscribe.

#include <cstdint>

namespace General {

template <typename... Args>
class Callback;

class CallbackToken {
public:
    // An empty token: unsubscribing it does nothing.
    constexpr CallbackToken() = default;

    // Every issued token is different from every other one issued in this run, across all
    // callback lists, so a token given to the wrong list unsubscribes nothing there.
    static CallbackToken Issue();

    constexpr bool Valid() const { return id_ != 0; }
    constexpr std::uint64_t Id() const { return id_; }

    friend constexpr bool operator==(CallbackToken, CallbackToken) = default;

private:
    template <typename... Args>
    friend class Callback;

    constexpr explicit CallbackToken(std::uint64_t id) : id_(id) {}

    std::uint64_t id_ = 0;
};

}  // namespace General
