#pragma once
// The component registry, as game code sees it: register an object under a type, look
// the registered object of a type up (naming the caller), and wait for one to appear.
//
// The typed operations here are templates that work out at compile time what the
// registry needs to know about a type (its identity, its name, its marker interface, how
// to hold it) and hand that to the implementation's untyped operations (MediatorSystem).
//
// Two kinds of object can be registered:
//   - engine objects (components, scene objects), by pointer: `Add(this, SetMode::Force)`.
//     The scene owns them; the registry sees it when the engine destroys one. An interface
//     key may be registered by pointer too, when the object behind it is an engine object.
//   - plain objects, by std::shared_ptr: `Add<IAdsWrapper>(wrapper, SetMode::None)`.
//     The registry keeps them alive while they are registered.
// The object is registered under the static type T, not under its run-time type.
//
// Lookups name the caller by its static type (the type of `appealType`), which is what
// permission lists are checked against. They do not allocate: messages are only built
// when they are written.
//
// Main thread only.

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/mediator/CallerType.h"
#include "core/mediator/ComponentGroup.h"
#include "core/mediator/ComponentGroupBase.h"
#include "core/mediator/IComponents.h"
#include "core/mediator/ISingleComponent.h"
#include "core/mediator/LookupCompletion.h"
#include "core/mediator/MediatorEnums.h"
#include "core/mediator/ObjectReference.h"
#include "core/mediator/PermissionChecker.h"
#include "core/mediator/Registration.h"
#include "core/mediator/TypeKey.h"
#include "core/mediator/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/system/Log.h"

namespace General::Mediator {

class IMediator {
public:
    IMediator();
    // Ends the waiting lookups that this registry owns; the others notice at their next
    // attempt that it is gone.
    virtual ~IMediator();
    IMediator(const IMediator&) = delete;
    IMediator& operator=(const IMediator&) = delete;

    // 1. Locks a requested type against every caller, or unlocks it.
    void SetLock(TypeKey type, bool lockedState) { DoSetLock(type, lockedState); }
    template <typename T>
    void SetLock(bool lockedState) {
        DoSetLock(TypeKey::Of<T>(), lockedState);
    }

    // 2. Registers under T. Gives the slot index (0 or more), or -1 when refused.
    template <typename T>
    requires std::is_polymorphic_v<T>
    int Add(T* component, SetMode setMode);
    template <typename T>
    requires(!std::is_base_of_v<Veltra::Object, T>) int Add(std::shared_ptr<T> object, SetMode setMode);

    // 3. As 2, and first restricts lookups of T to callers of the given types
    //    (std::nullopt: a missing list, refused).
    template <typename T>
    requires std::is_polymorphic_v<T>
    int Add(T* component, SetMode setMode, PermissionTypes permissionTypes);
    template <typename T>
    requires(!std::is_base_of_v<Veltra::Object, T>) int Add(std::shared_ptr<T> object, SetMode setMode,
                                                            PermissionTypes permissionTypes);

    // 4. The registered single component U, or nullptr. With loging, a miss is reported.
    //    The pointer is good for the current call; keep a Veltra::Handle or look it up again.
    template <typename U, typename Caller>
    bool GetSingleComponent(const Caller* appealType, U*& value, bool loging = true);
    //    For plain objects that the caller keeps: shares the registry's reference.
    //    An engine object registered under U cannot be shared: false and nullptr (with
    //    loging, a warning that names the pointer form).
    template <typename U, typename Caller>
    requires(!std::is_base_of_v<Veltra::Object, U>) bool GetSingleComponent(const Caller* appealType,
                                                                            std::shared_ptr<U>& value,
                                                                            bool loging = true);

    // 5. The registry's own group of U (not a copy), pruned of gone members; true for a
    //    live group even when it is now empty.
    template <typename U, typename Caller>
    bool GetComponents(const Caller* appealType, const ComponentGroup<U>*& value, bool loging = true);

    // 6. Waits up to searchTime seconds of game time for a non-empty group U, then calls
    //    items with it. The first attempt is made at once, then one per frame. The wait is
    //    a routine owned by the caller when it is a component (it ends with it), else by
    //    the registry.
    template <typename U, typename Caller>
    std::shared_ptr<LookupCompletion> GetComponentsAsync(const Caller* appealType,
                                                         std::function<void(const ComponentGroup<U>&)> items,
                                                         float searchTime);

    // 7. As 6, for a single component.
    template <typename U, typename Caller>
    std::shared_ptr<LookupCompletion> GetSingleComponentsAsync(const Caller* appealType, std::function<void(U*)> item,
                                                               float searchTime);

protected:
    virtual void DoSetLock(TypeKey type, bool lockedState) = 0;
    virtual int DoAdd(Registration registration, SetMode setMode) = 0;
    virtual int DoAddWithPermissions(Registration registration, SetMode setMode, PermissionTypes permissionTypes) = 0;
    // value: the present object, or nullptr.
    virtual bool DoGetSingleComponent(CallerType caller, TypeKey requested, bool loging,
                                      const ObjectReference*& value) = 0;
    // listName: the name of the handed-out list type, for the not-found message.
    virtual bool DoGetComponents(CallerType caller, TypeKey requested, std::string_view listName, bool loging,
                                 ComponentGroupBase*& value) = 0;

private:
    template <typename T>
    static constexpr TypeKey MarkerOf();
    template <typename T>
    static bool MakeRegistration(T* component, Registration& registration);
    template <typename T>
    static Registration MakeRegistration(std::shared_ptr<T> object);
    template <typename U>
    static const ComponentGroup<U>* AsGroup(const ComponentGroupBase* group);

    template <typename Caller>
    const void* RoutineOwner(const Caller* appealType) const;
    // Starts the waiting routine. attempt makes one quiet lookup and, on success, calls the
    // caller's callback; it gives whether the lookup succeeded.
    std::shared_ptr<LookupCompletion> StartLookup(const void* owner, std::string_view typeName,
                                                  std::function<bool()> attempt, float searchTime);
    static std::shared_ptr<LookupCompletion> RefuseSearchTime();
    // A waiting lookup needs the engine's routines; without an engine it fails at once.
    static std::shared_ptr<LookupCompletion> RefuseWithoutEngine(std::string_view typeName);
    static void ReportNotShareable(std::string_view typeName);
    static bool IsUsableSearchTime(float searchTime) { return searchTime > 0.0f; }

    // Not a template, and defined in IMediator.cpp: clang 14 with the undefined-behaviour
    // sanitizer cannot emit a coroutine instantiated from a template ("Cannot represent a
    // difference across sections"), and one routine for every type is all it takes anyway.
    static Veltra::Routine WaitFor(std::weak_ptr<const int> lifetime, std::string_view typeName,
                                   std::function<bool()> attempt, float searchTime,
                                   std::shared_ptr<LookupCompletion> completion);
    // Runs one attempt; true when the lookup is finished (found, or failed with an exception).
    static bool RunAttempt(const std::function<bool()>& attempt, LookupCompletion& completion);
    class AbandonGuard;

    // Expires with the registry, so that a waiting lookup owned by a component can tell.
    std::shared_ptr<const int> lifetime_;
};

// ---------------------------------------------------------------- registration

template <typename T>
constexpr TypeKey IMediator::MarkerOf() {
    // A type that carries both markers counts as a single component.
    if constexpr (std::is_base_of_v<ISingleComponent, T>) {
        return TypeKey::Of<ISingleComponent>();
    } else if constexpr (std::is_base_of_v<IComponents, T>) {
        return TypeKey::Of<IComponents>();
    } else {
        return TypeKey{};
    }
}

template <typename T>
bool IMediator::MakeRegistration(T* component, Registration& registration) {
    Veltra::Object* object = nullptr;
    if constexpr (std::is_base_of_v<Veltra::Object, T>) {
        object = component;
    } else {
        object = dynamic_cast<Veltra::Object*>(component);
        if (component != nullptr && object == nullptr) {
            Veltra::Log::Error("Mediator: the object offered as " + std::string(TypeName<T>()) +
                               " is not an engine object; register plain objects through std::shared_ptr.");
            return false;
        }
    }
    registration = Registration{TypeKey::Of<T>(), MarkerOf<T>(), ObjectReference::ToEngineObject(component, object),
                                &ComponentGroup<T>::Make};
    return true;
}

template <typename T>
Registration IMediator::MakeRegistration(std::shared_ptr<T> object) {
    return Registration{TypeKey::Of<T>(), MarkerOf<T>(), ObjectReference::ToPlainObject(std::move(object)),
                        &ComponentGroup<T>::Make};
}

template <typename T>
requires std::is_polymorphic_v<T>
int IMediator::Add(T* component, SetMode setMode) {
    Registration registration;
    if (!MakeRegistration(component, registration)) {
        return -1;
    }
    return DoAdd(std::move(registration), setMode);
}

template <typename T>
requires(!std::is_base_of_v<Veltra::Object, T>) int IMediator::Add(std::shared_ptr<T> object, SetMode setMode) {
    return DoAdd(MakeRegistration(std::move(object)), setMode);
}

template <typename T>
requires std::is_polymorphic_v<T>
int IMediator::Add(T* component, SetMode setMode, PermissionTypes permissionTypes) {
    Registration registration;
    if (!MakeRegistration(component, registration)) {
        return -1;
    }
    return DoAddWithPermissions(std::move(registration), setMode, permissionTypes);
}

template <typename T>
requires(!std::is_base_of_v<Veltra::Object, T>) int IMediator::Add(std::shared_ptr<T> object, SetMode setMode,
                                                                   PermissionTypes permissionTypes) {
    return DoAddWithPermissions(MakeRegistration(std::move(object)), setMode, permissionTypes);
}

// ---------------------------------------------------------------- lookups

template <typename U, typename Caller>
bool IMediator::GetSingleComponent(const Caller* appealType, U*& value, bool loging) {
    const ObjectReference* found = nullptr;
    const bool result = DoGetSingleComponent(CallerType::Of(appealType), TypeKey::Of<U>(), loging, found);
    value = found != nullptr ? found->As<U>() : nullptr;
    return result;
}

template <typename U, typename Caller>
requires(!std::is_base_of_v<Veltra::Object, U>) bool IMediator::GetSingleComponent(const Caller* appealType,
                                                                                   std::shared_ptr<U>& value,
                                                                                   bool loging) {
    const ObjectReference* found = nullptr;
    DoGetSingleComponent(CallerType::Of(appealType), TypeKey::Of<U>(), loging, found);
    value = found != nullptr ? found->SharedAs<U>() : nullptr;
    if (found != nullptr && value == nullptr && loging) {
        ReportNotShareable(TypeName<U>());
    }
    return value != nullptr;
}

template <typename U>
const ComponentGroup<U>* IMediator::AsGroup(const ComponentGroupBase* group) {
    static_assert(!std::is_const_v<U>, "look groups up by their non-const registration type");
    if (group == nullptr) {
        return nullptr;
    }
    // The group of U's slot was made by U's own registration, so this only fails on a bug.
    assert(group->MemberType() == TypeKey::Of<U>() && "Mediator: a group slot holds members of another type");
    return static_cast<const ComponentGroup<U>*>(group);
}

template <typename U, typename Caller>
bool IMediator::GetComponents(const Caller* appealType, const ComponentGroup<U>*& value, bool loging) {
    ComponentGroupBase* found = nullptr;
    const bool result =
        DoGetComponents(CallerType::Of(appealType), TypeKey::Of<U>(), TypeName<ComponentGroup<U>>(), loging, found);
    value = AsGroup<U>(found);
    return result;
}

// ---------------------------------------------------------------- waiting lookups

template <typename Caller>
const void* IMediator::RoutineOwner(const Caller* appealType) const {
    if constexpr (std::is_base_of_v<Veltra::Component, Caller>) {
        if (appealType != nullptr) {
            // The engine stops a component's routines by its Component address.
            return static_cast<const Veltra::Component*>(appealType);
        }
    }
    return this;
}

template <typename U, typename Caller>
std::shared_ptr<LookupCompletion> IMediator::GetSingleComponentsAsync(const Caller* appealType,
                                                                      std::function<void(U*)> item, float searchTime) {
    if (!IsUsableSearchTime(searchTime)) {
        return RefuseSearchTime();
    }
    auto attempt = [this, caller = CallerType::Of(appealType), item = std::move(item)] {
        const ObjectReference* found = nullptr;
        if (!DoGetSingleComponent(caller, TypeKey::Of<U>(), false, found) || found == nullptr) {
            return false;
        }
        if (item) {
            item(found->As<U>());
        }
        return true;
    };
    return StartLookup(RoutineOwner(appealType), TypeName<U>(), std::move(attempt), searchTime);
}

template <typename U, typename Caller>
std::shared_ptr<LookupCompletion> IMediator::GetComponentsAsync(const Caller* appealType,
                                                                std::function<void(const ComponentGroup<U>&)> items,
                                                                float searchTime) {
    if (!IsUsableSearchTime(searchTime)) {
        return RefuseSearchTime();
    }
    auto attempt = [this, caller = CallerType::Of(appealType), items = std::move(items)] {
        ComponentGroupBase* found = nullptr;
        if (!DoGetComponents(caller, TypeKey::Of<U>(), TypeName<ComponentGroup<U>>(), false, found)) {
            return false;
        }
        const ComponentGroup<U>* group = AsGroup<U>(found);
        if (group == nullptr || group->Empty()) {
            return false;
        }
        if (items) {
            items(*group);
        }
        return true;
    };
    return StartLookup(RoutineOwner(appealType), TypeName<U>(), std::move(attempt), searchTime);
}

}  // namespace General::Mediator
