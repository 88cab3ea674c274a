#pragma once
// A reference to an engine object that knows when the object is gone.
//
// Store handles, not pointers: a raw pointer to an engine object is good for the
// current call only. A handle to a destroyed object reads as empty for ever,
// even when its slot is reused by a new object.

#include <cassert>
#include <type_traits>

#include "platform/core/Object.h"

namespace Veltra {

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), id_(object ? object->Id() : ObjectId{}) {}
    Handle(T& object) : Handle(&object) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : object_(other.Get()), id_(other.Id()) {}

    // The object, or nullptr when there is none or it has been destroyed.
    T* Get() const { return ObjectTable::IsAlive(id_) ? object_ : nullptr; }
    bool IsAlive() const { return ObjectTable::IsAlive(id_); }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const {
        assert(IsAlive() && "Handle: the object has been destroyed; check the handle before using it");
        return object_;
    }
    T& operator*() const { return *operator->(); }
    ObjectId Id() const { return id_; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    T* object_ = nullptr;
    ObjectId id_;
};

}  // namespace Veltra
