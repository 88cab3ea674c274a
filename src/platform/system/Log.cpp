#include "platform/system/Log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// How lines reach handlers
//
// One line is delivered at a time, process-wide: a writer takes the delivery lock and
// calls every handler with its line before the next writer gets a turn. So a handler
// never runs twice at once and never sees two lines mixed, whichever threads write.
//
// The handler list has its own lock, held only to copy or change the list, never while
// a handler runs; that is what lets a handler subscribe or unsubscribe (itself or
// another) from inside a call. A handler removed during a delivery is not called again,
// not even for the rest of the line being delivered.
//
// A line written from inside a handler (on the delivering thread) is queued and
// delivered after the current line, to every handler, by the same thread, before its
// Write returns. A line written while delivering such a queued line would be the start of
// an endless chain (a handler that logs every line it sees), so it goes to stderr instead.
//
// Unsubscribing from a thread that is not delivering waits for the line being delivered,
// so the caller may free whatever the handler uses as soon as Unsubscribe returns. The
// price: a handler must not wait for a thread that is unsubscribing (or writing) itself.

namespace Veltra {

namespace {

struct Subscriber {
    Log::SubscriptionId id = 0;
    Log::Handler handler;
    std::atomic<bool> active{true};
};

// What the delivering thread is doing; each thread has its own.
enum class Delivery { None, Line, QueuedLine };

thread_local Delivery currentDelivery = Delivery::None;

void WriteToStderr(std::string_view prefix, const LogMessage& line) {
    std::string text(prefix);
    text.append(LogTypeName(line.type)).append(": ").append(line.message).append("\n");
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

class LogHub {
public:
    static LogHub& Instance() {
        // Never destroyed: lines written by other objects' static destructors still arrive.
        static LogHub* hub = new LogHub();
        return *hub;
    }

    Log::SubscriptionId Subscribe(Log::Handler handler) {
        auto subscriber = std::make_shared<Subscriber>();
        subscriber->id = nextId_.fetch_add(1);
        subscriber->handler = std::move(handler);
        std::lock_guard lock(listMutex_);
        subscribers_.push_back(subscriber);
        return subscriber->id;
    }

    void Unsubscribe(Log::SubscriptionId id) {
        if (!Remove(id)) {
            return;
        }
        if (currentDelivery == Delivery::None) {
            // Another thread may be inside this handler right now. Waiting for its
            // delivery to end lets the caller free what the handler uses once we return.
            std::lock_guard wait(deliveryMutex_);
        }
    }

    void Write(LogMessage line) {
        switch (currentDelivery) {
            case Delivery::None:
                DeliverWithQueue(std::move(line));
                break;
            case Delivery::Line:
                queued_.push_back(std::move(line));
                break;
            case Delivery::QueuedLine:
                WriteToStderr("(log line written while logging, not delivered) ", line);
                break;
        }
    }

private:
    LogHub() = default;

    bool Remove(Log::SubscriptionId id) {
        std::lock_guard lock(listMutex_);
        for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->active = false;
                subscribers_.erase(it);
                return true;
            }
        }
        return false;
    }

    void DeliverWithQueue(LogMessage line) {
        std::lock_guard lock(deliveryMutex_);
        // Reset even if a copy throws on the way out, or this thread could never deliver again.
        struct ResetDelivery {
            ~ResetDelivery() { currentDelivery = Delivery::None; }
        } reset;
        currentDelivery = Delivery::Line;
        Deliver(line);
        currentDelivery = Delivery::QueuedLine;
        // Only this thread touches the queue: it is filled and drained under the delivery lock.
        while (!queued_.empty()) {
            LogMessage next = std::move(queued_.front());
            queued_.pop_front();
            Deliver(next);
        }
    }

    void Deliver(const LogMessage& line) {
        for (const std::shared_ptr<Subscriber>& subscriber : Snapshot()) {
            if (subscriber->active) {
                CallHandler(*subscriber, line);
            }
        }
    }

    std::vector<std::shared_ptr<Subscriber>> Snapshot() {
        std::lock_guard lock(listMutex_);
        return subscribers_;
    }

    static void CallHandler(const Subscriber& subscriber, const LogMessage& line) {
        // A throwing handler must not take the other handlers' lines, or the writer, down with it.
        try {
            subscriber.handler(line);
        } catch (const std::exception& exception) {
            WriteToStderr(std::string("(log handler threw: ") + exception.what() + ") ", line);
        } catch (...) {
            WriteToStderr("(log handler threw) ", line);
        }
    }

    std::mutex listMutex_;
    std::vector<std::shared_ptr<Subscriber>> subscribers_;
    std::mutex deliveryMutex_;
    std::deque<LogMessage> queued_;
    std::atomic<Log::SubscriptionId> nextId_{1};
};

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Exception:
            return "Exception";
    }
    return "Unknown";
}

void Log::Info(std::string_view message) { Write(LogType::Log, message); }

void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }

void Log::Error(std::string_view message) { Write(LogType::Error, message); }

void Log::Assert(std::string_view message) { Write(LogType::Assert, message); }

void Log::Exception(const std::exception& exception) { Write(LogType::Exception, exception.what()); }

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogHub::Instance().Write(LogMessage{type, std::string(message), std::string(stackTrace)});
}

Log::SubscriptionId Log::Subscribe(Handler handler) {
    if (!handler) {
        Error("Log: refused to subscribe an empty handler.");
        return 0;
    }
    return LogHub::Instance().Subscribe(std::move(handler));
}

void Log::Unsubscribe(SubscriptionId id) { LogHub::Instance().Unsubscribe(id); }

LogSubscription::LogSubscription(Log::Handler handler) : id_(Log::Subscribe(std::move(handler))) {}

LogSubscription::~LogSubscription() { Log::Unsubscribe(id_); }

LogSubscription::LogSubscription(LogSubscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

LogSubscription& LogSubscription::operator=(LogSubscription&& other) noexcept {
    if (this != &other) {
        Log::Unsubscribe(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

}  // namespace Veltra
