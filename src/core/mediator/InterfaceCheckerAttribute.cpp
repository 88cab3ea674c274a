/*
 * Copies the listed type keys, so the caller's array may be temporary.
 */
#include "core/mediator/InterfaceCheckerAttribute.h"

namespace General::Mediator {

InterfaceCheckerAttribute::InterfaceCheckerAttribute(std::span<const TypeKey> types)
    : types_(types.begin(), types.end()) {}

}  // namespace General::Mediator
