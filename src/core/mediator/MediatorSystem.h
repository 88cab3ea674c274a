#pragma once
// The registry behind IMediator: the single and group lists, the permission checker and
// the cache of which marker each registered type carries.
//
// Registration: a missing value or permission list is refused; the type's marker is
// taken from the cache or, the first time, from what the compiler found, and cached; a
// type without a marker is refused every time it is offered. Single types go to the
// single list with the set mode; group types go to the group list, where the set mode
// does not apply.
//
// A lookup: a locked type gives nothing; otherwise the permission list of the type, if
// it has one, decides; then the list's liveness check. Every miss is reported when the
// caller asked for it.

#include <string_view>
#include <unordered_map>

#include "core/mediator/ComponentList.h"
#include "core/mediator/IMediator.h"
#include "core/mediator/MediatorEnums.h"
#include "core/mediator/PermissionChecker.h"
#include "core/mediator/SingleComponentList.h"
#include "core/mediator/TypeKey.h"

namespace General::Mediator {

class MediatorSystem final : public IMediator {
public:
    using InterfacesMap = std::unordered_map<TypeKey, IMediatorInterfaces>;

    MediatorSystem();

    // Which marker each type registered so far carries.
    const InterfacesMap& TypeOfInterfaces() const { return typeOfInterfaces_; }
    const SingleComponentList& SingleComponents() const { return singleComponentList_; }
    const ComponentList& Components() const { return componentList_; }
    const PermissionChecker& Permissions() const { return permissionChecker_; }

private:
    void DoSetLock(TypeKey type, bool lockedState) override;
    int DoAdd(Registration registration, SetMode setMode) override;
    int DoAddWithPermissions(Registration registration, SetMode setMode, PermissionTypes permissionTypes) override;
    bool DoGetSingleComponent(CallerType caller, TypeKey requested, bool loging,
                              const ObjectReference*& value) override;
    bool DoGetComponents(CallerType caller, TypeKey requested, std::string_view listName, bool loging,
                         ComponentGroupBase*& value) override;

    // The cached or newly found marker of the registration's type; false (and a warning)
    // for a type without one.
    bool FindInterface(const Registration& registration, IMediatorInterfaces& found);
    int Store(Registration registration, IMediatorInterfaces kind, SetMode setMode);
    // Whether the lock and the permissions let the caller look requested up.
    bool MayLookUp(CallerType caller, TypeKey requested);
    static void ReportNotFound(std::string_view typeName);

    const TypeKey iComponents_;
    const TypeKey iSingleComponent_;
    SingleComponentList singleComponentList_;
    ComponentList componentList_;
    PermissionChecker permissionChecker_;
    InterfacesMap typeOfInterfaces_;
};

}  // namespace General::Mediator
