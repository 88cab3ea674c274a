#pragma once
// The configuration shared by the cubes of one wall: which physics layer a cube is on
// while it can be hit and once it is knocked out, and how far a damaged cube tilts.
//
// Every value is authored. A wall holds one CubeConfig by shared_ptr and hands the same
// one to each of its cubes.
//
// File form (a level file's "cubeConfig"; every member optional):
//   {"activeLayer": 8, "fallLayer": 9, "damagedZOffsetMin": -20, "damagedZOffsetMax": 20}
// The layers are written as their plain index rather than as the layer record, because
// that is how a level designer thinks of them.

#include <array>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "data/saveload/JsonCodec.h"
#include "destruction/PhysicsLayers.h"
#include "framework/VeltraLayer.h"

namespace Ferrox {

struct CubeConfig {
    General::VeltraLayer activeLayer{PhysicsLayers::ActiveCube};
    General::VeltraLayer fallLayer{PhysicsLayers::FallingCube};
    // Degrees about Z; a damaged cube tilts to a random angle between the two.
    float damagedZOffsetMin = -20.0f;
    float damagedZOffsetMax = 20.0f;

    int ActiveLayerIndex() const { return activeLayer.layerIndex; }
    int FallLayerIndex() const { return fallLayer.layerIndex; }
    float DamagedZOffsetMin() const { return damagedZOffsetMin; }
    float DamagedZOffsetMax() const { return damagedZOffsetMax; }
};

}  // namespace Ferrox

template <>
struct General::SaveLoad::JsonCodec<Ferrox::CubeConfig> {
    static constexpr std::array<std::string_view, 4> KnownFields() {
        return {"activeLayer", "fallLayer", "damagedZOffsetMin", "damagedZOffsetMax"};
    }
    static nlohmann::ordered_json Write(const Ferrox::CubeConfig& value);
    // Members that are missing keep their current values; a member of the wrong kind fails
    // with its name in the message ("activeLayer: expected an integer").
    static bool Read(const nlohmann::ordered_json& json, Ferrox::CubeConfig& value, std::string& message);
};
