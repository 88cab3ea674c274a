/*
 * Builds record paths from a folder looked up afresh at each call, so a folder set later affects
 * the next path.
 */
#include "data/saveload/SLPath.h"

#include <utility>

#include "platform/core/Engine.h"

namespace General::SaveLoad {

std::filesystem::path SLPath::GetPath(std::string_view fileName) {
    std::filesystem::path folder = DataPath();
    // Without this check an empty folder joined with "a.json" would give "a.json", a path relative
    // to the working directory.
    if (folder.empty()) {
        return {};
    }
    return folder / fileName;
}

std::filesystem::path SLPath::DataPath() {
    if (!OverridePath().empty()) {
        return OverridePath();
    }
    if (Veltra::Engine::Exists()) {
        return Veltra::Engine::Current().GetApplication().DataPath();
    }
    return {};
}

void SLPath::SetDataPath(std::filesystem::path path) { OverridePath() = std::move(path); }

std::filesystem::path& SLPath::OverridePath() {
    static std::filesystem::path path;
    return path;
}

}  // namespace General::SaveLoad
