/*
 * Keeps its own copy of the log lines handed to the subscription callback and answers questions
 * about them under one mutex. Lines enter through Record, which runs on whichever thread logs; the
 * readers take the same mutex and return copies or counts, so nothing they hand out refers to the
 * live list. Contains goes through Count, and Dump through Lines, without locking first: the mutex
 * is not recursive, so a method that holds it must not call another that locks.
 */
#include "support/LogCapture.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace Veltra {

void PrintTo(LogType type, std::ostream* out) { *out << LogTypeName(type); }

void PrintTo(const LogMessage& line, std::ostream* out) {
    *out << LogTypeName(line.type) << ": \"" << line.message << '"';
    if (!line.stackTrace.empty()) {
        *out << " (with stack trace)";
    }
}

}  // namespace Veltra

namespace Veltra::Testing {

// The callback holds this, so the object must stay where it was built. The mutex and the list are
// declared before the subscription and so already exist when the first line arrives.
LogCapture::LogCapture() : subscription_([this](const LogMessage& line) { Record(line); }) {}

void LogCapture::Record(const LogMessage& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
}

std::vector<LogMessage> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(LogType type, std::string_view exactText) const { return Count(type, exactText) > 0; }

std::size_t LogCapture::Count(LogType type, std::string_view exactText) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogMessage& line) {
        return line.type == type && line.message == exactText;
    }));
}

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const LogMessage& line : lines_) {
        if (line.type == type) {
            messages.push_back(line.message);
        }
    }
    return messages;
}

std::size_t LogCapture::Size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

std::string LogCapture::Dump() const {
    std::ostringstream out;
    // Copied first, so the lock is free again before the text is put together and the count agrees
    // with the rows below it.
    const std::vector<LogMessage> lines = Lines();
    out << lines.size() << " log line(s) captured";
    for (const LogMessage& line : lines) {
        out << "\n  " << LogTypeName(line.type) << ": " << line.message;
    }
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const LogCapture& capture) { return out << capture.Dump(); }

testing::Matcher<const LogMessage&> LogLine(LogType type, testing::Matcher<const std::string&> message) {
    return testing::AllOf(testing::Field("type", &LogMessage::type, type),
                          testing::Field("message", &LogMessage::message, std::move(message)));
}

}  // namespace Veltra::Testing
