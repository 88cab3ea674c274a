#pragma once
// What a designer tunes in the first scene, read from "assets/GameStart/LevelsController.json":
//
//     { "levelScenesNames": ["Heart", "Robot", "Castle"] }
//
// levelScenesNames: the level scenes, in the order the first levels are played; after the
// last one, levels draw from the whole list at random. The list must name at least one
// scene. A file that is not JSON, lacks the list, holds anything but names in it or holds
// none is refused as a whole with the reason, and the first scene is not loaded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ferrox {

struct FirstSceneConfig {
    static constexpr const char* ResourcePath = "GameStart/LevelsController";

    std::vector<std::string> levelScenesNames;

    static std::optional<FirstSceneConfig> FromText(std::string_view text, std::string& error);
};

}  // namespace Ferrox
