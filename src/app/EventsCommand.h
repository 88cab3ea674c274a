#pragma once
// `ferrox events [--follow]`: the analytics events the SDK stand-ins recorded in the data
// folder, one readable line each, both files merged in time order (the crash reporter's
// first when two share a time).
//
//   --follow   after what is there, go on printing events as they are recorded, until
//              stopped (Ctrl-C); a file trimmed at its cap is picked up where it was
//
// A line of a file that is not an event is printed as it is, in its place, and named once
// on stderr; nothing is skipped. Exit codes: 0 done (also when nothing was recorded yet);
// 1 a file could not be read, or held lines that are not events.

#include <CLI/CLI.hpp>

#include "app/AppOptions.h"

namespace Ferrox {

class EventsCommand {
public:
    // Adds "events" to app; the object must outlive the parse.
    explicit EventsCommand(CLI::App& app);
    EventsCommand(const EventsCommand&) = delete;
    EventsCommand& operator=(const EventsCommand&) = delete;

    bool Parsed() const { return events_->parsed(); }
    int Run(const AppOptions& options) const;

private:
    CLI::App* events_;
    bool follow_ = false;
};

}  // namespace Ferrox
