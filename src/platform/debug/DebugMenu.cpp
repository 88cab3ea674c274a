/*
 * Stores the debug menu's rows under rising ids and keeps a bounded tail of the log, which the
 * subscription fills under a mutex.
 */
#include "platform/debug/DebugMenu.h"

#include <utility>

namespace Veltra {

DebugMenu::DebugMenu()
    : logSubscription_([this](const LogMessage& line) {
          const std::lock_guard lock(logMutex_);
          logLines_.push_back(std::string(LogTypeName(line.type)) + ": " + line.message);
          if (logLines_.size() > LogViewLines) logLines_.pop_front();
      }) {}

void DebugMenu::SetAvailable(bool available) {
    available_ = available;
    if (available_) return;
    open_ = false;
    rows_.clear();
}

int DebugMenu::Add(DebugRow row) {
    if (!available_) return 0;
    // lastId_ is not reset when rows are cleared, so an old id cannot find a newer row.
    row.id = ++lastId_;
    const int id = row.id;
    rows_.emplace(id, std::move(row));
    return id;
}

DebugRow* DebugMenu::Find(int id) {
    const auto found = rows_.find(id);
    return found == rows_.end() ? nullptr : &found->second;
}

bool DebugMenu::Remove(int id) { return rows_.erase(id) > 0; }

std::vector<std::string> DebugMenu::LogLines() const {
    const std::lock_guard lock(logMutex_);
    return {logLines_.begin(), logLines_.end()};
}

}  // namespace Veltra
