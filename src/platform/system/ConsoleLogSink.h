#pragma once
// Echoes log lines to a console stream (stderr unless told otherwise) while it exists,
// as "<Type>: <message>", followed by the stack trace's lines when there is one.
// The app owns one; tests leave it out so their output stays quiet.
//
// A warning whose text it has already written is held back (RepeatedWarningFilter), and
// when the sink goes away it writes one line per warning held back, with the count. Only
// this console is spared: every other handler, the on-device log among them, sees every line.

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/system/Log.h"
#include "platform/system/RepeatedWarningFilter.h"

namespace Veltra {

class ConsoleLogSink {
public:
    // Lines whose type comes before minimumType in LogType's order are not written;
    // LogType::Warning keeps warnings, errors, asserts and exceptions.
    explicit ConsoleLogSink(LogType minimumType = LogType::Log, std::FILE* stream = stderr);
    ~ConsoleLogSink();
    ConsoleLogSink(const ConsoleLogSink&) = delete;
    ConsoleLogSink& operator=(const ConsoleLogSink&) = delete;

    LogType MinimumType() const { return minimumType_; }
    void SetMinimumType(LogType type) { minimumType_ = type; }

    // The text written for one line, newline-terminated.
    static std::string Format(const LogMessage& line);
    // The line written at the end for a warning that was held back.
    static std::string FormatRepeat(const RepeatedWarningFilter::Repeat& repeat);

private:
    void Write(const LogMessage& line);
    void WriteText(const std::string& text) const;

    std::atomic<LogType> minimumType_;
    std::FILE* stream_;
    RepeatedWarningFilter repeats_;
    // Last, so it unsubscribes before the rest of the sink goes away.
    LogSubscription subscription_;
};

}  // namespace Veltra
