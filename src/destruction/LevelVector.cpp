/*
 * Translates an optional point to and from JSON: null stands for no point, and an object goes
 * through the serializer of LevelVector's own fields.
 */
#include "destruction/LevelVector.h"

#include "data/saveload/JsonSerializer.h"

nlohmann::ordered_json General::SaveLoad::JsonCodec<std::optional<Ferrox::LevelVector>>::Write(
    const std::optional<Ferrox::LevelVector>& value) {
    if (!value) return nullptr;
    Ferrox::LevelVector copy = *value;
    return JsonSerializer::Write(copy);
}

bool General::SaveLoad::JsonCodec<std::optional<Ferrox::LevelVector>>::Read(const nlohmann::ordered_json& json,
                                                                            std::optional<Ferrox::LevelVector>& value,
                                                                            std::string& message) {
    if (json.is_null()) {
        value.reset();
        return true;
    }
    if (!json.is_object()) {
        message = "expected an object such as {\"x\": 1, \"y\": 2}";
        return false;
    }
    // Reading goes into a local first, so a bad member returns false with the caller's value
    // unchanged.
    Ferrox::LevelVector point;
    if (!JsonSerializer::Read(json, point, &message)) return false;
    value = point;
    return true;
}
