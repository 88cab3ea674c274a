#pragma once
// Records every log line written while it lives, so a test can assert the exact texts
// the code under test wrote. Lines from any thread are recorded; the accessors copy
// under a lock, so a test may read while other threads still write.
//
//     Veltra::Testing::LogCapture log;
//     RunThing();
//     EXPECT_TRUE(log.Contains(Veltra::LogType::Warning, "Thing: no data.")) << log;
//     EXPECT_THAT(log.Lines(), testing::Contains(Veltra::Testing::LogLine(Veltra::LogType::Error, "x")));

#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/system/Log.h"

namespace Veltra {

// Readable failure messages for matchers over log lines: Warning: "text".
void PrintTo(LogType type, std::ostream* out);
void PrintTo(const LogMessage& line, std::ostream* out);

}  // namespace Veltra

namespace Veltra::Testing {

class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every recorded line, oldest first.
    std::vector<LogMessage> Lines() const;
    // Whether a line of this type with exactly this message was written.
    bool Contains(LogType type, std::string_view exactText) const;
    std::size_t Count(LogType type, std::string_view exactText) const;
    // The messages of every line of this type, oldest first.
    std::vector<std::string> Messages(LogType type) const;
    std::size_t Size() const;
    bool Empty() const { return Size() == 0; }
    void Clear();

    // One "Type: message" row per line; for "<< capture" after an expectation.
    std::string Dump() const;

private:
    void Record(const LogMessage& line);

    mutable std::mutex mutex_;
    std::vector<LogMessage> lines_;
    // Last, so it unsubscribes before the lines it writes into go away.
    LogSubscription subscription_;
};

std::ostream& operator<<(std::ostream& out, const LogCapture& capture);

// Matches a line of this type whose message is this exact text, or matches this
// matcher (e.g. testing::HasSubstr("folder")).
testing::Matcher<const LogMessage&> LogLine(LogType type, testing::Matcher<const std::string&> message);

}  // namespace Veltra::Testing
