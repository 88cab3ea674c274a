/*
 * Puts argument checks and access rules in front of the two lists that hold the registered
 * objects. Both add paths resolve the type's marker and end in Store, which uses it to choose the
 * list. Both lookup paths ask MayLookUp first and read a list only when it agrees. Locks and
 * permissions are consulted on lookups alone, so a locked type can still be registered.
 */
#include "core/mediator/MediatorSystem.h"

#include <string>
#include <utility>

#include "core/mediator/IComponents.h"
#include "core/mediator/ISingleComponent.h"
#include "platform/system/Log.h"

namespace General::Mediator {

MediatorSystem::MediatorSystem()
    : iComponents_(TypeKey::Of<IComponents>()), iSingleComponent_(TypeKey::Of<ISingleComponent>()) {}

void MediatorSystem::DoSetLock(TypeKey type, bool lockedState) { permissionChecker_.SetLock(type, lockedState); }

int MediatorSystem::DoAdd(Registration registration, SetMode setMode) {
    if (registration.value.IsEmpty()) {
        Veltra::Log::Info("Value is null.");
        return -1;
    }
    IMediatorInterfaces kind{};
    if (!FindInterface(registration, kind)) {
        return -1;
    }
    return Store(std::move(registration), kind, setMode);
}

int MediatorSystem::DoAddWithPermissions(Registration registration, SetMode setMode, PermissionTypes permissionTypes) {
    if (registration.value.IsEmpty()) {
        Veltra::Log::Info("Value is null.");
        return -1;
    }
    // Only a missing list is refused here. An empty one passes, SetPermission ignores it, and the
    // object goes on to Store with the type's earlier permissions unchanged.
    if (!permissionTypes.has_value()) {
        Veltra::Log::Info("PermissionTypes is null.");
        return -1;
    }
    IMediatorInterfaces kind{};
    if (!FindInterface(registration, kind)) {
        return -1;
    }
    // Recorded before the object is stored, and kept whether or not storing succeeds.
    permissionChecker_.SetPermission(registration.type, permissionTypes);
    return Store(std::move(registration), kind, setMode);
}

bool MediatorSystem::FindInterface(const Registration& registration, IMediatorInterfaces& found) {
    // On a cache hit the marker in this registration is not looked at, so a type keeps the kind
    // that its first accepted registration gave it.
    if (const auto cached = typeOfInterfaces_.find(registration.type); cached != typeOfInterfaces_.end()) {
        found = cached->second;
        return true;
    }
    if (registration.marker == iSingleComponent_) {
        found = IMediatorInterfaces::ISingleComponent;
    } else if (registration.marker == iComponents_) {
        found = IMediatorInterfaces::IComponents;
    } else {
        Veltra::Log::Warning("Not implemented interface for the mediator. " + std::string(registration.type.Name()));
        return false;
    }
    typeOfInterfaces_.emplace(registration.type, found);
    return true;
}

int MediatorSystem::Store(Registration registration, IMediatorInterfaces kind, SetMode setMode) {
    if (kind == IMediatorInterfaces::IComponents) {
        return componentList_.Add(registration.type, std::move(registration.value), registration.makeGroup);
    }
    return singleComponentList_.Add(registration.type, std::move(registration.value), setMode);
}

bool MediatorSystem::MayLookUp(CallerType caller, TypeKey requested) {
    // The lock is tested before the permissions, so a locked type is refused even to a listed
    // caller, and without the access warning below.
    if (permissionChecker_.IsLocked(requested)) {
        return false;
    }
    switch (permissionChecker_.CheckPermission(caller, requested)) {
        case PermissionStates::HaveAccess:
        case PermissionStates::PermissionNotFound:
            return true;
        case PermissionStates::HaveNoAccess:
            Veltra::Log::Warning("Have No Access " + caller.Name() + " -> " + std::string(requested.Name()));
            return false;
    }
    // Reached only if CheckPermission returns a value outside the enumeration; the lookup is then
    // refused.
    Veltra::Log::Error("ArgumentOutOfRangeException");
    return false;
}

bool MediatorSystem::DoGetSingleComponent(CallerType caller, TypeKey requested, bool loging,
                                          const ObjectReference*& value) {
    value = nullptr;
    if (MayLookUp(caller, requested)) {
        value = singleComponentList_.TryGet(requested);
    }
    // A refusal by MayLookUp also arrives here with a null value. With loging set, a caller
    // missing from the type's list thus produces two warnings: the access one, then this one.
    if (loging && value == nullptr) {
        ReportNotFound(requested.Name());
    }
    return value != nullptr;
}

bool MediatorSystem::DoGetComponents(CallerType caller, TypeKey requested, std::string_view listName, bool loging,
                                     ComponentGroupBase*& value) {
    value = nullptr;
    if (MayLookUp(caller, requested)) {
        value = componentList_.TryGet(requested);
    }
    // Names the caller's listName in the warning rather than the requested key.
    if (loging && value == nullptr) {
        ReportNotFound(listName);
    }
    return value != nullptr;
}

void MediatorSystem::ReportNotFound(std::string_view typeName) {
    Veltra::Log::Warning("Object of type " + std::string(typeName) + " was not found in the Mediator.");
}

}  // namespace General::Mediator
