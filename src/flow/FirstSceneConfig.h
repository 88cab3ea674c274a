#pragma once
// What a designer tunes in the first scene, read from "assets/GameStart/LevelsController.json":
// the list of level files in play order (LevelList.h). The levels controller gets their
// scene names: the first levels are played in that order; after the last one, levels draw
// from the whole list at random. A list that cannot be read is refused as a whole with the
// reason, and the first scene is not loaded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "destruction/LevelList.h"

namespace Ferrox {

struct FirstSceneConfig {
    static constexpr const char* ResourcePath = LevelList::ResourcePath;

    std::vector<std::string> levelScenesNames;

    static std::optional<FirstSceneConfig> FromText(std::string_view text, std::string& error,
                                                    LevelList::FileReader readFile = {});
};

}  // namespace Ferrox
