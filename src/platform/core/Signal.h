#pragma once
// A small notification list for the engine's own events (scene changes and the like).
//
// Handlers are identified by the id that Subscribe returns. A notification runs
// the handlers that were subscribed when it began, in subscription order; adding
// or removing handlers meanwhile changes only later notifications.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Veltra {

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using SubscriptionId = std::uint64_t;

    SubscriptionId Subscribe(Handler handler) {
        auto next = std::make_shared<Entries>(*entries_);
        next->push_back({++lastId_, std::move(handler)});
        entries_ = std::move(next);
        return lastId_;
    }

    void Unsubscribe(SubscriptionId id) {
        auto next = std::make_shared<Entries>(*entries_);
        std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
        entries_ = std::move(next);
    }

    void Notify(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = entries_;
        for (const Entry& entry : *snapshot) entry.handler(args...);
    }

    std::size_t Count() const { return entries_->size(); }

private:
    struct Entry {
        SubscriptionId id;
        Handler handler;
    };
    using Entries = std::vector<Entry>;

    std::shared_ptr<const Entries> entries_ = std::make_shared<const Entries>();
    SubscriptionId lastId_ = 0;
};

}  // namespace Veltra
