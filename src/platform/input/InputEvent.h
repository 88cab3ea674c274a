#pragma once
// One thing that happened at an input device, in the order the device reported it.

#include <variant>

#include "platform/input/Key.h"
#include "platform/math/Vector2.h"

namespace Veltra {

struct InputEvent {
    // Positions are screen pixels, origin bottom left, y up (as in Touch).
    struct FingerDown {
        int fingerId = 0;
        Vector2 position{0.0f, 0.0f};
        bool operator==(const FingerDown&) const = default;
    };
    struct FingerMove {
        int fingerId = 0;
        Vector2 position{0.0f, 0.0f};
        bool operator==(const FingerMove&) const = default;
    };
    struct FingerUp {
        int fingerId = 0;
        Vector2 position{0.0f, 0.0f};
        bool operator==(const FingerUp&) const = default;
    };
    // The system took the finger away (a call came in, a gesture was claimed).
    struct FingerCancel {
        int fingerId = 0;
        bool operator==(const FingerCancel&) const = default;
    };
    struct KeyDown {
        Key key = Key::A;
        bool operator==(const KeyDown&) const = default;
    };
    struct KeyUp {
        Key key = Key::A;
        bool operator==(const KeyUp&) const = default;
    };

    using Data = std::variant<FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp>;

    // Implicit on purpose: `source.Queue(InputEvent::KeyDown{Key::Space})` reads as
    // what it does.
    InputEvent(FingerDown event) : data(event) {}
    InputEvent(FingerMove event) : data(event) {}
    InputEvent(FingerUp event) : data(event) {}
    InputEvent(FingerCancel event) : data(event) {}
    InputEvent(KeyDown event) : data(event) {}
    InputEvent(KeyUp event) : data(event) {}

    // The event as the given kind, or null when it is another kind.
    template <typename Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&data);
    }

    bool operator==(const InputEvent&) const = default;

    Data data;
};

}  // namespace Veltra
