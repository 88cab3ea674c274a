#pragma once
// Marks a type of which the registry keeps any number of objects, handed out as one list
// in registration order. A type that carries this and ISingleComponent both counts as a
// single component.
//
// It has no members, not even a virtual destructor: a marker must not change the layout
// of the types that carry it. Never delete through it.

namespace General::Mediator {

class IComponents {};

}  // namespace General::Mediator
