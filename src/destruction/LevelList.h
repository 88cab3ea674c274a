#pragma once
// The game's levels in play order, read from "assets/GameStart/LevelsController.json":
//
//     { "levels": ["levels/heart", "levels/mushroom", "levels/frog"] }
//
// Each entry is a level file's resource path (".json" may be written or left out); the
// level's scene takes the name the file gives itself in "name" (a file that gives none, or
// is broken, is named after its file, and its fault said when its scene loads). A save's currentLevel counts
// along this list, so a level added at its end leaves every save's meaning as it was, and one
// inserted before the end moves every save past that point by one.
//
// The list is refused as a whole, with one line naming the list and the entry, when it is
// not a JSON object with a non-empty "levels" list, when an entry is no path, names a file
// that is missing, or takes a name an earlier entry already has. Only the
// names are read here: the rest of a level file is checked when its scene loads (and by
// `ferrox level check`).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ferrox {

struct LevelList {
    static constexpr const char* ResourcePath = "GameStart/LevelsController";

    struct Level {
        // The scene's name, from the level file.
        std::string scene;
        // The level file's resource path, without its extension.
        std::string file;
    };

    // The text of a level file, or nullopt when there is none.
    using FileReader = std::function<std::optional<std::string>(std::string_view resourcePath)>;

    std::vector<Level> levels;

    // The list read from its text, each file read through readFile (the assets folder when
    // none is given); nullopt with the reason in error.
    static std::optional<LevelList> FromText(std::string_view text, std::string& error, FileReader readFile = {});
    // The shipped list, from the assets folder.
    static std::optional<LevelList> Load(std::string& error);

    std::vector<std::string> SceneNames() const;
    // The level of that scene, or null.
    const Level* Find(std::string_view scene) const;
};

}  // namespace Ferrox
