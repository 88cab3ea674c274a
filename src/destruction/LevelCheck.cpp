/*
 * Judges a level by working out, from its picture, the x positions its cubes will have, and
 * testing each hole against them, the spawn point and the floor. Check decodes the text first,
 * since the placement tests need the picture, and then adds the findings on half-transparent
 * pixels and on a name taken in the list. Problems are collected, so one run can report several;
 * only a failed decoding ends it early.
 */
#include "destruction/LevelCheck.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "destruction/LevelStage.h"
#include "tools/VoxelRules.h"

namespace Ferrox {

namespace {

// Both comparisons are strict, so spans that merely touch do not overlap: a hole from 2.5 on is
// clear of a cube that ends at 2.5.
struct FloorSpan {
    float from = 0.0f;
    float to = 0.0f;
    bool Overlaps(const FloorSpan& other) const { return from < other.to && other.from < to; }
};

// The wall as the game builds it: the x spans of the cubes of its lowest row (those standing
// on the floor), and the x of its leftmost and rightmost cubes' centres.
struct CheckedWallShape {
    std::vector<FloorSpan> standing;
    float minX = 0.0f;
    float maxX = 0.0f;
};

// Cubes are one unit wide: a full picture 4 wide gives centres -2 to 1 and standing spans from
// -2.5 to 1.5. data.image must not be null.
CheckedWallShape CheckedShapeOf(const LevelWallData& data) {
    const Veltra::Texture2D& image = *data.image;
    const LevelWallSettings& wall = data.file.wall;
    const VoxelRules rules{wall.excludeWhite, wall.excludeBlack, wall.excludeAlpha, wall.alphaThreshold,
                           &data.excludeColors};
    const float left = -static_cast<float>(image.Width()) * 0.5f;
    // The limits start reversed, so the first kept cube sets both.
    CheckedWallShape shape{{}, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (int row = 0; row < image.Height(); ++row) {  // row 0 is the picture's bottom
        // Taken once per row, before its cubes are added: the first row with a kept cube counts as
        // standing, in full, and the rows above it do not. Blank rows at the picture's bottom are
        // passed over.
        const bool lowestRow = shape.standing.empty();
        for (int column = 0; column < image.Width(); ++column) {
            if (rules.Excludes(image.GetPixel(column, row))) continue;
            const float x = left + static_cast<float>(column);
            shape.minX = std::min(shape.minX, x);
            shape.maxX = std::max(shape.maxX, x);
            if (lowestRow) shape.standing.push_back({x - 0.5f, x + 0.5f});
        }
    }
    return shape;
}

FloorSpan CheckedHoleSpanX(const LevelHole& hole) { return {hole.position.x - hole.size.x * 0.5f, hole.position.x + hole.size.x * 0.5f}; }
FloorSpan CheckedHoleSpanZ(const LevelHole& hole) { return {hole.position.z - hole.size.z * 0.5f, hole.position.z + hole.size.z * 0.5f}; }

LevelFinding ErrorFinding(std::string text) { return {LevelFinding::Kind::Error, std::move(text)}; }

void CheckOneHole(std::size_t index, const LevelHole& hole, const LevelWallData& data, const CheckedWallShape& wall,
               std::vector<LevelFinding>& findings) {
    const FloorSpan x = CheckedHoleSpanX(hole);
    const FloorSpan z = CheckedHoleSpanZ(hole);
    // The wall is taken as one cube thick around z = 0. A hole wholly in front of or behind it,
    // such as z 1 to 5, is not tested against the cubes or the feet.
    const FloorSpan wallPlane{-0.5f, 0.5f};
    const bool acrossTheWallsPlane = z.Overlaps(wallPlane);
    if (acrossTheWallsPlane && std::any_of(wall.standing.begin(), wall.standing.end(), [&](const FloorSpan& cube) { return cube.Overlaps(x); }))
        findings.push_back(ErrorFinding(fmt::format(
            "holes[{}] at x = {} lies under the wall's lowest cubes, which would stand over the pit; move it "
            "left or right of them",
            index, hole.position.x)));
    // Without a spawn point in the file, the distance is measured from the leftmost cube's outer
    // face, half a unit beyond its centre.
    const float spawnX =
        data.file.spawnPoint ? data.file.spawnPoint->x : wall.minX - 0.5f - LevelStage::SpawnDistance;
    const FloorSpan feet{spawnX - LevelCheck::MechaHalfWidth, spawnX + LevelCheck::MechaHalfWidth};
    if (acrossTheWallsPlane && feet.Overlaps(x))
        findings.push_back(ErrorFinding(fmt::format(
            "holes[{}] at x = {} lies under the spawn point (x = {}): the mecha would stand over the pit", index,
            hole.position.x, spawnX)));
    // Cubes centred from -2 to 1 with a margin of 20 give a floor from x -22.5 to 21.5.
    const FloorSpan floorX{wall.minX - 0.5f - data.file.floor.margin, wall.maxX + 0.5f + data.file.floor.margin};
    const FloorSpan floorZ{-data.file.floor.depth * 0.5f, data.file.floor.depth * 0.5f};
    const bool withinX = x.from >= floorX.from && x.to <= floorX.to;
    const bool touchesX = x.from <= floorX.to && floorX.from <= x.to;
    const bool withinZ = z.from >= floorZ.from && z.to <= floorZ.to;
    const std::string floorText = fmt::format("x {} to {}, z {} to {}: floor.margin beyond the wall, floor.depth across",
                                              floorX.from, floorX.to, floorZ.from, floorZ.to);
    // Reaching past the margin in x is only a warning as long as the hole still touches the floor;
    // in z, any part beyond the depth is an error.
    if (!touchesX || !withinZ)
        findings.push_back(ErrorFinding(fmt::format(
            "holes[{}] at x = {}, z = {} lies off the floor ({}), where knocked-out cubes do not reach; move it "
            "closer to the wall",
            index, hole.position.x, hole.position.z, floorText)));
    else if (!withinX)
        findings.push_back({LevelFinding::Kind::Warning,
                            fmt::format("holes[{}] at x = {} reaches past the floor's margin ({}); the floor is "
                                        "stretched to take it, but few cubes fall that far",
                                        index, hole.position.x, floorText)});
}

}  // namespace

std::vector<LevelFinding> LevelCheck::CheckPlacement(const LevelWallData& data) {
    std::vector<LevelFinding> findings;
    const CheckedWallShape wall = CheckedShapeOf(data);
    for (std::size_t i = 0; i < data.file.holes.size(); ++i) CheckOneHole(i, data.file.holes[i], data, wall, findings);
    return findings;
}

std::vector<LevelFinding> LevelCheck::Check(std::string_view text, std::string_view resourcePath,
                                            const LevelList* list) {
    std::string error;
    const std::optional<LevelWallData> data = LevelWallData::Decode(text, error);
    if (!data) return {ErrorFinding(error)};
    std::vector<LevelFinding> findings = CheckPlacement(*data);
    const std::string fileName = std::string(resourcePath) + ".json";
    if (std::string warning = LevelWallData::SemiTransparentWarning(fileName, *data); !warning.empty())
        findings.push_back({LevelFinding::Kind::Warning, std::move(warning)});
    if (list) {
        // The list may also hold the level being checked, so a match counts only when it is
        // another file. The list keeps its paths without the extension, and resourcePath must be
        // written the same way.
        const LevelList::Level* named = list->Find(data->file.name);
        if (named && named->file != resourcePath)
            findings.push_back(ErrorFinding(fmt::format("the name \"{}\" is already the name of \"{}\" in the list of levels; "
                                                 "give this level a name of its own",
                                                 data->file.name, named->file)));
    }
    return findings;
}

bool LevelCheck::HasError(const std::vector<LevelFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const LevelFinding& finding) { return finding.kind == LevelFinding::Kind::Error; });
}

}  // namespace Ferrox
