/*
 * Turns touches and input events into short text when a check on them fails. GoogleTest finds
 * PrintTo through the argument's namespace, so the overloads have to stay in Veltra beside the
 * types they print. The touch printer builds on the phase and position printers, and the event
 * printer picks its text by the kind of event held.
 */
#pragma once
// Readable failure messages for the input types.

#include <ostream>
#include <variant>

#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchPhase.h"

namespace Veltra {

inline void PrintTo(TouchPhase phase, std::ostream* out) {
    // Indexed by the phase's numeric value, so the names must stay in the enum's order.
    constexpr const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    *out << names[static_cast<int>(phase)];
}

// Not a PrintTo overload: the math tests have their own for Vector2.
inline void PrintPosition(Vector2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

inline void PrintTo(const Touch& touch, std::ostream* out) {
    *out << "{finger " << touch.fingerId << ", ";
    PrintTo(touch.phase, out);
    *out << " at ";
    PrintPosition(touch.position, out);
    *out << " delta ";
    PrintPosition(touch.deltaPosition, out);
    *out << "}";
}

inline void PrintTo(const InputEvent& event, std::ostream* out) {
    // std::visit needs a matching overload for each kind the variant can hold, so a new kind of
    // event needs one here too. A finger going down prints as "down 1 (10, 20)"; keys print as
    // their number.
    struct Printer {
        std::ostream* out;
        void operator()(const InputEvent::FingerDown& e) const { Finger("down", e.fingerId, e.position); }
        void operator()(const InputEvent::FingerMove& e) const { Finger("move", e.fingerId, e.position); }
        void operator()(const InputEvent::FingerUp& e) const { Finger("up", e.fingerId, e.position); }
        void operator()(const InputEvent::FingerCancel& e) const { *out << "cancel " << e.fingerId; }
        void operator()(const InputEvent::KeyDown& e) const { *out << "key down " << static_cast<int>(e.key); }
        void operator()(const InputEvent::KeyUp& e) const { *out << "key up " << static_cast<int>(e.key); }
        void Finger(const char* what, int id, Vector2 position) const {
            *out << what << " " << id << " ";
            PrintPosition(position, out);
        }
    };
    std::visit(Printer{out}, event.data);
}

}  // namespace Veltra
