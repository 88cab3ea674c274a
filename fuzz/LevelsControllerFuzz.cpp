// The first scene's list of level scenes (assets/GameStart/LevelsController.json). A list
// that loads names at least one scene and no empty one, and a refusal always says why.

#include <string>

#include "FuzzSupport.h"
#include "flow/FirstSceneConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (Ferrox::Fuzz::EchoLogIfAsked(), true);
    (void)ready;
    std::string error;
    const auto config = Ferrox::FirstSceneConfig::FromText(Ferrox::Fuzz::Bytes(data, size), error);
    if (!config) {
        if (error.empty()) Ferrox::Fuzz::Broken("LevelsControllerFuzz", "a refusal gives no reason");
        return 0;
    }
    if (config->levelScenesNames.empty()) Ferrox::Fuzz::Broken("LevelsControllerFuzz", "a loaded list is empty");
    for (const std::string& name : config->levelScenesNames)
        if (name.empty()) Ferrox::Fuzz::Broken("LevelsControllerFuzz", "a loaded list holds an empty name");
    return 0;
}
