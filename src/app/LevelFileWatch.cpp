/*
 * Shows one level file as a scene and keeps it current. Register works out the scene's name,
 * registers it and stores the path and the file's time; Poll, called before each frame, compares
 * that time with the present one and loads the scene again when the new text decodes. Register
 * must have succeeded first, as Start and Poll work from what it stored.
 */
#include "app/LevelFileWatch.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "destruction/LevelList.h"
#include "destruction/LevelScenes.h"
#include "destruction/LevelWallData.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Resources.h"
#include "platform/system/Storage.h"

namespace Ferrox {

namespace {

// Frames between two looks at the file: about half a second.
constexpr int FramesBetweenLooks = 30;

}  // namespace

std::optional<std::string> LevelFileWatch::Register(Veltra::Engine& engine, const std::filesystem::path& file) {
    const std::optional<std::string> resource = Veltra::Resources::ResourcePathOfFile(file);
    if (!resource) {
        fmt::print(stderr, "ferrox view: {} is not in the assets folder {}; put it there (or name another folder with "
                           "--assets-dir), as its picture is found from there.\n",
                   file.string(), Veltra::Resources::Folder().string());
        return std::nullopt;
    }
    const std::optional<std::string> text = Veltra::Storage::ReadAllText(file);
    if (!text) {
        fmt::print(stderr, "ferrox view: {} cannot be read.\n", file.string());
        return std::nullopt;
    }
    // Parsed without exceptions: text that is not JSON gives a value that is no object, so the
    // scene takes the file's stem ("cat.json" gives "cat").
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    const auto name = json.is_object() ? json.find("name") : json.end();
    scene_ = json.is_object() && name != json.end() && name->is_string() && !name->get<std::string>().empty()
                 ? name->get<std::string>()
                 : file.stem().string();
    file_ = file;
    seen_ = ModificationTime();
    LevelScenes::RegisterAll(engine.GetScenes(), LevelList{{{scene_, *resource}}});
    return scene_;
}

void LevelFileWatch::Start() const {
    fmt::print("ferrox view: watching {}\n", file_.string());
    std::fflush(stdout);
}

void LevelFileWatch::Poll(Veltra::Engine& engine, const Reloaded& reloaded) {
    // The counter starts at 0, so the first call looks; after that 29 calls return here and the
    // 30th looks.
    if (--framesToNextLook_ > 0) return;
    framesToNextLook_ = FramesBetweenLooks;
    const std::optional<std::filesystem::file_time_type> now = ModificationTime();
    // A time that cannot be read counts as no change. The test is for a different time, not a
    // later one, so an older copy put in place is loaded too.
    if (!now || now == seen_) return;
    // Stored before the decode, so a refused text is not decoded again until the file changes once
    // more.
    seen_ = now;
    // Decoded first, so that a refused edit leaves the level on screen as it was.
    std::string error;
    const std::optional<std::string> text = Veltra::Storage::ReadAllText(file_);
    if (!text || !LevelWallData::Decode(*text, error)) {
        const std::string refusal = text ? error : "the file cannot be read";
        if (refusal != lastRefusal_) fmt::print(stderr, "ferrox view: {}: {}; the level on screen stays.\n", file_.string(), refusal);
        lastRefusal_ = refusal;
        return;
    }
    lastRefusal_.clear();
    if (!engine.GetScenes().LoadScene(scene_)) return;
    reloaded(engine);
    fmt::print("ferrox view: {} loaded again\n", file_.string());
    std::fflush(stdout);
}

std::optional<std::filesystem::file_time_type> LevelFileWatch::ModificationTime() const {
    std::error_code error;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(file_, error);
    if (error) return std::nullopt;
    return time;
}

}  // namespace Ferrox
