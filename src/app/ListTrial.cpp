/*
 * Lets the bot play through the list of levels in the calling process and carries its records
 * between processes as JSON text. PlayHere hands BotGame::Play the test for the end of the run and
 * a step that copies the bot's records out. RecordsToText and RecordsFromText are two halves of
 * one format, so a key changed in one has to change in the other.
 */
#include "app/ListTrial.h"

#include <map>

#include <nlohmann/json.hpp>

#include "app/BotGame.h"

namespace Ferrox {

namespace {

// Done when every level is won, or when one has been given up too often.
bool RunOver(const std::vector<AutoplayLevelRecord>& records, std::size_t levels) {
    // Counts winning records, not different levels, and with levels at 0 the run is over at once.
    std::size_t won = 0;
    std::map<int, int> rounds;
    for (const AutoplayLevelRecord& record : records) {
        if (record.result == "win") ++won;
        // Rounds count wins too, but only a round that was not won can end the run here. With a
        // limit of 4, a fourth loss of a level stops the bot, while three losses and then a win
        // let it go on.
        if (++rounds[record.level] >= ListTrial::MaxRoundsPerLevel && record.result != "win") return true;
    }
    return won >= levels;
}

}  // namespace

std::optional<std::vector<AutoplayLevelRecord>> ListTrial::PlayHere(const AppOptions& options, std::uint64_t seed,
                                                                    float skill, std::size_t levels,
                                                                    std::string& error) {
    std::vector<AutoplayLevelRecord> records;
    const BotGame::Steps steps{
        .prepare = {},
        .done = [levels](const AutoplayBot& bot) { return RunOver(bot.Finished(), levels); },
        .finish = [&records](Veltra::Engine&, const AutoplayBot& bot) { records = bot.Finished(); },
    };
    if (!BotGame::Play(options, seed, skill, steps, error)) return std::nullopt;
    return records;
}

std::string ListTrial::RecordsToText(const std::vector<AutoplayLevelRecord>& records) {
    // An empty list is sent as [], which reads back as no records and not as a failure. The hole
    // coins and loose cubes of a record are not sent, so they come back with their defaults.
    nlohmann::json list = nlohmann::json::array();
    for (const AutoplayLevelRecord& record : records)
        list.push_back({{"level", record.level},
                        {"scene", record.scene},
                        {"result", record.result},
                        {"tries", record.tries},
                        {"money", record.moneyEarned},
                        {"simSeconds", record.simulatedSeconds},
                        {"bought", record.bought},
                        {"rewards", record.rewards}});
    return nlohmann::json{{"records", list}}.dump();
}

std::optional<std::vector<AutoplayLevelRecord>> ListTrial::RecordsFromText(const std::string& text,
                                                                           std::string& error) {
    // With exceptions off, text that is no JSON gives a discarded value, which is no object and so
    // ends in the second test.
    const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    // Looked at before the records, so that a reason sent by the child wins over the general
    // message below.
    if (message.is_object() && message.contains("error")) {
        error = message["error"].get<std::string>();
        return std::nullopt;
    }
    if (!message.is_object() || !message.contains("records")) {
        error = "the game ended without a result (see the lines above)";
        return std::nullopt;
    }
    std::vector<AutoplayLevelRecord> records;
    for (const nlohmann::json& entry : message["records"]) {
        // Each entry must hold all eight keys that RecordsToText writes, with the same types.
        AutoplayLevelRecord record;
        record.level = entry["level"].get<int>();
        record.scene = entry["scene"].get<std::string>();
        record.result = entry["result"].get<std::string>();
        record.tries = entry["tries"].get<int>();
        record.moneyEarned = entry["money"].get<int>();
        record.simulatedSeconds = entry["simSeconds"].get<double>();
        record.bought = entry["bought"].get<std::vector<std::string>>();
        record.rewards = entry["rewards"].get<std::vector<std::string>>();
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace Ferrox
