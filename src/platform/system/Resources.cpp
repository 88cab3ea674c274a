/*
 * Turns resource paths into files under the assets folder and reads their text. PathOf is the
 * gate: it joins a path onto Folder() only after both name checks pass, and LoadText stops when it
 * gives an empty path. Folder() is worked out anew on each call, so a later SetFolder changes
 * where the next lookup goes.
 */
#include "platform/system/Resources.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/system/Log.h"
#include "platform/system/Storage.h"

#ifndef FERROX_ASSETS_DIR
// Builds outside our CMake tree: the assets folder beside the working folder.
#define FERROX_ASSETS_DIR "assets"
#endif

namespace Veltra {

namespace {

// Every part between the "/"s must be a plain name, so that joining the path onto the
// assets folder can only go down into it.
bool IsPlainName(std::string_view part) { return !part.empty() && part != "." && part != ".."; }

bool StaysInsideTheFolder(std::string_view resourcePath) {
    // A backslash separates folders on Windows, and a NUL would end the path early in system calls
    // that take C strings.
    if (resourcePath.find('\\') != std::string_view::npos || resourcePath.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = resourcePath.find('/', start);
        // For the last part end is npos, and substr cuts the huge length to what is left: "a/b"
        // checks "a", then "b". An empty path, a trailing "/" and "a//b" each yield an empty part
        // and are refused.
        if (!IsPlainName(resourcePath.substr(start, end - start))) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

bool IsPlainExtension(std::string_view extension) {
    // The length 3 keeps the NUL in the searched set; without it the view would stop before it. An
    // empty extension passes.
    return extension.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::filesystem::path& ChosenFolder() {
    static std::filesystem::path chosen;
    return chosen;
}

}  // namespace

void Resources::SetFolder(std::filesystem::path folder) { ChosenFolder() = std::move(folder); }

std::filesystem::path Resources::Folder() {
    if (!ChosenFolder().empty()) return ChosenFolder();
    const char* overridden = std::getenv(FolderVariable);
    if (overridden != nullptr && *overridden != '\0') return overridden;
    return FERROX_ASSETS_DIR;
}

std::filesystem::path Resources::PathOf(std::string_view resourcePath, std::string_view extension) {
    if (!StaysInsideTheFolder(resourcePath) || !IsPlainExtension(extension)) {
        Log::Warning(
            fmt::format("Resources: the resource path \"{}\" with extension \"{}\" was refused: it must be "
                        "\"/\"-separated names inside the assets folder.",
                        resourcePath, extension));
        return {};
    }
    // The extension is joined as text first; adding it with the path's own "/" would make it a
    // separate name.
    return Folder() / (std::string(resourcePath) + std::string(extension));
}

bool Resources::IsResourcePath(std::string_view resourcePath) { return StaysInsideTheFolder(resourcePath); }

std::optional<std::string> Resources::ResourcePathOfFile(const std::filesystem::path& file) {
    std::error_code error;
    // Both sides are made canonical, so links, ".." parts and relative spellings of one place
    // compare equal name by name.
    const std::filesystem::path relative = std::filesystem::weakly_canonical(file, error)
                                               .lexically_relative(std::filesystem::weakly_canonical(Folder(), error));
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return std::filesystem::path(relative).replace_extension().generic_string();
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath, std::string_view extension) {
    const std::filesystem::path path = PathOf(resourcePath, extension);
    if (path.empty()) return std::nullopt;
    // Checked here because ReadAllText returns nullopt without logging when the file is missing.
    if (!Storage::Exists(path)) {
        Log::Warning(fmt::format("Resources: the resource \"{}\" does not exist (no file \"{}\").", resourcePath,
                                 path.string()));
        return std::nullopt;
    }
    return Storage::ReadAllText(path);
}

}  // namespace Veltra
