#pragma once
// The result of a level as an analytics event: its number, its identifier and whether it
// was won or lost.

#include <optional>
#include <string>

namespace Ferrox {

class LevelAnalyticsData {
public:
    // The services layer's own result, numbered apart from the game's LevelResult.
    enum class LevelResult { Win = 0, Lose = 1 };

    static constexpr const char* LevelIDName = "level_id";
    static constexpr const char* LevelNumberName = "level_number";

    // A missing identifier is a programming error: std::invalid_argument naming "levelId".
    // An empty one is accepted.
    LevelAnalyticsData(int levelNumber, std::optional<std::string> levelId, LevelResult result);

    int LevelNumber() const { return levelNumber_; }
    const std::string& LevelID() const { return levelId_; }
    LevelResult Result() const { return result_; }
    // "level_completed" for a win, "level_failed" for a loss.
    std::string GetResult() const;

private:
    int levelNumber_;
    std::string levelId_;
    LevelResult result_;
};

}  // namespace Ferrox
