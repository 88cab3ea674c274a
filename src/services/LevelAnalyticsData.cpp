/*
 * Holds one level's outcome and words it for analytics, refusing a missing identifier during
 * construction so that no object exists without one.
 */
#include "services/LevelAnalyticsData.h"

#include <stdexcept>
#include <utility>

namespace Ferrox {

namespace {

std::string Required(std::optional<std::string> levelId) {
    if (!levelId) throw std::invalid_argument("Value cannot be null. (Parameter 'levelId')");
    return std::move(*levelId);
}

}  // namespace

LevelAnalyticsData::LevelAnalyticsData(int levelNumber, std::optional<std::string> levelId, LevelResult result)
    : levelNumber_(levelNumber), levelId_(Required(std::move(levelId))), result_(result) {}

std::string LevelAnalyticsData::GetResult() const {
    // Every value but Lose reads as completed, so a new enumerator needs its own case.
    return result_ == LevelResult::Lose ? "level_failed" : "level_completed";
}

}  // namespace Ferrox
