#pragma once
// The registry's enumerations. Their values are fixed: other code and saved
// diagnostics rely on the numbers, so never renumber them.

#include <string_view>

namespace General::Mediator {

// How a registration treats an object already registered under the same type.
enum class SetMode : int {
    // Refuse while the earlier object is still alive.
    None = 0,
    // Take over the type's slot silently, whatever was there.
    Force = 1,
};

// What kind of object a slot holds, which decides how the registry tells that it is gone.
enum class ComponentType : int {
    // An engine object (a component or scene object) that the engine may destroy
    // behind the registry's back.
    VeltraType = 0,
    // A plain object, which the registry keeps alive while it is registered.
    ObjectType = 1,
};

enum class PermissionStates : int {
    HaveAccess = 0,
    HaveNoAccess = 1,
    PermissionNotFound = 2,
};

// Which of the two marker interfaces a registered type carries.
enum class IMediatorInterfaces : int {
    IComponents = 0,
    ISingleComponent = 1,
};

// The names the registry prints in its messages ("VeltraType", "ObjectType").
constexpr std::string_view ComponentTypeName(ComponentType type) {
    switch (type) {
        case ComponentType::VeltraType:
            return "VeltraType";
        case ComponentType::ObjectType:
            return "ObjectType";
    }
    return "Unknown";
}

}  // namespace General::Mediator
