#pragma once

#include <vector>

#include "platform/input/InputEvent.h"

namespace Veltra {

// Anything that produces input events: a window's event queue, a script, a replay.
class InputSource {
public:
    virtual ~InputSource() = default;

    // Appends the events that arrived since the last poll, oldest first, and leaves
    // what is already in `out` alone. Called once per frame.
    virtual void Poll(std::vector<InputEvent>& out) = 0;

protected:
    InputSource() = default;
    InputSource(const InputSource&) = default;
    InputSource& operator=(const InputSource&) = default;
};

}  // namespace Veltra
