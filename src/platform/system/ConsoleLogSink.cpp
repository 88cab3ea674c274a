#include "platform/system/ConsoleLogSink.h"

namespace Veltra {

ConsoleLogSink::ConsoleLogSink(LogType minimumType, std::FILE* stream)
    : minimumType_(minimumType), stream_(stream), subscription_([this](const LogMessage& line) { Write(line); }) {}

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

void ConsoleLogSink::Write(const LogMessage& line) const {
    if (line.type < minimumType_.load()) {
        return;
    }
    // One write per line, flushed: a crash right after still shows the line.
    const std::string text = Format(line);
    std::fwrite(text.data(), 1, text.size(), stream_);
    std::fflush(stream_);
}

}  // namespace Veltra
