/*
 * Turns a level file's text into a LevelFile, or into a message saying why not. FromText parses
 * the JSON, has the serializer fill a default-built LevelFile, and then asks Problem, which ends
 * in StageProblem, whether the values can make a level. The helpers share one convention: an empty
 * string means no problem, and the first problem found is the one returned, so a file with several
 * faults shows them one at a time.
 */
#include "destruction/LevelFile.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/saveload/JsonSerializer.h"
#include "framework/VeltraLayer.h"

namespace Ferrox {

namespace {

// Both limits count as valid layers; name is the member's name inside cubeConfig, for the message.
std::string LayerProblem(const char* name, int index) {
    if (index >= General::VeltraLayer::kMinIndex && index <= General::VeltraLayer::kMaxIndex) return {};
    return fmt::format("cubeConfig.{} must be a layer from {} to {}, not {}", name, General::VeltraLayer::kMinIndex,
                       General::VeltraLayer::kMaxIndex, index);
}

// Float tests are written as !(a > b) instead of a <= b so that NaN, which fails every ordered
// comparison, is refused too. A size of exactly 1 is refused, 1.01 passes.
std::string HoleProblem(std::size_t index, const LevelHole& hole) {
    // A cube is one unit wide: a narrower opening could not let it through.
    if (!(hole.size.x > 1.0f))
        return fmt::format("holes[{}].size.x must be above 1 so that a cube falls through, not {}", index, hole.size.x);
    if (!(hole.size.z > 1.0f))
        return fmt::format("holes[{}].size.z must be above 1 so that a cube falls through, not {}", index, hole.size.z);
    if (hole.maxMoneyObjects < 0)
        return fmt::format("holes[{}].maxMoneyObjects must be 0 or more, not {}", index, hole.maxMoneyObjects);
    if (!(hole.popupDuration > 0.0f))
        return fmt::format("holes[{}].popupDuration must be above 0 seconds, not {}", index, hole.popupDuration);
    // The pop-up's scale is 1 plus or minus randomScale, and must stay above 0.
    if (!(hole.randomScale >= 0.0f && hole.randomScale < 1.0f))
        return fmt::format("holes[{}].randomScale must be from 0 up to (not including) 1, not {}", index,
                           hole.randomScale);
    if (!(hole.randomPopupOffset >= 0.0f))
        return fmt::format("holes[{}].randomPopupOffset must be 0 or more, not {}", index, hole.randomPopupOffset);
    return {};
}

// Each coordinate is tested alone, with either sign: 1000 and -1000 pass, 1000.5 does not. NaN is
// refused as well.
std::string PointProblem(const char* name, const LevelVector& point) {
    for (const float coordinate : {point.x, point.y, point.z})
        if (!(std::fabs(coordinate) <= LevelFile::MaxDistance))
            return fmt::format("{} must lie within {} units of the wall's centre, not at ({}, {}, {})", name,
                               LevelFile::MaxDistance, point.x, point.y, point.z);
    return {};
}

std::string CameraTargetProblem(std::size_t index, const LevelCameraTarget& target) {
    if (!(target.weight >= 0.0f))
        return fmt::format("cameraTargets[{}].weight must be 0 or more, not {}", index, target.weight);
    if (!(target.radius >= 0.0f))
        return fmt::format("cameraTargets[{}].radius must be 0 or more, not {}", index, target.radius);
    // The formatted name is a temporary that lives until the whole return expression is done;
    // PointProblem copies its text into the message, so no pointer outlasts it.
    return PointProblem(fmt::format("cameraTargets[{}].position", index).c_str(), target.position);
}

}  // namespace

std::optional<LevelFile> LevelFile::FromText(std::string_view text, std::string& error) {
    nlohmann::ordered_json json;
    // parse throws on bad text. ordered_json and json share one exception type, so the handler
    // below catches it.
    try {
        json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& exception) {
        error = fmt::format("the level file is not JSON ({})", exception.what());
        return std::nullopt;
    }
    // Text such as [] or 5 is valid JSON but has no members to read.
    if (!json.is_object()) {
        error = "the level file must hold one JSON object";
        return std::nullopt;
    }
    LevelFile file;
    std::string reason;
    if (!General::SaveLoad::JsonSerializer::Read(json, file, &reason, General::SaveLoad::ReadMode::Strict)) {
        error = reason;
        return std::nullopt;
    }
    // This also clears error on success, since Problem then returns an empty text.
    error = file.Problem();
    if (!error.empty()) return std::nullopt;
    return file;
}

std::string LevelFile::Problem() const {
    if (wall.image.empty()) return "wall.image is missing: it names the wall's picture, e.g. \"levels/castle\"";
    if (wall.alphaThreshold < 0 || wall.alphaThreshold > 255)
        return fmt::format("wall.alphaThreshold must be from 0 to 255, not {}", wall.alphaThreshold);
    for (std::size_t i = 0; i < wall.excludeColors.size(); ++i)
        if (!LevelWallSettings::ParseColor(wall.excludeColors[i]))
            return fmt::format("wall.excludeColors[{}]: \"{}\" is not a colour; write it as RRGGBB, e.g. \"FF0000\"", i,
                               wall.excludeColors[i]);
    if (std::string problem = LayerProblem("activeLayer", cubeConfig.ActiveLayerIndex()); !problem.empty())
        return problem;
    if (std::string problem = LayerProblem("fallLayer", cubeConfig.FallLayerIndex()); !problem.empty()) return problem;
    if (cubeConfig.ActiveLayerIndex() == cubeConfig.FallLayerIndex())
        return fmt::format(
            "cubeConfig.activeLayer and cubeConfig.fallLayer are both {}; a knocked-out cube must leave the layer "
            "that projectiles see",
            cubeConfig.ActiveLayerIndex());
    if (defaultCubeHealth <= 0 || defaultCubeHealth > MaxCubeHealth)
        return fmt::format("defaultCubeHealth must be from 1 to {}, not {}", MaxCubeHealth, defaultCubeHealth);
    // Both ends are allowed: 0 asks for no destruction, 100 for the whole wall.
    if (targetDestructionPercent < 0 || targetDestructionPercent > 100)
        return fmt::format("targetDestructionPercent must be from 0 to 100, not {}", targetDestructionPercent);
    return StageProblem();
}

// Covers what surrounds the wall: holes, camera, points and floor. The optional points are tested
// only when the file gives them, as an absent one has a default place.
std::string LevelFile::StageProblem() const {
    if (!(endByAmmoDelay >= 0.0f))
        return fmt::format("endByAmmoDelay must be 0 or more seconds, not {}", endByAmmoDelay);
    if (cubeCost < 0) return fmt::format("cubeCost must be 0 or more, not {}", cubeCost);
    for (std::size_t i = 0; i < holes.size(); ++i)
        if (std::string problem = HoleProblem(i, holes[i]); !problem.empty()) return problem;
    float weights = 0.0f;
    // Each target is tested before its weight is added, so a negative weight is named by its index
    // instead of cancelling another's: -1 and 1 stop at the first. Weights 0 and 2 pass, 0 and 0
    // do not, and an empty list skips the test of the sum.
    for (std::size_t i = 0; i < cameraTargets.size(); ++i) {
        if (std::string problem = CameraTargetProblem(i, cameraTargets[i]); !problem.empty()) return problem;
        weights += cameraTargets[i].weight;
    }
    // The camera frames the targets' weighted middle; with no weight at all it has none.
    if (!cameraTargets.empty() && !(weights > 0.0f))
        return "cameraTargets: at least one target must have a weight above 0, or the camera has nothing to frame";
    if (spawnPoint)
        if (std::string problem = PointProblem("spawnPoint", *spawnPoint); !problem.empty()) return problem;
    if (crosshair)
        if (std::string problem = PointProblem("crosshair", *crosshair); !problem.empty()) return problem;
    if (!LevelWallSettings::ParseColor(floor.color))
        return fmt::format("floor.color: \"{}\" is not a colour; write it as RRGGBB, e.g. \"8C8780\"", floor.color);
    if (!(floor.margin >= 0.0f)) return fmt::format("floor.margin must be 0 or more, not {}", floor.margin);
    // Unlike the margin, the depth may not be 0, which would leave a floor without area.
    if (!(floor.depth > 0.0f)) return fmt::format("floor.depth must be above 0, not {}", floor.depth);
    return {};
}

}  // namespace Ferrox
