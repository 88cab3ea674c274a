#pragma once
// Who may look a type up, and which types are locked.
//
// A type that nobody restricted is open to every caller. A missing type (a default
// TypeKey) is reported and changes nothing; a missing list of types (std::nullopt) is not
// the same as an empty one: the first is reported, the second is silently ignored.

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>

#include "core/mediator/CallerType.h"
#include "core/mediator/MediatorEnums.h"
#include "core/mediator/TypeKey.h"

namespace General::Mediator {

// The caller types allowed to look a type up; std::nullopt is a missing list.
using PermissionTypes = std::optional<std::span<const TypeKey>>;

class PermissionChecker {
public:
    static constexpr std::size_t InitialCapacity = 20;

    PermissionChecker();

    // Replaces the set of caller types that may look type up.
    void SetPermission(TypeKey type, PermissionTypes types);
    // The caller counts by its run-time type (see CallerType).
    PermissionStates CheckPermission(CallerType appealType, TypeKey checkType) const;

    void SetLock(TypeKey type, bool lockedState);
    bool IsLocked(TypeKey type) const;

private:
    // Only the keys of the inner map count; the flag is always false and never read.
    std::unordered_map<TypeKey, std::unordered_map<TypeKey, bool>> permissions_;
    std::unordered_map<TypeKey, bool> lockedPermissions_;
};

}  // namespace General::Mediator
