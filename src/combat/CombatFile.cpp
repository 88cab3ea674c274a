/*
 * Turns a resource path into a file path, checks that a regular file stands there, then loads its
 * text; either way of failing logs one error and returns nullopt.
 */
#include "combat/CombatFile.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox::Weapons {

std::optional<std::string> ReadCombatFile(std::string_view reader, std::string_view resourcePath,
                                          std::string_view consequence) {
    const std::filesystem::path path = Veltra::Resources::PathOf(resourcePath, Veltra::Resources::DefaultExtension);
    // With an error_code, is_regular_file answers false instead of throwing, so a path that cannot
    // be examined counts as missing.
    std::error_code error;
    // Looked at first so that a missing file is one line, not the resource reader's warning and ours.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        Veltra::Log::Error(fmt::format("{} \"{}\": the file {} is missing; {}.", reader, resourcePath,
                                       path.empty() ? std::string("(refused path)") : path.string(), consequence));
        return std::nullopt;
    }
    // The check above does not promise a readable file, so a failed load has its own message.
    std::optional<std::string> text = Veltra::Resources::LoadText(resourcePath);
    if (!text)
        Veltra::Log::Error(
            fmt::format("{} \"{}\": the file could not be read; {}.", reader, resourcePath, consequence));
    return text;
}

}  // namespace Ferrox::Weapons
