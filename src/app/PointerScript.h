#pragma once
// Scripted pointer input for a headless run of the firing range: one event a line,
//   FRAME down X Y     a finger (the mouse) goes down at pixel (X, Y)
//   FRAME move X Y     it moves there
//   FRAME up X Y       it lifts there
// with pixels from the window's lower-left corner and FRAME the engine's frame (1 is the
// first). Blank lines and lines starting with # are skipped.
//
//   # hold the trigger from frame 5, sweep up a little, let go at frame 120
//   5 down 700 380
//   30 move 700 420
//   120 up 700 420

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/ScriptedInput.h"

namespace Ferrox {

class PointerScript {
public:
    PointerScript() = delete;

    // The events of a script's text, queued on input. False, with the first bad line
    // named in error ("line 3: ..."), when a line is not an event.
    static bool Parse(std::string_view text, Veltra::ScriptedInput& input, std::string& error);
    // The same, from a file; a file that cannot be read is an error too.
    static bool Load(const std::filesystem::path& path, Veltra::ScriptedInput& input, std::string& error);
};

}  // namespace Ferrox
