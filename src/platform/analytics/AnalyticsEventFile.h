#pragma once
// The file in which an analytics SDK stand-in records what it was sent: one JSON object a
// line, appended, in the order sent:
//
//     {"time":"2026-12-30T05:17:05.123Z","event":"ads","parameters":{"placement":"menu","count":2}}
//
// "parameters" keeps the order the event gave them; a value without content is null.
// The file is capped: when a line would take it past MaxBytes, the oldest lines are dropped
// until what is kept fills at most half the cap, and the kept lines replace the file
// atomically (a crash while trimming leaves the old file whole). Lines are never cut.
// A line on its own longer than the cap is still written.
//
// Safe to call from any thread.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsValue.h"

namespace Veltra {

class AnalyticsEventFile {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 1024 * 1024;

    explicit AnalyticsEventFile(std::filesystem::path path, std::uintmax_t maxBytes = DefaultMaxBytes);

    const std::filesystem::path& Path() const { return path_; }
    std::uintmax_t MaxBytes() const { return maxBytes_; }

    // The line as it is written, without its line break; time in UTC with milliseconds.
    static std::string FormatLine(std::string_view time, std::string_view eventName,
                                  const AnalyticsParameters& parameters);
    static std::string CurrentTime();

    // False (with an error logged by the file layer) when the line could not be written.
    bool Append(std::string_view eventName, const AnalyticsParameters& parameters);

private:
    bool TrimFor(std::uintmax_t incomingBytes);

    std::mutex mutex_;
    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
};

}  // namespace Veltra
