#pragma once
// Marks a type of which the registry keeps at most one live object (the event bus, the
// level, the database records). An interface may derive from it so that the interface
// itself is the registration key.
//
// It has no members, not even a virtual destructor: a marker must not change the layout
// or the aggregate-ness of the records that carry it. Never delete through it.

namespace General::Mediator {

class ISingleComponent {};

}  // namespace General::Mediator
