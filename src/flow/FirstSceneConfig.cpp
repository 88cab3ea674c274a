#include "flow/FirstSceneConfig.h"

#include <nlohmann/json.hpp>

namespace Ferrox {

std::optional<FirstSceneConfig> FirstSceneConfig::FromText(std::string_view text, std::string& error) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the first scene's configuration is not a JSON object";
        return std::nullopt;
    }
    const auto names = root.find("levelScenesNames");
    if (names == root.end() || !names->is_array()) {
        error = "the first scene's configuration has no list \"levelScenesNames\"";
        return std::nullopt;
    }
    FirstSceneConfig config;
    for (const nlohmann::json& name : *names) {
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            error = "\"levelScenesNames\" holds something that is not a scene name: " + name.dump();
            return std::nullopt;
        }
        config.levelScenesNames.push_back(name.get<std::string>());
    }
    if (config.levelScenesNames.empty()) {
        error = "\"levelScenesNames\" is empty: the game needs at least one level scene";
        return std::nullopt;
    }
    return config;
}

}  // namespace Ferrox
