#pragma once
// The name of a serialized field's type, for writers that key entries by type.
//
//   bool → "bool", int → "int", float → "float", double → "double", std::string → "string",
//   other integers → "int8".."int64" / "uint8".."uint64",
//   an enumeration → the name its EnumName specialisation declares,
//   std::vector<U> → "list<U>",
//   any type with `static std::string SerializedTypeName()` → what that returns.
//
// Declaring an enumeration's name, next to the enumeration:
//     template <> struct General::SaveLoad::EnumName<Ferrox::WeaponType> {
//         static constexpr std::string_view value = "WeaponType";
//     };

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace General::SaveLoad {

template <typename Enum>
struct EnumName {};

template <typename T>
struct TypeName {};

template <typename T>
concept HasTypeName = requires {
    { TypeName<T>::Get() } -> std::convertible_to<std::string>;
};

template <typename T>
concept NonBoolIntegral = std::integral<T> && !std::same_as<T, bool>;

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
    { EnumName<T>::value } -> std::convertible_to<std::string_view>;
};

template <typename T>
concept SelfNamed = requires {
    { T::SerializedTypeName() } -> std::convertible_to<std::string>;
};

template <>
struct TypeName<bool> {
    static std::string Get() { return "bool"; }
};

template <>
struct TypeName<float> {
    static std::string Get() { return "float"; }
};

template <>
struct TypeName<double> {
    static std::string Get() { return "double"; }
};

template <>
struct TypeName<std::string> {
    static std::string Get() { return "string"; }
};

template <NonBoolIntegral T>
struct TypeName<T> {
    static std::string Get() {
        if constexpr (std::same_as<T, int>) {
            return "int";
        } else {
            return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
        }
    }
};

template <NamedEnum T>
struct TypeName<T> {
    static std::string Get() { return std::string(EnumName<T>::value); }
};

template <HasTypeName U>
struct TypeName<std::vector<U>> {
    static std::string Get() { return "list<" + TypeName<U>::Get() + ">"; }
};

template <SelfNamed T>
struct TypeName<T> {
    static std::string Get() { return T::SerializedTypeName(); }
};

}  // namespace General::SaveLoad
