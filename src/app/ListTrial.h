#pragma once
// The whole list of levels played in order by the bot, as a real run plays it: from a fresh
// save, in a data folder of its own (removed after), with the money each level brings
// spent in the menus before the next. One seed, in the calling process: the caller gives it
// a process of its own (the game's registries are made for one game a process).
//
// A level lost AutoplayBot::MaxTries times is played again, as a player would go on, with
// what its losses paid; after MaxRoundsPerLevel such rounds the level is taken as beyond the
// bot and the run ends there. The records, one per round, oldest first, are what the bot
// kept (AutoplayLevelRecord).
//
// The same seed, skill and assets play the same game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AutoplayBot.h"

namespace Ferrox {

class ListTrial {
public:
    static constexpr int MaxRoundsPerLevel = 4;

    ListTrial() = delete;

    // nullopt, with the reason in error, when the game could not start or the bot got stuck.
    static std::optional<std::vector<AutoplayLevelRecord>> PlayHere(const AppOptions& options, std::uint64_t seed,
                                                                    float skill, std::size_t levels,
                                                                    std::string& error);
    // What crosses from the child to the parent, and back.
    static std::string RecordsToText(const std::vector<AutoplayLevelRecord>& records);
    static std::optional<std::vector<AutoplayLevelRecord>> RecordsFromText(const std::string& text,
                                                                           std::string& error);
};

}  // namespace Ferrox
