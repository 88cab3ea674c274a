#pragma once
// The customisation point for a value type that the JSON serializer cannot write by itself
// (a reference to a scene object, say). Specialise it next to the type:
//
//     template <> struct General::SaveLoad::JsonCodec<Thing> {
//         static nlohmann::ordered_json Write(const Thing& value);
//         // On failure: return false and say why in `message` (the serializer adds the path).
//         static bool Read(const nlohmann::ordered_json& json, Thing& value, std::string& message);
//     };
//
// A codec takes precedence over the serializer's own handling of the type.
//
// A codec that reads an object of named members may also list those names, so that a strict
// read (JsonSerializer.h) refuses a member the codec would pass over:
//
//         static constexpr std::array<std::string_view, 2> KnownFields() { return {"x", "y"}; }

#include <concepts>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace General::SaveLoad {

template <typename T>
struct JsonCodec {};

template <typename T>
concept HasJsonCodec = requires(const T& value, const nlohmann::ordered_json& json, T& out, std::string& message) {
    { JsonCodec<T>::Write(value) } -> std::convertible_to<nlohmann::ordered_json>;
    { JsonCodec<T>::Read(json, out, message) } -> std::same_as<bool>;
};

template <typename T>
concept HasCodecKnownFields = requires {
    JsonCodec<T>::KnownFields();
};

}  // namespace General::SaveLoad
