#pragma once
// The debug menu's contents, which the windowed runner's panel draws with Dear ImGui: rows
// the game registers, whether the menu is open, and the newest log lines for its log view.
//
// It is off unless switched on (Available): the flag --debug-menu or the setting
// "debug.menu" = 1. While off it holds no rows and never opens. Rows, the open state and
// the inputs belong to the main thread; log lines may come from any thread.

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/debug/DebugRow.h"
#include "platform/system/Log.h"

namespace Veltra {

class DebugMenu {
public:
    static constexpr std::size_t LogViewLines = 200;

    DebugMenu();

    bool Available() const { return available_; }
    // Switching it off closes the menu and drops every row.
    void SetAvailable(bool available);
    bool Open() const { return open_; }
    // Opens only while available.
    void SetOpen(bool open) { open_ = open && available_; }

    // The new row's id (positive), or 0 while the menu is not available.
    int Add(DebugRow row);
    DebugRow* Find(int id);
    bool Remove(int id);
    void Clear() { rows_.clear(); }
    // By id, which is registration order.
    std::map<int, DebugRow>& Rows() { return rows_; }

    // The newest lines, oldest first, as "Type: message".
    std::vector<std::string> LogLines() const;

private:
    bool available_ = false;
    bool open_ = false;
    int lastId_ = 0;
    std::map<int, DebugRow> rows_;
    mutable std::mutex logMutex_;
    std::deque<std::string> logLines_;
    // Last, so it is unsubscribed before the lines go.
    LogSubscription logSubscription_;
};

}  // namespace Veltra
