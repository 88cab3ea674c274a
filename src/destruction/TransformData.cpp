/*
 * Converts a transform to and from a JSON object with a position of three numbers and a rotation
 * of four, in the order x, y, z, w. Reading checks both members in local arrays before it touches
 * the result, and reports the first problem in message.
 */
#include "destruction/TransformData.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

using OrderedJson = nlohmann::ordered_json;

// count finite numbers under name, into values.
template <std::size_t Count>
bool ReadNumbers(const OrderedJson& json, const char* name, std::array<float, Count>& values, std::string& message) {
    const auto member = json.find(name);
    // A missing member is no error: the array keeps the numbers the caller put in it.
    if (member == json.end()) return true;
    if (!member->is_array() || member->size() != Count) {
        message = std::string(name) + ": expected an array of " + std::to_string(Count) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < Count; ++i) {
        const OrderedJson& element = (*member)[i];
        // Anything that is not a number becomes NaN, so the single test below rejects it together
        // with infinities.
        const double number = element.is_number() ? element.get<double>() : std::numeric_limits<double>::quiet_NaN();
        // The range is checked as a double, before narrowing: 1e39 is finite here but too large
        // for a float. A bad second element of position is reported as "position[1]: expected a
        // number".
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
            message = std::string(name) + "[" + std::to_string(i) + "]: expected a number";
            return false;
        }
        values[i] = static_cast<float>(number);
    }
    return true;
}

}  // namespace

nlohmann::ordered_json General::SaveLoad::JsonCodec<Ferrox::TransformData>::Write(const Ferrox::TransformData& value) {
    OrderedJson json = OrderedJson::object();
    json["position"] = OrderedJson::array({value.position.x, value.position.y, value.position.z});
    json["rotation"] = OrderedJson::array({value.rotation.x, value.rotation.y, value.rotation.z, value.rotation.w});
    return json;
}

bool General::SaveLoad::JsonCodec<Ferrox::TransformData>::Read(const nlohmann::ordered_json& json,
                                                               Ferrox::TransformData& value, std::string& message) {
    if (!json.is_object()) {
        message = "expected an object";
        return false;
    }
    // Starting from the current values lets a file give only one of the two members. A failure in
    // rotation also leaves the position in value unchanged, since both are assigned only after
    // both reads succeed.
    std::array<float, 3> position{value.position.x, value.position.y, value.position.z};
    std::array<float, 4> rotation{value.rotation.x, value.rotation.y, value.rotation.z, value.rotation.w};
    if (!ReadNumbers(json, "position", position, message) || !ReadNumbers(json, "rotation", rotation, message))
        return false;
    value.position = {position[0], position[1], position[2]};
    value.rotation = Veltra::Quaternion{rotation[0], rotation[1], rotation[2], rotation[3]};
    return true;
}
