#include "app/EventsCommand.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/analytics/CorvaneStandIn.h"
#include "platform/analytics/RecordedEvent.h"
#include "platform/analytics/TallymarkStandIn.h"

namespace Ferrox {

namespace {

constexpr int Done = 0;
constexpr int Unusable = 1;
constexpr auto FollowPoll = std::chrono::milliseconds(200);

// One event file as the command reads it: from where it last stopped, whole lines only.
class EventSource {
public:
    EventSource(std::string name, std::filesystem::path path) : name_(std::move(name)), path_(std::move(path)) {}

    struct Line {
        std::string text;  // the readable form, or the line as it is when it is no event
        std::string time;  // for merging; a damaged line takes its predecessor's
    };

    // The complete lines added since the last call; false when the file cannot be read.
    bool ReadNew(std::vector<Line>& lines) {
        std::error_code error;
        if (!std::filesystem::exists(path_, error)) return true;
        const std::uintmax_t size = std::filesystem::file_size(path_, error);
        if (error) return Fail(error.message());
        // Smaller than what was read: trimmed at its cap and replaced. Start over after
        // the last line shown, when it is still there.
        const bool replaced = size < offset_;
        if (replaced) {
            offset_ = 0;
            pending_.clear();
        }
        std::ifstream in(path_, std::ios::binary);
        if (!in) return Fail("cannot be opened");
        in.seekg(static_cast<std::streamoff>(offset_));
        std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        offset_ += chunk.size();
        pending_ += chunk;
        std::vector<std::string> complete;
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            std::string text = pending_.substr(0, end);
            if (!text.empty() && text.back() == '\r') text.pop_back();
            complete.push_back(std::move(text));
            pending_.erase(0, end + 1);
        }
        std::size_t first = 0;
        if (replaced) {
            for (std::size_t i = complete.size(); i > 0; --i)
                if (complete[i - 1] == lastRaw_) {
                    first = i;
                    break;
                }
        }
        for (std::size_t i = first; i < complete.size(); ++i) lines.push_back(Convert(complete[i]));
        if (!complete.empty()) lastRaw_ = complete.back();
        return true;
    }

    // What is left without a line break at the end; shown once nothing more will come.
    void TakeUnfinished(std::vector<Line>& lines) {
        if (pending_.empty()) return;
        lines.push_back(Convert(pending_));
        pending_.clear();
    }

    void ReportDamage() const {
        if (damaged_ == 0) return;
        fmt::print(stderr,
                   "ferrox: {} line(s) of '{}' are not events (the first is line {}); they are printed as they are.\n",
                   damaged_, path_.string(), firstDamagedLine_);
    }
    int DamagedCount() const { return damaged_; }
    bool Exists() const {
        std::error_code error;
        return std::filesystem::exists(path_, error);
    }
    // In follow mode the end never comes, so a first damaged line is named when it is read.
    void AnnounceDamageAtOnce() { announceAtOnce_ = damaged_ == 0; }

private:
    Line Convert(const std::string& raw) {
        ++lineNumber_;
        if (const std::optional<Veltra::RecordedEvent> event = Veltra::RecordedEvent::Parse(raw)) {
            lastTime_ = event->time;
            return {event->Readable(name_), event->time};
        }
        if (damaged_++ == 0) {
            firstDamagedLine_ = lineNumber_;
            if (announceAtOnce_) ReportDamage();
        }
        return {raw, lastTime_};
    }

    bool Fail(const std::string& reason) const {
        fmt::print(stderr, "ferrox: cannot read '{}': {}\n", path_.string(), reason);
        return false;
    }

    std::string name_;
    std::filesystem::path path_;
    std::uintmax_t offset_ = 0;
    std::string pending_;
    std::string lastRaw_;
    std::string lastTime_;
    int lineNumber_ = 0;
    int damaged_ = 0;
    int firstDamagedLine_ = 0;
    bool announceAtOnce_ = false;
};

// Both files' lines in time order, the first file's first at a tie.
std::vector<std::string> Merge(const std::vector<EventSource::Line>& first, const std::vector<EventSource::Line>& second) {
    std::vector<std::string> merged;
    merged.reserve(first.size() + second.size());
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < first.size() || b < second.size()) {
        const bool takeFirst = b == second.size() || (a < first.size() && first[a].time <= second[b].time);
        merged.push_back(takeFirst ? first[a++].text : second[b++].text);
    }
    return merged;
}

}  // namespace

EventsCommand::EventsCommand(CLI::App& app)
    : events_(app.add_subcommand("events", "Print the analytics events recorded in the data folder")) {
    events_->add_flag("--follow", follow_, "Go on printing events as they are recorded, until stopped");
}

int EventsCommand::Run(const AppOptions& options) const {
    const std::filesystem::path folder = options.ResolvedDataDir();
    std::array<EventSource, 2> sources{EventSource("corvane", folder / Veltra::CorvaneStandIn::EventFileName),
                                       EventSource("tallymark", folder / Veltra::TallymarkStandIn::EventFileName)};
    std::array<std::vector<EventSource::Line>, 2> lines;
    bool readable = true;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        readable = sources[i].ReadNew(lines[i]) && readable;
        if (!follow_) sources[i].TakeUnfinished(lines[i]);
    }
    for (const std::string& line : Merge(lines[0], lines[1])) fmt::print("{}\n", line);
    std::fflush(stdout);
    for (const EventSource& source : sources) source.ReportDamage();
    if (!sources[0].Exists() && !sources[1].Exists())
        fmt::print(stderr, "ferrox: no analytics events are recorded in '{}' yet.\n", folder.string());
    if (!follow_) {
        const bool damaged = sources[0].DamagedCount() > 0 || sources[1].DamagedCount() > 0;
        return readable && !damaged ? Done : Unusable;
    }
    for (EventSource& source : sources) source.AnnounceDamageAtOnce();
    for (;;) {
        std::this_thread::sleep_for(FollowPoll);
        for (EventSource& source : sources) {
            std::vector<EventSource::Line> fresh;
            source.ReadNew(fresh);
            for (const EventSource::Line& line : fresh) fmt::print("{}\n", line.text);
        }
        std::fflush(stdout);
    }
}

}  // namespace Ferrox
