#pragma once
// A per-type identity: the address of a static object that exists once per type. It
// carries the type's full name, so that messages can name a type without building
// anything until they are written, and the type's std::type_info, so that the type of an
// object known only at run time (a caller passed by a base-class pointer) can be matched
// against it (CallerType).
//
// Keys are cheap to copy and compare and hash as a pointer, so looking a type up in a
// map keyed by TypeKey allocates nothing. A default key names no type (a "missing type").
// const and reference qualifiers are ignored: Of<const T&>() == Of<T>().

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/mediator/TypeName.h"

namespace General::Mediator {

class TypeKey {
public:
    constexpr TypeKey() = default;

    template <typename T>
    static constexpr TypeKey Of();

    constexpr bool IsNull() const { return identity_ == nullptr; }
    // The full name; empty for a default key.
    constexpr std::string_view Name() const { return identity_ != nullptr ? identity_->name : std::string_view{}; }
    // The type's run-time type information; nullptr for a default key.
    constexpr const std::type_info* RunTimeType() const { return identity_ != nullptr ? identity_->type : nullptr; }
    std::size_t Hash() const { return std::hash<const void*>{}(identity_); }

    friend constexpr bool operator==(TypeKey, TypeKey) = default;

    struct Identity {
        std::string_view name;
        const std::type_info* type;
    };

private:
    constexpr explicit TypeKey(const Identity* identity) : identity_(identity) {}

    const Identity* identity_ = nullptr;
};

namespace TypeKeyDetail {

// One per type; a static constexpr member is inline, so the program holds exactly one.
template <typename T>
struct Tag {
    static constexpr TypeKey::Identity identity{TypeName<T>(), &typeid(T)};
};

}  // namespace TypeKeyDetail

template <typename T>
constexpr TypeKey TypeKey::Of() {
    return TypeKey(&TypeKeyDetail::Tag<std::remove_cvref_t<T>>::identity);
}

}  // namespace General::Mediator

template <>
struct std::hash<General::Mediator::TypeKey> {
    std::size_t operator()(General::Mediator::TypeKey key) const noexcept { return key.Hash(); }
};
