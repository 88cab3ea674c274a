#include "platform/system/ConsoleLogSink.h"

#include <string>

namespace Veltra {

ConsoleLogSink::ConsoleLogSink(LogType minimumType, std::FILE* stream)
    : minimumType_(minimumType), stream_(stream), subscription_([this](const LogMessage& line) { Write(line); }) {}

ConsoleLogSink::~ConsoleLogSink() {
    // Unsubscribed first: a line arriving from another thread must not change the counts
    // while they are written.
    subscription_ = LogSubscription();
    for (const RepeatedWarningFilter::Repeat& repeat : repeats_.Repeats()) WriteText(FormatRepeat(repeat));
}

std::string ConsoleLogSink::Format(const LogMessage& line) {
    std::string text(LogTypeName(line.type));
    text.append(": ").append(line.message).append("\n");
    if (!line.stackTrace.empty()) {
        text.append(line.stackTrace);
        if (line.stackTrace.back() != '\n') {
            text.push_back('\n');
        }
    }
    return text;
}

std::string ConsoleLogSink::FormatRepeat(const RepeatedWarningFilter::Repeat& repeat) {
    return Format({LogType::Warning,
                   "\"" + repeat.text + "\" was repeated " + std::to_string(repeat.timesHeldBack) +
                       (repeat.timesHeldBack == 1 ? " more time" : " more times") + "; shown once above.",
                   ""});
}

void ConsoleLogSink::Write(const LogMessage& line) {
    if (line.type < minimumType_.load() || !repeats_.Admit(line)) {
        return;
    }
    WriteText(Format(line));
}

// One write per line, flushed: a crash right after still shows the line.
void ConsoleLogSink::WriteText(const std::string& text) const {
    std::fwrite(text.data(), 1, text.size(), stream_);
    std::fflush(stream_);
}

}  // namespace Veltra
