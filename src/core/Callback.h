#pragma once
// The callback list behind every event of the game.
//
// Raising calls the handlers that were subscribed when the raise began, in subscription order,
// on the calling thread. Handlers may subscribe and unsubscribe (themselves or others) while a
// raise runs: that changes later raises only, and the handler being run stays alive.
//
// Handler identity is explicit, because lambdas cannot be compared:
//   - a member handler is identified by (object, method),
//   - a free function by its address,
//   - any other callable by the token that Subscribe returns.
// Subscribing the same handler twice runs it twice; unsubscribing removes its most recent
// subscription; unsubscribing an unknown handler does nothing.
//
// A raise does not allocate: the handlers are kept in an immutable list that subscribe and
// unsubscribe replace, and a raise only takes a counted reference to the current one. Payloads
// of class type reach Raise by const reference; a handler that takes them by value still gets
// its own copy, so declare heavy payloads as `const T&` (`Callback<const std::string&>`) to keep
// a raise free of copies.
//
// Copying and moving: a subscription belongs to the list it was made on. A copy starts with no
// handlers and copy-assignment keeps the target's own handlers, so no handler is ever reached
// through a list its subscriber does not know about (and a ScopedSubscription always
// disconnects everything it connected). Moving carries the handlers, and the scoped
// subscriptions made on them, to the new list; the moved-from list is empty.
//
// Main thread only, like every event of the game.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CallbackToken.h"
#include "core/ScopedSubscription.h"
#include "platform/system/Log.h"

namespace General {

namespace CallbackDetail {

// Scalars go to Raise by value, references as declared, everything else by const reference.
template <typename Arg>
using Param = std::conditional_t<std::is_reference_v<Arg> || std::is_scalar_v<Arg>, Arg, const std::remove_cv_t<Arg>&>;

// Stored inside the handler so that Unsubscribe can find it again by (object, method).
template <typename Object, typename Method, typename... Args>
struct MemberHandler {
    Object* object;
    Method method;
    void operator()(Args... args) const { (object->*method)(std::forward<Args>(args)...); }
};

// Wrapped so that a callable subscribed by token never matches an unsubscribe by function.
template <typename... Args>
struct FunctionHandler {
    void (*function)(Args...);
    void operator()(Args... args) const { function(std::forward<Args>(args)...); }
};

// A plain function, or a reference to one: it has the function overloads, identity its address.
// A capture-less lambda converts to a function pointer, but it is still a callable object.
template <typename F, typename... Args>
concept PlainFunction = !std::is_class_v<std::remove_cvref_t<F>> && std::is_convertible_v<F, void (*)(Args...)>;

// Any other callable handler: identity the token that subscribing it returns.
template <typename F, typename... Args>
concept CallableHandler =
    std::invocable<std::add_lvalue_reference_t<std::decay_t<F>>, Args...> && !PlainFunction<F, Args...>;

}  // namespace CallbackDetail

template <typename... Args>
class Callback {
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "every handler receives the same payload, so it cannot be passed as an rvalue");

public:
    using Handler = std::function<void(Args...)>;
    using FunctionPointer = void (*)(Args...);

    Callback() = default;
    ~Callback() = default;
    Callback(const Callback&) {}
    Callback& operator=(const Callback&) { return *this; }
    Callback(Callback&&) noexcept = default;
    Callback& operator=(Callback&&) noexcept = default;

    // --- member handlers: identity (object, method) ---
    template <typename T>
    void Subscribe(std::type_identity_t<T>* object, void (T::*method)(Args...)) {
        SubscribeMember(object, method);
    }
    template <typename T>
    void Subscribe(const std::type_identity_t<T>* object, void (T::*method)(Args...) const) {
        SubscribeMember(object, method);
    }
    template <typename T>
    void Unsubscribe(std::type_identity_t<T>* object, void (T::*method)(Args...)) {
        UnsubscribeMember(object, method);
    }
    template <typename T>
    void Unsubscribe(const std::type_identity_t<T>* object, void (T::*method)(Args...) const) {
        UnsubscribeMember(object, method);
    }
    template <typename T>
    [[nodiscard]] ScopedSubscription SubscribeScoped(std::type_identity_t<T>* object, void (T::*method)(Args...)) {
        return Scoped(SubscribeMember(object, method));
    }
    template <typename T>
    [[nodiscard]] ScopedSubscription SubscribeScoped(const std::type_identity_t<T>* object,
                                                     void (T::*method)(Args...) const) {
        return Scoped(SubscribeMember(object, method));
    }

    // --- free functions: identity the function ---
    void Subscribe(FunctionPointer function) { SubscribeFunction(function); }
    void Unsubscribe(FunctionPointer function) {
        RemoveLast([function](const Entry& entry) {
            const auto* target = entry.handler.template target<FunctionHandler>();
            return target != nullptr && target->function == function;
        });
    }
    [[nodiscard]] ScopedSubscription SubscribeScoped(FunctionPointer function) {
        return Scoped(SubscribeFunction(function));
    }

    // --- any other callable (lambdas, std::function): identity the returned token ---
    template <CallbackDetail::CallableHandler<Args...> F>
    CallbackToken Subscribe(F&& handler) {
        return CallbackToken(Add(Handler(std::forward<F>(handler))));
    }
    void Unsubscribe(CallbackToken token) {
        if (token.Valid()) {
            RemoveById(core_.get(), token.Id());
        }
    }
    template <CallbackDetail::CallableHandler<Args...> F>
    [[nodiscard]] ScopedSubscription SubscribeScoped(F&& handler) {
        return Scoped(Add(Handler(std::forward<F>(handler))));
    }

    // Calls every handler subscribed at this moment, in subscription order.
    void Raise(CallbackDetail::Param<Args>... args) const {
        if (!core_) {
            return;
        }
        // The local reference keeps this raise's handlers alive whatever they do to the list
        // or to its owner.
        const std::shared_ptr<const List> snapshot = core_->entries;
        if (!snapshot) {
            return;
        }
        for (const Entry& entry : *snapshot) {
            entry.handler(args...);
        }
    }

    std::size_t Count() const { return core_ && core_->entries ? core_->entries->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        if (core_) {
            core_->entries.reset();
        }
    }

private:
    using FunctionHandler = CallbackDetail::FunctionHandler<Args...>;

    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // Shared with the disconnects of scoped subscriptions, which hold it weakly.
    struct Core {
        std::shared_ptr<const List> entries;
    };

    static constexpr std::uint64_t kNotSubscribed = 0;

    template <typename Object, typename Method>
    std::uint64_t SubscribeMember(Object* object, Method method) {
        if (object == nullptr || method == nullptr) {
            Veltra::Log::Warning("Callback: a member handler without an object or a method was not subscribed.");
            return kNotSubscribed;
        }
        return Add(Handler(CallbackDetail::MemberHandler<Object, Method, Args...>{object, method}));
    }

    template <typename Object, typename Method>
    void UnsubscribeMember(Object* object, Method method) {
        using Stored = CallbackDetail::MemberHandler<Object, Method, Args...>;
        RemoveLast([object, method](const Entry& entry) {
            const auto* target = entry.handler.template target<Stored>();
            return target != nullptr && target->object == object && target->method == method;
        });
    }

    std::uint64_t SubscribeFunction(FunctionPointer function) {
        if (function == nullptr) {
            Veltra::Log::Warning("Callback: an empty function was not subscribed.");
            return kNotSubscribed;
        }
        return Add(Handler(FunctionHandler{function}));
    }

    std::uint64_t Add(Handler handler) {
        if (!handler) {
            Veltra::Log::Warning("Callback: an empty handler was not subscribed.");
            return kNotSubscribed;
        }
        if (!core_) {
            core_ = std::make_shared<Core>();
        }
        auto next = std::make_shared<List>();
        const List* current = core_->entries.get();
        next->reserve((current != nullptr ? current->size() : 0) + 1);
        if (current != nullptr) {
            *next = *current;
        }
        const std::uint64_t id = CallbackToken::Issue().Id();
        next->push_back(Entry{id, std::move(handler)});
        core_->entries = std::move(next);
        return id;
    }

    template <typename Match>
    void RemoveLast(Match match) {
        if (!core_ || !core_->entries) {
            return;
        }
        const List& current = *core_->entries;
        for (std::size_t i = current.size(); i-- > 0;) {
            if (match(current[i])) {
                RemoveAt(*core_, i);
                return;
            }
        }
    }

    static void RemoveById(Core* core, std::uint64_t id) {
        if (core == nullptr || !core->entries) {
            return;
        }
        const List& current = *core->entries;
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (current[i].id == id) {
                RemoveAt(*core, i);
                return;
            }
        }
    }

    static void RemoveAt(Core& core, std::size_t index) {
        const List& current = *core.entries;
        if (current.size() == 1) {
            core.entries.reset();
            return;
        }
        auto next = std::make_shared<List>();
        next->reserve(current.size() - 1);
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (i != index) {
                next->push_back(current[i]);
            }
        }
        core.entries = std::move(next);
    }

    ScopedSubscription Scoped(std::uint64_t id) {
        if (id == kNotSubscribed) {
            return ScopedSubscription();
        }
        return ScopedSubscription([weak = std::weak_ptr<Core>(core_), id] {
            if (const auto core = weak.lock()) {
                RemoveById(core.get(), id);
            }
        });
    }

    std::shared_ptr<Core> core_;
};

}  // namespace General
