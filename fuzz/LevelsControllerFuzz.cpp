// The list of levels (assets/GameStart/LevelsController.json): the level files in play
// order. The level files are served from memory, so the search stays in the list's text:
// each shipped file's path gives a file naming its scene, "levels/broken" a file that is no
// JSON, anything else no file. A list that loads names at least one scene, no empty one and
// none twice, and a refusal always says why.

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "flow/FirstSceneConfig.h"

namespace {

std::optional<std::string> ServeLevelFile(std::string_view path) {
    static const std::set<std::string, std::less<>> shipped{
        "levels/heart", "levels/mushroom", "levels/frog",       "levels/robot",  "levels/rocket", "levels/car",
        "levels/castle", "levels/lighthouse", "levels/dragon", "levels/train", "levels/tree",   "levels/galleon"};
    if (path == "levels/broken") return std::string("{\"name\": ");
    if (!shipped.contains(path)) return std::nullopt;
    return "{\"name\": \"" + std::string(path.substr(path.find('/') + 1)) + "\"}";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Ferrox::Fuzz::EchoLogIfAsked(), true);
    (void)ready;
    std::string error;
    const auto config = Ferrox::FirstSceneConfig::FromText(Ferrox::Fuzz::Bytes(data, size), error, ServeLevelFile);
    if (!config) {
        if (error.empty()) Ferrox::Fuzz::Broken("LevelsControllerFuzz", "a refusal gives no reason");
        return 0;
    }
    if (config->levelScenesNames.empty()) Ferrox::Fuzz::Broken("LevelsControllerFuzz", "a loaded list is empty");
    std::set<std::string> seen;
    for (const std::string& name : config->levelScenesNames) {
        if (name.empty()) Ferrox::Fuzz::Broken("LevelsControllerFuzz", "a loaded list holds an empty name");
        if (!seen.insert(name).second) Ferrox::Fuzz::Broken("LevelsControllerFuzz", "a loaded list names a scene twice");
    }
    return 0;
}
