#pragma once
// The kinds of member the serializers tell apart beyond the field description:
// lists, and owning pointers to described objects (written as the object, made
// when read). Shared by the JSON and the XML form.

#include <memory>
#include <type_traits>
#include <vector>

namespace General::SaveLoad::Kinds {

template <typename T>
struct IsVector : std::false_type {};
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <typename T>
struct IsOwningPointer : std::false_type {};
template <typename U, typename D>
struct IsOwningPointer<std::unique_ptr<U, D>> : std::true_type {};
template <typename U>
struct IsOwningPointer<std::shared_ptr<U>> : std::true_type {};

// For a static_assert in the last branch of an if constexpr chain.
template <typename>
inline constexpr bool kAlwaysFalse = false;

}  // namespace General::SaveLoad::Kinds
