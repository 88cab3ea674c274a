/*
 * Prints recorded analytics events from two files, one reader for each. Run reads what is there,
 * merges it by time and prints it, then reports damaged lines on stderr. Without --follow it ends
 * with an exit code; with it, the same readers go on into Follow, which polls for new lines and
 * does not return.
 */
#include "app/EventsCommand.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "app/ExitCode.h"
#include "platform/analytics/AnalyticsEventReader.h"
#include "platform/analytics/CorvaneStandIn.h"
#include "platform/analytics/TallymarkStandIn.h"

namespace Ferrox {

namespace {

constexpr auto FollowPoll = std::chrono::milliseconds(200);

using Veltra::AnalyticsEventReader;

// Names the damaged lines of a file once.
void ReportDamage(const AnalyticsEventReader& reader) {
    if (reader.DamagedCount() == 0) return;
    fmt::print(stderr,
               "ferrox: {} line(s) of '{}' are not events (the first is line {}); they are printed as they are.\n",
               reader.DamagedCount(), reader.Path().string(), reader.FirstDamagedLine());
}

// Appends to lines what the reader has not yet handed out; a failure is told on stderr and left to
// the caller to act on.
bool Read(AnalyticsEventReader& reader, std::vector<AnalyticsEventReader::Line>& lines) {
    std::string error;
    if (reader.ReadNew(lines, error)) return true;
    fmt::print(stderr, "ferrox: cannot read '{}': {}\n", reader.Path().string(), error);
    return false;
}

// Both files' lines in time order, the first file's first at a tie.
std::vector<std::string> Merge(const std::vector<AnalyticsEventReader::Line>& first,
                               const std::vector<AnalyticsEventReader::Line>& second) {
    std::vector<std::string> merged;
    merged.reserve(first.size() + second.size());
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < first.size() || b < second.size()) {
        // Both lists must already be in time order. The end checks come before the time
        // comparison, so neither list is read past its end. Times 1, 3 in the first and 1, 2 in
        // the second come out as first 1, second 1, second 2, first 3.
        const bool takeFirst = b == second.size() || (a < first.size() && first[a].time <= second[b].time);
        merged.push_back(takeFirst ? first[a++].text : second[b++].text);
    }
    return merged;
}

// Until stopped: new lines of each file as they come. A file's first damaged line is named
// when it is read, since the end never comes.
[[noreturn]] void Follow(std::array<AnalyticsEventReader, 2>& readers) {
    for (;;) {
        std::this_thread::sleep_for(FollowPoll);
        // One file after the other, with no merge: within a round, the second file's events follow
        // the first's even when they are older.
        for (AnalyticsEventReader& reader : readers) {
            // Taken before the read, so damage is reported in the round where the count leaves
            // zero. A file whose damage Run already reported stays quiet here.
            const bool wasWhole = reader.DamagedCount() == 0;
            std::vector<AnalyticsEventReader::Line> fresh;
            Read(reader, fresh);
            for (const AnalyticsEventReader::Line& line : fresh) fmt::print("{}\n", line.text);
            if (wasWhole) ReportDamage(reader);
        }
        // Output to a pipe or file is buffered in blocks; without the flush, events would show up
        // there late.
        std::fflush(stdout);
    }
}

}  // namespace

EventsCommand::EventsCommand(CLI::App& app)
    : events_(app.add_subcommand("events", "Print the analytics events recorded in the data folder")) {
    // CLI11 keeps a reference to follow_ and sets it during the parse; a copy of this object would
    // not see the flag.
    events_->add_flag("--follow", follow_, "Go on printing events as they are recorded, until stopped");
}

int EventsCommand::Run(const AppOptions& options) const {
    const std::filesystem::path folder = options.ResolvedDataDir();
    std::array<AnalyticsEventReader, 2> readers{
        AnalyticsEventReader("corvane", folder / Veltra::CorvaneStandIn::EventFileName),
        AnalyticsEventReader("tallymark", folder / Veltra::TallymarkStandIn::EventFileName)};
    std::array<std::vector<AnalyticsEventReader::Line>, 2> lines;
    bool readable = true;
    for (std::size_t i = 0; i < readers.size(); ++i) {
        // Read stands on the left of && so that the second file is still read and printed when the
        // first one failed.
        readable = Read(readers[i], lines[i]) && readable;
        // When following, what is unfinished stays with the reader, which goes on reading the same
        // file in Follow.
        if (!follow_) readers[i].TakeUnfinished(lines[i]);
    }
    for (const std::string& line : Merge(lines[0], lines[1])) fmt::print("{}\n", line);
    // Events go to stdout and the reports below to stderr; flushing here keeps the events ahead of
    // them on a shared terminal.
    std::fflush(stdout);
    for (const AnalyticsEventReader& reader : readers) ReportDamage(reader);
    if (!readers[0].Exists() && !readers[1].Exists())
        fmt::print(stderr, "ferrox: no analytics events are recorded in '{}' yet.\n", folder.string());
    if (!follow_) {
        const bool damaged = readers[0].DamagedCount() > 0 || readers[1].DamagedCount() > 0;
        return readable && !damaged ? ExitCode::Done : ExitCode::Unusable;
    }
    Follow(readers);
}

}  // namespace Ferrox
