/*
 * Reads the list of levels in play order and finds each level's scene name. Load fetches the
 * list's text and passes it to FromText, which opens each listed level file through readFile just
 * to learn its name. One bad entry refuses the whole list, with the reason in error, so a list
 * returned from here has at least one level and no two with the same scene name, which lets Find
 * stop at its first match.
 */
#include "destruction/LevelList.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/saveload/KnownFields.h"
#include "platform/system/Resources.h"

namespace Ferrox {

namespace {

constexpr std::string_view JsonExtension = ".json";

std::string ListPrefix() { return fmt::format("{}{}", LevelList::ResourcePath, JsonExtension); }

std::optional<std::string> ReadAsset(std::string_view resourcePath) {
    // A missing file is said once, by the list's own error; the resource loader's warning
    // would say it a second time.
    if (!std::filesystem::is_regular_file(Veltra::Resources::PathOf(resourcePath, JsonExtension))) return std::nullopt;
    return Veltra::Resources::LoadText(resourcePath);
}

std::string WithoutExtension(std::string path) {
    // Entries may be written either way: "levels/heart.json" and "levels/heart" both give
    // "levels/heart". A path that is nothing but ".json" is kept.
    if (path.size() > JsonExtension.size() && path.ends_with(JsonExtension)) path.resize(path.size() - JsonExtension.size());
    return path;
}

// The name the level file gives itself. A file that is not JSON, or names nothing, is
// named after its file ("levels/heart": "heart"): what is wrong with it is said, and the
// level skipped, when its scene loads, as for any other fault of a level file.
std::string NameInLevelFile(const std::string& text, const std::string& resourcePath) {
    // The false turns exceptions off: bad text gives a discarded value, which is not an object and
    // so falls through to the file's name.
    const nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_object()) {
        const auto name = file.find("name");
        if (name != file.end() && name->is_string() && !name->get_ref<const std::string&>().empty())
            return name->get<std::string>();
    }
    return std::filesystem::path(resourcePath).filename().string();
}

}  // namespace

std::optional<LevelList> LevelList::FromText(std::string_view text, std::string& error, FileReader readFile) {
    // Without a reader from the caller, level files come from the assets.
    if (!readFile) readFile = ReadAsset;
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = ListPrefix() + ": the list of levels is not a JSON object";
        return std::nullopt;
    }
    // A misspelt member is refused by name here, before a missing "levels" would be reported.
    constexpr std::string_view KnownNames[] = {"levels"};
    if (const auto unknown = General::SaveLoad::KnownFields::FirstUnknown(root, KnownNames)) {
        error = fmt::format("{}: {}", ListPrefix(), unknown->Message());
        return std::nullopt;
    }
    const auto entries = root.find("levels");
    if (entries == root.end() || !entries->is_array() || entries->empty()) {
        error = ListPrefix() + ": \"levels\" must list the level files in play order, e.g. [\"levels/heart\"]";
        return std::nullopt;
    }
    LevelList list;
    for (std::size_t index = 0; index < entries->size(); ++index) {
        const nlohmann::ordered_json& entry = (*entries)[index];
        const std::string where = fmt::format("{}: levels[{}]", ListPrefix(), index);
        if (!entry.is_string() || entry.get_ref<const std::string&>().empty()) {
            error = fmt::format("{} is not a level file's path: {}", where, entry.dump());
            return std::nullopt;
        }
        Level level{{}, WithoutExtension(entry.get<std::string>())};
        const std::optional<std::string> levelText = readFile(level.file);
        if (!levelText) {
            error = fmt::format("{} \"{}\": there is no level file {}{}", where, level.file, level.file, JsonExtension);
            return std::nullopt;
        }
        level.scene = NameInLevelFile(*levelText, level.file);
        // Only earlier entries are in the list yet, so the later of two is blamed. A file listed
        // twice is caught here as well, since it gives the same name. taken points into
        // list.levels and must be used before the push_back below, which may move the elements.
        if (const Level* taken = list.Find(level.scene)) {
            error = fmt::format("{} \"{}\": the name \"{}\" is already the name of \"{}\"; give each level a name of "
                                "its own",
                                where, level.file, level.scene, taken->file);
            return std::nullopt;
        }
        list.levels.push_back(std::move(level));
    }
    return list;
}

std::optional<LevelList> LevelList::Load(std::string& error) {
    const std::optional<std::string> text = Veltra::Resources::LoadText(ResourcePath);
    if (!text) {
        error = ListPrefix() + ": the list of levels cannot be read";
        return std::nullopt;
    }
    return FromText(*text, error);
}

std::vector<std::string> LevelList::SceneNames() const {
    std::vector<std::string> names;
    names.reserve(levels.size());
    for (const Level& level : levels) names.push_back(level.scene);
    return names;
}

// The pointer is into levels and holds until the list changes or is destroyed; null means no level
// has that scene name.
const LevelList::Level* LevelList::Find(std::string_view scene) const {
    for (const Level& level : levels)
        if (level.scene == scene) return &level;
    return nullptr;
}

}  // namespace Ferrox
