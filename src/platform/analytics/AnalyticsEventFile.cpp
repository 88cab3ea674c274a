/*
 * Turns an event into one line of JSON and appends it to a capped file. Append formats the line
 * before taking the lock, then measures, trims and writes under it, so no other thread can change
 * the size between the check and the write. The mutex belongs to the object, so threads writing to
 * one path must share one object.
 */
#include "platform/analytics/AnalyticsEventFile.h"

#include <chrono>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/system/Storage.h"

namespace Veltra {

namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

// A missing or unreadable file counts as 0 bytes, which Append takes as nothing to trim.
std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

}  // namespace

AnalyticsEventFile::AnalyticsEventFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

std::string AnalyticsEventFile::FormatLine(std::string_view time, std::string_view eventName,
                                           const AnalyticsParameters& parameters) {
    nlohmann::ordered_json line;
    line["time"] = time;
    line["event"] = eventName;
    // Made an object explicitly, so an event without parameters writes {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A repeated name keeps its first position but takes the last value.
    for (const auto& [name, value] : parameters) values[name] = ToJson(value);
    line["parameters"] = std::move(values);
    // Replacement, not an exception: a parameter text that is not UTF-8 still records the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string AnalyticsEventFile::CurrentTime() {
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(now);
    // The part below a second, 0 to 999; padding makes 7 come out as 007.
    const auto milliseconds = (now - seconds).count();
    // gmtime, not the time point itself: fmt 9 would show a time point in local time.
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(seconds)),
                       milliseconds);
}

bool AnalyticsEventFile::Append(std::string_view eventName, const AnalyticsParameters& parameters) {
    std::string line = FormatLine(CurrentTime(), eventName, parameters);
    line += '\n';
    const std::lock_guard lock(mutex_);
    const std::uintmax_t size = SizeOf(path_);
    // When trimming fails the new line is not written, so the file does not grow past its cap.
    if (size > 0 && size + line.size() > maxBytes_ && !TrimFor(line.size())) return false;
    return Storage::AppendAllText(path_, line);
}

bool AnalyticsEventFile::TrimFor(std::uintmax_t incomingBytes) {
    const std::optional<std::vector<std::string>> lines = Storage::ReadAllLines(path_);
    if (!lines) return false;
    // The new line counts towards the half: a cap of 1000 and a line of 100 leave 400 for old
    // lines. A line of half the cap or more leaves 0, which drops them all, and the test keeps the
    // unsigned subtraction from wrapping.
    const std::uintmax_t budget = maxBytes_ / 2 > incomingBytes ? maxBytes_ / 2 - incomingBytes : 0;
    // Newest first, until the next older line would not fit.
    std::size_t first = lines->size();
    std::uintmax_t kept = 0;
    // The 1 is the line break. With a budget of 400 and lines of 150, two are kept (302) and a
    // third would make 453.
    while (first > 0 && kept + (*lines)[first - 1].size() + 1 <= budget) {
        --first;
        kept += (*lines)[first].size() + 1;
    }
    return Storage::WriteAllLines(path_, std::vector<std::string>(lines->begin() + static_cast<std::ptrdiff_t>(first),
                                                                  lines->end()));
}

}  // namespace Veltra
