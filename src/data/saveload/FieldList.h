#pragma once
// Walking the field description of a type (see Field.h).

#include <tuple>
#include <utility>

namespace General::SaveLoad {

// A type that describes its serialized fields with a static `Fields()`.
template <typename T>
concept Described = requires {
    T::Fields();
};

// Calls `visit(field)` for every described field of T, in declaration order.
template <Described T, typename Visitor>
constexpr void ForEachField(Visitor&& visit) {
    std::apply([&visit](const auto&... field) { (visit(field), ...); }, T::Fields());
}

// Serializer hooks: BeforeWrite runs just before an object's fields are read for writing,
// AfterRead just after they have been filled. Any object may have either.
template <typename T>
concept HasBeforeWrite = requires(T& object) {
    object.BeforeWrite();
};

template <typename T>
concept HasAfterRead = requires(T& object) {
    object.AfterRead();
};

}  // namespace General::SaveLoad
