/*
 * Follows a growing file by remembering how many bytes it has read. ReadNew seeks to that offset,
 * joins the new bytes to the leftover of the call before, splits off the whole lines and converts
 * each. Offset, leftover and last time carry over between calls, so ReadNew and TakeUnfinished
 * must work on the same object, with TakeUnfinished last.
 */
#include "platform/analytics/AnalyticsEventReader.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/analytics/RecordedEvent.h"

namespace Veltra {

AnalyticsEventReader::AnalyticsEventReader(std::string source, std::filesystem::path path)
    : source_(std::move(source)), path_(std::move(path)) {}

bool AnalyticsEventReader::Exists() const {
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

bool AnalyticsEventReader::ReadNew(std::vector<Line>& lines, std::string& error) {
    if (!Exists()) return true;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path_, sizeError);
    if (sizeError) {
        error = sizeError.message();
        return false;
    }
    const bool replaced = size < offset_;
    if (replaced) {
        offset_ = 0;
        // The leftover belongs to the old contents and must not be joined to the new.
        pending_.clear();
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        error = "it cannot be opened";
        return false;
    }
    in.seekg(static_cast<std::streamoff>(offset_));
    const std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Advances by the bytes really read, not the size measured above, so text appended in between
    // is not read twice.
    offset_ += chunk.size();
    pending_ += chunk;

    std::vector<std::string> complete;
    for (std::size_t end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
        std::string text = pending_.substr(0, end);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        complete.push_back(std::move(text));
        pending_.erase(0, end + 1);
    }
    for (std::size_t i = replaced ? ResumeIndex(complete) : 0; i < complete.size(); ++i)
        lines.push_back(Convert(complete[i]));
    if (!complete.empty()) lastRaw_ = complete.back();
    return true;
}

void AnalyticsEventReader::TakeUnfinished(std::vector<Line>& lines) {
    if (pending_.empty()) return;
    lines.push_back(Convert(pending_));
    pending_.clear();
}

AnalyticsEventReader::Line AnalyticsEventReader::Convert(const std::string& raw) {
    ++lineNumber_;
    if (const std::optional<RecordedEvent> event = RecordedEvent::Parse(raw)) {
        lastTime_ = event->time;
        return {event->Readable(source_), event->time};
    }
    if (damaged_++ == 0) firstDamagedLine_ = lineNumber_;
    return {raw, lastTime_};
}

std::size_t AnalyticsEventReader::ResumeIndex(const std::vector<std::string>& complete) const {
    if (lastRaw_.empty()) return 0;
    // Searches from the end, so of several equal lines the newest counts. If the last line given
    // was "c" and the file now holds b, c, d, this returns 2 and only d is new.
    for (std::size_t i = complete.size(); i > 0; --i)
        if (complete[i - 1] == lastRaw_) return i;
    return 0;
}

}  // namespace Veltra
