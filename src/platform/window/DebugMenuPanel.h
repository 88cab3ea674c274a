#pragma once
// Draws the open debug menu with Dear ImGui (inside the performance overlay's frame): the
// rows grouped by the part that registered them, the performance panel's switch, and the
// log view.

namespace Veltra {

class DebugMenu;

class DebugMenuPanel {
public:
    DebugMenuPanel() = delete;

    static void Draw(DebugMenu& menu);
};

}  // namespace Veltra
