/*
 * Keeps two independent tables keyed by the looked-up type: its permitted callers and its lock
 * flag. CheckPermission does not consult the lock, so code that uses this class has to ask
 * IsLocked as well.
 */
#include "core/mediator/PermissionChecker.h"

#include <utility>

#include "platform/system/Log.h"

namespace General::Mediator {

PermissionChecker::PermissionChecker() {
    permissions_.reserve(InitialCapacity);
    lockedPermissions_.reserve(InitialCapacity);
}

void PermissionChecker::SetPermission(TypeKey type, PermissionTypes types) {
    if (type.IsNull()) {
        Veltra::Log::Info("Type is null.");
        return;
    }
    if (!types.has_value()) {
        Veltra::Log::Info("Types is null.");
        return;
    }
    // An empty list leaves an earlier set in force; it does not clear it.
    if (types->empty()) {
        return;
    }
    std::unordered_map<TypeKey, bool> callers;
    callers.reserve(types->size());
    for (const TypeKey caller : *types) {
        // Duplicates collapse: a list of A, B, A yields two keys.
        callers.try_emplace(caller, false);
    }
    permissions_[type] = std::move(callers);
}

PermissionStates PermissionChecker::CheckPermission(CallerType appealType, TypeKey checkType) const {
    if (appealType.IsNull()) {
        Veltra::Log::Info("AppealType is null.");
        return PermissionStates::PermissionNotFound;
    }
    if (checkType.IsNull()) {
        Veltra::Log::Info("CheckType is null");
        return PermissionStates::PermissionNotFound;
    }
    const auto found = permissions_.find(checkType);
    if (found == permissions_.end()) {
        return PermissionStates::PermissionNotFound;
    }
    // A list names a handful of callers: walking it beats a second map keyed by run-time type.
    for (const auto& [caller, unused] : found->second) {
        if (appealType.Is(caller)) {
            return PermissionStates::HaveAccess;
        }
    }
    // A list exists but the caller matches none of it, which differs from the missing entry above:
    // MediatorSystem refuses here and allows there.
    return PermissionStates::HaveNoAccess;
}

void PermissionChecker::SetLock(TypeKey type, bool lockedState) {
    if (type.IsNull()) {
        Veltra::Log::Info("Type is null.");
        return;
    }
    lockedPermissions_[type] = lockedState;
}

bool PermissionChecker::IsLocked(TypeKey type) const {
    if (type.IsNull()) {
        Veltra::Log::Info("Type is null.");
        return false;
    }
    const auto found = lockedPermissions_.find(type);
    // Unlocking stores false instead of erasing, so a found entry alone does not mean locked.
    return found != lockedPermissions_.end() && found->second;
}

}  // namespace General::Mediator
