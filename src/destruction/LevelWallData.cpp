#include "destruction/LevelWallData.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/system/Resources.h"
#include "tools/VoxelRules.h"

namespace Ferrox {

std::optional<LevelWallData> LevelWallData::Decode(std::string_view text, std::string& error) {
    std::optional<LevelFile> file = LevelFile::FromText(text, error);
    if (!file) return std::nullopt;

    const std::filesystem::path path = Veltra::Resources::PathOf(file->wall.image, ".png");
    if (path.empty()) {
        error = fmt::format("wall.image \"{}\" is not a resource path inside the assets folder", file->wall.image);
        return std::nullopt;
    }
    std::string reason;
    std::optional<Veltra::Texture2D> image = Veltra::Texture2D::LoadPng(path, &reason);
    if (!image) {
        error = fmt::format("wall.image \"{}\" cannot be used: {}", file->wall.image, reason);
        return std::nullopt;
    }

    LevelWallData data;
    for (const std::string& color : file->wall.excludeColors)
        data.excludeColors.push_back(*LevelWallSettings::ParseColor(color));  // FromText checked them
    const LevelWallSettings& wall = file->wall;
    const VoxelRules rules{wall.excludeWhite, wall.excludeBlack, wall.excludeAlpha, wall.alphaThreshold,
                           &data.excludeColors};
    if (std::optional<std::string> refusal = rules.RefuseTooLarge(*image)) {
        error = fmt::format("wall.image \"{}\" cannot be used: {}", wall.image, *refusal);
        return std::nullopt;
    }
    // The picture is centred on x = 0: its left edge is half its width left of it.
    const float wallLeft = -static_cast<float>(image->Width()) * 0.5f - 0.5f;
    if (file->spawnPoint && !(file->spawnPoint->x < wallLeft)) {
        error = fmt::format("spawnPoint.x must stand left of the wall, whose left edge is at x = {}, not {}", wallLeft,
                            file->spawnPoint->x);
        return std::nullopt;
    }
    data.file = std::move(*file);
    data.image = std::make_shared<const Veltra::Texture2D>(std::move(*image));
    return data;
}

}  // namespace Ferrox
