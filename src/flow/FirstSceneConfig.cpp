/*
 * Turns the level list's text into the first scene's configuration, keeping only the scene names;
 * if the list fails to parse, error carries the reason.
 */
#include "flow/FirstSceneConfig.h"

#include <utility>

namespace Ferrox {

std::optional<FirstSceneConfig> FirstSceneConfig::FromText(std::string_view text, std::string& error,
                                                           LevelList::FileReader readFile) {
    const std::optional<LevelList> list = LevelList::FromText(text, error, std::move(readFile));
    if (!list) return std::nullopt;
    return FirstSceneConfig{list->SceneNames()};
}

}  // namespace Ferrox
