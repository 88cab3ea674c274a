/*
 * Turns the text of a pointer script into finger events queued by frame. Load reads a whole file
 * and passes it to Parse, which goes line by line and leaves each event to ParseLine. The first
 * bad line ends the parse, but events queued from the lines before it stay in the input.
 */
#include "app/PointerScript.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace Ferrox {

namespace {

bool ParseLine(const std::string& line, Veltra::ScriptedInput& input, std::string& why) {
    std::istringstream words(line);
    std::int64_t frame = 0;
    std::string action;
    float x = 0.0f;
    float y = 0.0f;
    std::string extra;
    // The last read has to fail: a fifth word, as in "5 down 700 380 9", makes the line bad, and
    // so does a remark after the event.
    if (!(words >> frame >> action >> x >> y) || (words >> extra)) {
        why = "expected FRAME down|move|up X Y";
        return false;
    }
    if (frame < 1) {
        why = "the frame must be 1 or later";
        return false;
    }
    const Veltra::Vector2 at{x, y};
    if (action == "down") {
        // Every event uses finger 0, so a script can play only one finger.
        input.QueueAt(frame, Veltra::InputEvent::FingerDown{0, at});
    } else if (action == "move") {
        input.QueueAt(frame, Veltra::InputEvent::FingerMove{0, at});
    } else if (action == "up") {
        input.QueueAt(frame, Veltra::InputEvent::FingerUp{0, at});
    } else {
        why = fmt::format("'{}' is no action (down, move, up)", action);
        return false;
    }
    return true;
}

}  // namespace

bool PointerScript::Parse(std::string_view text, Veltra::ScriptedInput& input, std::string& error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    // Skipped lines are counted too, so the number in an error matches the one in an editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        std::string why;
        if (!ParseLine(line, input, why)) {
            error = fmt::format("line {}: {}", number, why);
            return false;
        }
    }
    return true;
}

bool PointerScript::Load(const std::filesystem::path& path, Veltra::ScriptedInput& input, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the file cannot be read";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), input, error);
}

}  // namespace Ferrox
