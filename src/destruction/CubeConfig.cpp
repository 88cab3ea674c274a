/*
 * Converts a cube configuration to and from a JSON object with two layer indices and two angles.
 * An absent member leaves the value as it was, so a partial file keeps what the caller put there.
 * A member that is present must have the right kind and fit the field's type. Reading stops at the
 * first that does not, and the members before it have been stored by then.
 */
#include "destruction/CubeConfig.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using OrderedJson = nlohmann::ordered_json;

// Layer indices are small integers; anything else is a mistake in the file.
bool ReadLayer(const OrderedJson& json, const char* name, General::VeltraLayer& layer, std::string& message) {
    const auto member = json.find(name);
    if (member == json.end()) return true;
    if (!member->is_number_integer()) {
        message = std::string(name) + ": expected an integer";
        return false;
    }
    // Unsigned numbers are compared before any conversion to signed: 18446744073709551615 would
    // become -1 as a signed 64-bit integer and pass the range test below. The 0 chosen for a
    // number that is too large is never stored, as `tooLarge` alone refuses it.
    const bool tooLarge = member->is_number_unsigned() &&
                          member->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const auto index = tooLarge ? std::int64_t{0} : member->get<std::int64_t>();
    if (tooLarge || index < std::numeric_limits<int>::min() || index > std::numeric_limits<int>::max()) {
        message = std::string(name) + ": value out of range";
        return false;
    }
    layer.layerIndex = static_cast<int>(index);
    return true;
}

bool ReadAngle(const OrderedJson& json, const char* name, float& angle, std::string& message) {
    const auto member = json.find(name);
    if (member == json.end()) return true;
    if (!member->is_number()) {
        message = std::string(name) + ": expected a number";
        return false;
    }
    const double degrees = member->get<double>();
    // Tested as a double, before narrowing: 1e39 is finite there but lies beyond the largest
    // float, about 3.4e38.
    if (!std::isfinite(degrees) || std::fabs(degrees) > std::numeric_limits<float>::max()) {
        message = std::string(name) + ": value out of range";
        return false;
    }
    angle = static_cast<float>(degrees);
    return true;
}

}  // namespace

// An ordered_json keeps insertion order, so the members appear in the file in the order they are
// set here.
nlohmann::ordered_json General::SaveLoad::JsonCodec<Ferrox::CubeConfig>::Write(const Ferrox::CubeConfig& value) {
    OrderedJson json = OrderedJson::object();
    json["activeLayer"] = value.ActiveLayerIndex();
    json["fallLayer"] = value.FallLayerIndex();
    json["damagedZOffsetMin"] = value.damagedZOffsetMin;
    json["damagedZOffsetMax"] = value.damagedZOffsetMax;
    return json;
}

bool General::SaveLoad::JsonCodec<Ferrox::CubeConfig>::Read(const nlohmann::ordered_json& json,
                                                            Ferrox::CubeConfig& value, std::string& message) {
    if (!json.is_object()) {
        message = "expected an object";
        return false;
    }
    // Each && goes on only after a success, so `message` describes the one member that failed.
    return ReadLayer(json, "activeLayer", value.activeLayer, message) &&
           ReadLayer(json, "fallLayer", value.fallLayer, message) &&
           ReadAngle(json, "damagedZOffsetMin", value.damagedZOffsetMin, message) &&
           ReadAngle(json, "damagedZOffsetMax", value.damagedZOffsetMax, message);
}
