#pragma once
// The engine log: every line the game writes goes through here, from any thread.
//
// A line has a type, a message and an optional stack trace. Handlers subscribed
// to the hook see every line, whole and one at a time, whichever thread wrote it.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Veltra {

enum class LogType { Log, Warning, Error, Assert, Exception };

// "Log", "Warning", "Error", "Assert", "Exception".
std::string_view LogTypeName(LogType type);

struct LogMessage {
    LogType type = LogType::Log;
    std::string message;
    std::string stackTrace;
};

class Log {
public:
    using Handler = std::function<void(const LogMessage&)>;
    using SubscriptionId = std::uint64_t;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Assert(std::string_view message);
    // Writes an Exception line: the exception's what() as the message.
    static void Exception(const std::exception& exception);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Handlers may be added and removed from any thread, also from inside a handler.
    static SubscriptionId Subscribe(Handler handler);
    static void Unsubscribe(SubscriptionId id);
};

// Unsubscribes on destruction: a handler that lives exactly as long as its owner.
class LogSubscription {
public:
    LogSubscription() = default;
    explicit LogSubscription(Log::Handler handler);
    ~LogSubscription();
    LogSubscription(LogSubscription&& other) noexcept;
    LogSubscription& operator=(LogSubscription&& other) noexcept;
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;

private:
    Log::SubscriptionId id_ = 0;
};

}  // namespace Veltra
