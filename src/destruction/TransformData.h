#pragma once
// The stored default pose of one cube: where a new attempt puts it back.
//
// File form: {"position": [x, y, z], "rotation": [x, y, z, w]}.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/saveload/JsonCodec.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Ferrox {

struct TransformData {
    Veltra::Vector3 position;
    Veltra::Quaternion rotation = Veltra::Quaternion::Identity();

    // Containers create entries empty before they fill them.
    TransformData() = default;
    TransformData(const Veltra::Vector3& worldPosition, const Veltra::Quaternion& worldRotation)
        : position(worldPosition), rotation(worldRotation) {}

    friend bool operator==(const TransformData&, const TransformData&) = default;
};

}  // namespace Ferrox

template <>
struct General::SaveLoad::JsonCodec<Ferrox::TransformData> {
    static nlohmann::ordered_json Write(const Ferrox::TransformData& value);
    static bool Read(const nlohmann::ordered_json& json, Ferrox::TransformData& value, std::string& message);
};
