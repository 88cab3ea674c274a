/*
 * Decodes a level's text into the file's settings plus its loaded picture, and refuses a level
 * whose wall could not be played. Decode runs its checks in sequence and stops at the first that
 * fails, leaving the reason in error and returning nullopt. The semi-transparency warning is
 * separate: it takes data that has already decoded, and never refuses it. Both sides build
 * VoxelRules from the same wall settings, so the warning counts pixels by the rules that decided
 * which ones make cubes.
 */
#include "destruction/LevelWallData.h"

#include <filesystem>

#include <fmt/format.h>

#include "platform/system/Resources.h"
#include "tools/VoxelRules.h"

namespace Ferrox {

namespace {

// Why a wall that would build cannot be played, or empty.
std::string PlayProblem(const Veltra::Texture2D& image, const VoxelRules& rules, const LevelWallSettings& wall) {
    // The sides are checked first, so an oversized picture is turned down before its pixels are
    // counted.
    if (image.Width() > LevelWallData::MaxSide || image.Height() > LevelWallData::MaxSide)
        return fmt::format("the picture is {} x {}; a level's wall may be at most {} cubes on each side", image.Width(),
                           image.Height(), LevelWallData::MaxSide);
    const std::size_t cubes = rules.CountCubes(image);
    if (cubes == 0) return "no pixel of the picture makes a cube, so there is nothing to hit";
    if (cubes > LevelWallData::MaxPlayableCubes)
        return fmt::format("it would make {} cubes, more than the {} a level's wall may have", cubes,
                           LevelWallData::MaxPlayableCubes);
    // One merged mesh has no cubes for a shot to knock out.
    if (wall.singleObject) return "wall.singleObject merges the wall into one mesh that shots cannot break";
    return {};
}

// The advice uses the highest alpha because one threshold has to clear all the pixels: with alphas
// from 40 to 200, a threshold of 100 would still keep the upper ones.
std::string LeaveThemOut(const LevelWallSettings& wall, std::uint8_t highestAlpha) {
    if (wall.excludeAlpha) return fmt::format("raise wall.alphaThreshold above {}", highestAlpha);
    return fmt::format("set wall.excludeAlpha to true with wall.alphaThreshold above {}", highestAlpha);
}

}  // namespace

SemiTransparentPixels LevelWallData::SemiTransparentCubes(const Veltra::Texture2D& image,
                                                          const LevelWallSettings& wall) {
    // A colour that does not parse is skipped here, since this may be called with settings that
    // did not come through Decode. The rules take the list by pointer, so it has to outlive them.
    std::vector<Veltra::Color> excludeColors;
    for (const std::string& color : wall.excludeColors)
        if (const std::optional<Veltra::Color> parsed = LevelWallSettings::ParseColor(color))
            excludeColors.push_back(*parsed);
    const VoxelRules rules{wall.excludeWhite, wall.excludeBlack, wall.excludeAlpha, wall.alphaThreshold,
                           &excludeColors};
    return rules.CountSemiTransparentCubes(image);
}

std::string LevelWallData::SemiTransparentWarning(std::string_view levelFile, const LevelWallData& data) {
    if (!data.image) return {};
    const LevelWallSettings& wall = data.file.wall;
    const SemiTransparentPixels pixels = SemiTransparentCubes(*data.image, wall);
    if (pixels.count == 0) return {};
    const std::string alphas = pixels.lowestAlpha == pixels.highestAlpha
                                   ? fmt::format("alpha {}", pixels.lowestAlpha)
                                   : fmt::format("alpha {} to {}", pixels.lowestAlpha, pixels.highestAlpha);
    // Picks the singular or plural wording: "1 pixel of ... is semi-transparent (alpha 128) and
    // becomes an opaque cube", against "3 pixels of ... are semi-transparent (alpha 40 to 200) and
    // become opaque cubes".
    const bool one = pixels.count == 1;
    return fmt::format("{}: {} pixel{} of {}.png {} semi-transparent ({}) and become{} opaque cube{}; {} to leave "
                       "{} out, or make {} opaque",
                       levelFile, pixels.count, one ? "" : "s", wall.image, one ? "is" : "are", alphas, one ? "s an" : "",
                       one ? "" : "s", LeaveThemOut(wall, pixels.highestAlpha), one ? "it" : "them",
                       one ? "it" : "them");
}

std::optional<LevelWallData> LevelWallData::Decode(std::string_view text, std::string& error) {
    std::optional<LevelFile> file = LevelFile::FromText(text, error);
    if (!file) return std::nullopt;

    // An empty path is how PathOf turns down a name that is no resource path, so it is caught
    // before the loader is asked for a file.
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
    // The rules point at the list inside data, so it is filled beforehand, and they are used only
    // while data stays in place.
    const VoxelRules rules{wall.excludeWhite, wall.excludeBlack, wall.excludeAlpha, wall.alphaThreshold,
                           &data.excludeColors};
    if (std::string refusal = PlayProblem(*image, rules, wall); !refusal.empty()) {
        error = fmt::format("wall.image \"{}\" cannot be played: {}", wall.image, refusal);
        return std::nullopt;
    }
    // The picture is centred on x = 0: its left edge is half its width left of it.
    const float wallLeft = -static_cast<float>(image->Width()) * 0.5f - 0.5f;
    // The point must lie strictly left of the edge: a picture 20 pixels wide gives -10.5, so -11
    // passes and -10.5 is refused. A file without a spawn point skips this check.
    if (file->spawnPoint && !(file->spawnPoint->x < wallLeft)) {
        error = fmt::format("spawnPoint.x must stand left of the wall, whose left edge is at x = {}, not {}", wallLeft,
                            file->spawnPoint->x);
        return std::nullopt;
    }
    // Moved only now, because the checks above still read both file and image. The picture ends up
    // shared and const, so copies of the data use the same pixels.
    data.file = std::move(*file);
    data.image = std::make_shared<const Veltra::Texture2D>(std::move(*image));
    return data;
}

}  // namespace Ferrox
