#include "destruction/LevelFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/saveload/JsonSerializer.h"
#include "framework/VeltraLayer.h"

namespace Ferrox {

namespace {

std::string LayerProblem(const char* name, int index) {
    if (index >= General::VeltraLayer::kMinIndex && index <= General::VeltraLayer::kMaxIndex) return {};
    return fmt::format("cubeConfig.{} must be a layer from {} to {}, not {}", name, General::VeltraLayer::kMinIndex,
                       General::VeltraLayer::kMaxIndex, index);
}

}  // namespace

std::optional<LevelFile> LevelFile::FromText(std::string_view text, std::string& error) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception& exception) {
        error = fmt::format("the level file is not JSON ({})", exception.what());
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = "the level file must hold one JSON object";
        return std::nullopt;
    }
    LevelFile file;
    std::string reason;
    if (!General::SaveLoad::JsonSerializer::Read(json, file, &reason)) {
        error = reason;
        return std::nullopt;
    }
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
    if (defaultCubeHealth <= 0) return fmt::format("defaultCubeHealth must be above 0, not {}", defaultCubeHealth);
    if (targetDestructionPercent < 0 || targetDestructionPercent > 100)
        return fmt::format("targetDestructionPercent must be from 0 to 100, not {}", targetDestructionPercent);
    return {};
}

}  // namespace Ferrox
