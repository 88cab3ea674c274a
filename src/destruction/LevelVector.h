#pragma once
// A point or a size in a level file, in world units: {"x": 1, "y": 2, "z": 0}, each
// member optional (0 when left out). Where a level may leave a point out for the game to
// choose, the member is a std::optional<LevelVector>.

#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "data/saveload/Field.h"
#include "data/saveload/FieldList.h"
#include "data/saveload/JsonCodec.h"
#include "platform/math/Vector3.h"

namespace Ferrox {

struct LevelVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Veltra::Vector3 ToVector3() const { return {x, y, z}; }

    friend bool operator==(const LevelVector&, const LevelVector&) = default;

    static constexpr auto Fields() {
        using General::SaveLoad::Field;
        return std::tuple{Field{"x", &LevelVector::x}, Field{"y", &LevelVector::y}, Field{"z", &LevelVector::z}};
    }
};

}  // namespace Ferrox

// Left out of the file: none; null: none; an object: that point.
template <>
struct General::SaveLoad::JsonCodec<std::optional<Ferrox::LevelVector>> {
    static constexpr auto KnownFields() { return PersistedFieldNames<Ferrox::LevelVector>(); }
    static nlohmann::ordered_json Write(const std::optional<Ferrox::LevelVector>& value);
    static bool Read(const nlohmann::ordered_json& json, std::optional<Ferrox::LevelVector>& value,
                     std::string& message);
};
