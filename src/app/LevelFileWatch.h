#pragma once
// `ferrox view FILE.json [--watch]`: a level file viewed by its path, the way a designer
// works on one. The file must lie in the assets folder in use (its picture is named from
// there); its scene is registered under the file's own "name", replacing a listed level of
// that name for this run. With --watch, the file is looked at twice a second, and a change
// loads the level again: an edit the game refuses is said once, and the level on screen
// stays until the file is right again.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Veltra {
class Engine;
}

namespace Ferrox {

class LevelFileWatch {
public:
    // What to do once the level has loaded again (set up the viewer, the firing range).
    using Reloaded = std::function<void(Veltra::Engine&)>;

    static bool NamesAFile(const std::string& level) { return level.ends_with(".json"); }

    // Registers the file's level as a scene; its name, or nullopt having said why.
    std::optional<std::string> Register(Veltra::Engine& engine, const std::filesystem::path& file);
    // Says that the file is watched from now on.
    void Start() const;
    // Called before each frame: loads the level again when its file has changed.
    void Poll(Veltra::Engine& engine, const Reloaded& reloaded);

private:
    std::optional<std::filesystem::file_time_type> ModificationTime() const;

    std::filesystem::path file_;
    std::string scene_;
    std::optional<std::filesystem::file_time_type> seen_;
    int framesToNextLook_ = 0;
    // The last refusal said, so that a broken file is said once, not twice a second.
    std::string lastRefusal_;
};

}  // namespace Ferrox
