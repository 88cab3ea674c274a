#pragma once
// The registry's reference to one registered object, as it sits in a slot.
//
// An engine object is held by a liveness-checked handle: the scene owns it, and the
// handle reads "gone" once the engine destroys it. A plain object is held by a shared
// reference, which keeps it alive while it is registered, so it is never gone.
//
// The typed pointer is stored as the registration type (storedAs), and only ever read
// back as that same type; As<U>() checks that.

#include <cassert>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "core/mediator/MediatorEnums.h"
#include "core/mediator/TypeKey.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/system/Log.h"

namespace General::Mediator {

class ObjectReference {
public:
    // An empty reference: a missing value.
    ObjectReference() = default;

    // pointer: the object as its registration type T; object: the same object as an
    // engine object. Either being null gives an empty reference.
    template <typename T>
    static ObjectReference ToEngineObject(T* pointer, Veltra::Object* object);
    template <typename T>
    static ObjectReference ToPlainObject(std::shared_ptr<T> object);

    bool IsEmpty() const { return pointer_ == nullptr; }
    ComponentType Kind() const { return kind_; }
    // An engine object while the engine has not destroyed it; a plain object while held.
    bool IsAlive() const { return kind_ == ComponentType::VeltraType ? handle_.IsAlive() : pointer_ != nullptr; }
    TypeKey StoredAs() const { return storedAs_; }

    // The object as the type it was registered under. Reading it as another type is a
    // programming error.
    template <typename U>
    U* As() const;
    // The shared reference of a plain object; nullptr for an engine object.
    template <typename U>
    std::shared_ptr<U> SharedAs() const;

    void Clear() { *this = ObjectReference(); }

private:
    template <typename U>
    bool IsStoredAs() const;

    void* pointer_ = nullptr;
    Veltra::Handle<Veltra::Object> handle_;
    std::shared_ptr<void> plain_;
    TypeKey storedAs_;
    ComponentType kind_ = ComponentType::ObjectType;
};

template <typename T>
ObjectReference ObjectReference::ToEngineObject(T* pointer, Veltra::Object* object) {
    static_assert(!std::is_const_v<T>, "the registry hands out mutable objects; register a non-const one");
    ObjectReference reference;
    if (pointer == nullptr || object == nullptr) {
        return reference;
    }
    reference.pointer_ = static_cast<void*>(pointer);
    reference.handle_ = Veltra::Handle<Veltra::Object>(object);
    reference.storedAs_ = TypeKey::Of<T>();
    reference.kind_ = ComponentType::VeltraType;
    return reference;
}

template <typename T>
ObjectReference ObjectReference::ToPlainObject(std::shared_ptr<T> object) {
    static_assert(!std::is_const_v<T>, "the registry hands out mutable objects; register a non-const one");
    ObjectReference reference;
    if (object == nullptr) {
        return reference;
    }
    reference.pointer_ = static_cast<void*>(object.get());
    reference.plain_ = std::move(object);
    reference.storedAs_ = TypeKey::Of<T>();
    reference.kind_ = ComponentType::ObjectType;
    return reference;
}

template <typename U>
bool ObjectReference::IsStoredAs() const {
    if (storedAs_ == TypeKey::Of<U>()) {
        return true;
    }
    Veltra::Log::Error("Mediator: the object registered as " + std::string(storedAs_.Name()) + " was asked for as " +
                       std::string(TypeName<U>()) + "; slots are keyed by type, so this is a bug.");
    assert(false && "Mediator: a stored object was read back as a type other than the one it was registered under");
    return false;
}

template <typename U>
U* ObjectReference::As() const {
    if (pointer_ == nullptr || !IsStoredAs<U>()) {
        return nullptr;
    }
    return static_cast<U*>(pointer_);
}

template <typename U>
std::shared_ptr<U> ObjectReference::SharedAs() const {
    if (kind_ != ComponentType::ObjectType || pointer_ == nullptr || !IsStoredAs<U>()) {
        return nullptr;
    }
    // Aliasing: shares ownership with the registered reference, points at the typed object.
    return std::shared_ptr<U>(plain_, static_cast<U*>(pointer_));
}

}  // namespace General::Mediator
