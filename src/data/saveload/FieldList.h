#pragma once
// Walking the field description of a type (see Field.h).

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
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

template <Described T>
constexpr std::size_t PersistedFieldCount() {
    std::size_t count = 0;
    ForEachField<T>([&count](const auto& field) {
        if constexpr (std::remove_cvref_t<decltype(field)>::kPersisted) {
            ++count;
        }
    });
    return count;
}

// The names a file may hold for a T, in declaration order: a not-persisted field is never
// read, so a file that sets one is as wrong as one that misspells a name.
template <Described T>
constexpr std::array<std::string_view, PersistedFieldCount<T>()> PersistedFieldNames() {
    std::array<std::string_view, PersistedFieldCount<T>()> names{};
    std::size_t next = 0;
    ForEachField<T>([&](const auto& field) {
        if constexpr (std::remove_cvref_t<decltype(field)>::kPersisted) {
            names[next++] = field.Name();
        }
    });
    return names;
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
