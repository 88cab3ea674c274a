/*
 * Turns the JSON text of the reward offer into a ButtonsResultConfig, or into one logged error and
 * no configuration. FromText parses the text and hands the document to a Reader in three passes:
 * Tables fills the chance tables and the times, Screens the kinds per result screen, and Against
 * compares the two, so it must come last. The passes share the Reader's refusal, and once that is
 * set the passes after it are skipped. Load feeds FromText with the resource's text and puts a
 * default configuration in place of a refused or missing one.
 */
#include "progression/ButtonsResultConfig.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/RewardedTypeNames.h"
#include "data/saveload/JsonNumber.h"
#include "data/saveload/KnownFields.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox {

namespace {

using Json = nlohmann::ordered_json;
using General::SaveLoad::JsonNumber;

constexpr std::string_view RewardsFileNames[] = {"specialRewardChanceByPercents", "rewardIndexChances",
                                                 "noThanksAppearanceDelay", "noThanksAppearanceTime",
                                                 "availableRewardedTypes"};
constexpr std::string_view RewardsSpecialNames[] = {"percent", "chance"};
constexpr std::string_view RewardsIndexNames[] = {"index", "chance"};

// The reason for refusing the file: the path of the entry, such as rewardIndexChances[1], and what
// is wrong with it. The entry is empty when the problem concerns the document as a whole, such as
// an unknown top-level member.
struct Refusal {
    std::string entry;
    std::string why;
};

// A reward list offers rewards: None is no kind to offer.
std::optional<RewardedType> OfferedRewardNamed(std::string_view name) {
    const std::optional<RewardedType> type = RewardedTypeNamed(name);
    // An empty optional compares unequal to None, so it passes this test and is returned as empty
    // below. The caller sees one kind of failure for both cases.
    if (type == RewardedType::None) return std::nullopt;
    return type;
}

std::optional<RewardedRank> RankNamed(std::string_view name) {
    if (name == "Simple") return RewardedRank::Simple;
    if (name == "Special") return RewardedRank::Special;
    return std::nullopt;
}

std::optional<GameState> ScreenNamed(std::string_view name) {
    if (name == "WinResult") return GameState::WinResult;
    if (name == "LoseResult") return GameState::LoseResult;
    return std::nullopt;
}

// Both ends belong to the range: 0 and 1 are accepted. NaN is refused, because its comparisons are
// false.
bool IsShare(float value) { return value >= 0.0f && value <= 1.0f; }

class Reader {
public:
    // Empty as long as nothing was refused. Fail only records and does not leave the function that
    // called it, so callers test this field or return by themselves.
    std::optional<Refusal> refusal;

    void Fail(std::string entry, std::string why) {
        // The first problem is kept and later ones are dropped, since reading may go on for a
        // while after a failure.
        if (!refusal) refusal = Refusal{std::move(entry), std::move(why)};
    }

    // A misspelt member would read as missing, and an optional one as its default.
    void OnlyKnown(const Json& object, std::span<const std::string_view> names, const std::string& entry) {
        if (const auto unknown = General::SaveLoad::KnownFields::FirstUnknown(object, names))
            Fail(entry, unknown->Message());
    }

    // Reads a required member from 0 to 1. After a failure it still returns a number, so the
    // caller can finish building its entry; that number never leaves this file, because FromText
    // drops the whole configuration once there is a refusal.
    float Share(const Json& object, const char* key, const std::string& entry) {
        const auto found = object.find(key);
        if (found == object.end() || !found->is_number()) {
            Fail(entry, fmt::format("\"{}\" is {}", key, found == object.end() ? "missing" : "no number"));
            return 0.0f;
        }
        // A number that does not fit a float becomes -1, which is no share, so the range check
        // below refuses it as well. The message quotes the JSON value, not the -1.
        const float value = JsonNumber::Fitting<float>(*found).value_or(-1.0f);
        if (!IsShare(value)) Fail(entry, fmt::format("\"{}\" is {}, not between 0 and 1", key, found->dump()));
        return value;
    }

    // Both tables must be present, though either may be an empty array; the two times may be left
    // out.
    void Tables(const Json& json, ButtonsResultConfig& config) {
        OnlyKnown(json, RewardsFileNames, "");
        const auto special = json.find("specialRewardChanceByPercents");
        const auto index = json.find("rewardIndexChances");
        if (special == json.end() || !special->is_array())
            return Fail("specialRewardChanceByPercents", "the list is missing");
        if (index == json.end() || !index->is_array()) return Fail("rewardIndexChances", "the list is missing");
        for (std::size_t i = 0; i < special->size(); ++i) {
            const std::string entry = fmt::format("specialRewardChanceByPercents[{}]", i);
            if (!(*special)[i].is_object()) return Fail(entry, "the entry is no object");
            OnlyKnown((*special)[i], RewardsSpecialNames, entry);
            // Braces are evaluated from left to right, so when both members are bad the error
            // names the percent.
            config.specialRewardChanceByPercents.push_back(
                {Share((*special)[i], "percent", entry), Share((*special)[i], "chance", entry)});
        }
        for (std::size_t i = 0; i < index->size(); ++i) {
            const std::string entry = fmt::format("rewardIndexChances[{}]", i);
            const Json& item = (*index)[i];
            if (!item.is_object()) return Fail(entry, "the entry is no object");
            OnlyKnown(item, RewardsIndexNames, entry);
            const auto position = item.find("index");
            // Empty both for a missing member and for a value that cannot be read as an int.
            // Whether the index lies inside the lists can only be told in Against, after Screens
            // has read them.
            const std::optional<int> read = position == item.end() ? std::nullopt : JsonNumber::Fitting<int>(*position);
            if (!read) return Fail(entry, "\"index\" is missing or no whole number");
            config.rewardIndexChances.push_back({*read, Share(item, "chance", entry)});
        }
        for (const char* key : {"noThanksAppearanceDelay", "noThanksAppearanceTime"}) {
            const auto found = json.find(key);
            // A time left out keeps its member initialiser, 1 second for the delay and 0.5 for the
            // other.
            if (found == json.end()) continue;
            const std::optional<float> seconds = JsonNumber::Fitting<float>(*found);
            // Both bounds are allowed: 0 and 10 pass, while 10.5 refuses the file.
            if (!seconds || *seconds < 0.0f || *seconds > ButtonsResultConfig::MaxNoThanksSeconds)
                return Fail(key, fmt::format("the time is no number of seconds from 0 to {}",
                                             ButtonsResultConfig::MaxNoThanksSeconds));
            (std::string_view(key) == "noThanksAppearanceDelay" ? config.noThanksAppearanceDelay
                                                                : config.noThanksAppearanceTime) = *seconds;
        }
    }

    // Appends the kinds of one rank in file order. The order matters, because the index table
    // refers to kinds by their position. After a failure the list may be partly filled, so the
    // caller must test the refusal before using it.
    void Kinds(const Json& kinds, const std::string& entry, std::vector<RewardedType>& list) {
        if (!kinds.is_array() || kinds.empty()) return Fail(entry, "the rank lists no reward kind");
        for (const Json& kind : kinds) {
            const std::optional<RewardedType> reward =
                kind.is_string() ? OfferedRewardNamed(kind.get<std::string>()) : std::nullopt;
            if (!reward)
                return Fail(entry, fmt::format("{} is no reward (RewardMultiplierX3, RewardMultiplierX5, FillTheClip)",
                                               kind.dump()));
            list.push_back(*reward);
        }
    }

    void Screens(const Json& json, ButtonsResultConfig& config) {
        const auto screens = json.find("availableRewardedTypes");
        if (screens == json.end() || !screens->is_object())
            return Fail("availableRewardedTypes", "the table is missing or no object");
        for (const auto& [screenName, ranks] : screens->items()) {
            const std::string screenEntry = "availableRewardedTypes/" + screenName;
            const std::optional<GameState> screen = ScreenNamed(screenName);
            if (!screen) return Fail(screenEntry, "no result screen (WinResult, LoseResult)");
            if (!ranks.is_object()) return Fail(screenEntry, "the ranks are no object");
            // Filled on the side and stored only when all ranks of the screen were read and Simple
            // is among them, so no half-read screen gets into the configuration.
            ButtonsResultConfig::RewardedTypesByRank lists;
            for (const auto& [rankName, kinds] : ranks.items()) {
                const std::string entry = screenEntry + "/" + rankName;
                const std::optional<RewardedRank> rank = RankNamed(rankName);
                if (!rank) return Fail(entry, "no rank (Simple, Special)");
                std::vector<RewardedType> list;
                Kinds(kinds, entry, list);
                // Kinds reports its failure only through the refusal, so without this test the
                // loop would store the list and go on.
                if (refusal) return;
                lists.Set(*rank, std::move(list));
            }
            // The controller falls back to Simple when the special test does not pass, so each
            // listed screen needs it. Special may be left out.
            if (!lists.ContainsKey(RewardedRank::Simple)) return Fail(screenEntry, "the Simple rank is missing");
            config.availableRewardedTypes.Set(*screen, std::move(lists));
        }
    }

    // The index table is walked against every list with two or more kinds.
    void Against(const ButtonsResultConfig& config) {
        for (const auto& [screen, lists] : config.availableRewardedTypes) {
            for (const auto& [rank, list] : lists) {
                // A list with a single kind is offered without consulting the index table, so it
                // may stand beside a longer table.
                if (list.size() < 2) continue;
                const std::string entry = fmt::format("availableRewardedTypes/{}/{}",
                                                      screen == GameState::WinResult ? "WinResult" : "LoseResult",
                                                      rank == RewardedRank::Simple ? "Simple" : "Special");
                // The table may be shorter than the list but not longer, as the controller also
                // compares the kind at an entry's own position with the last reward. Three entries
                // for a list of two kinds refuse the file.
                if (config.rewardIndexChances.size() > list.size())
                    return Fail(entry, fmt::format("rewardIndexChances has {} entries for a list of {} kinds",
                                                   config.rewardIndexChances.size(), list.size()));
                for (std::size_t i = 0; i < config.rewardIndexChances.size(); ++i) {
                    const int index = config.rewardIndexChances[i].index;
                    // Positions run from 0 to one less than the size: with two kinds, index 1
                    // passes and index 2 is refused. The sign is tested before the cast to an
                    // unsigned type.
                    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
                        return Fail(fmt::format("rewardIndexChances[{}]", i),
                                    fmt::format("index {} is outside the {} kinds of {}", index, list.size(), entry));
                }
            }
        }
    }
};

}  // namespace

// Hands out a copy, so the caller may keep it independently of the configuration. An empty result
// makes ButtonsResultController::Setup offer None.
ButtonsResultConfig::RewardedTypesByRank ButtonsResultConfig::AvailableRewardedTypes(GameState resultScreen) const {
    const RewardedTypesByRank* lists = availableRewardedTypes.Find(resultScreen);
    return lists ? *lists : RewardedTypesByRank{};
}

std::optional<ButtonsResultConfig> ButtonsResultConfig::FromText(std::string_view text, std::string_view origin) {
    // Logs the error and returns nullopt, so each failing path can report and leave in one
    // statement. The colon after the entry is left out when the entry is empty.
    const auto fail = [origin](const std::string& entry, const std::string& why) {
        Veltra::Log::Error(fmt::format("ButtonsResultConfig \"{}\": {}{}{}; the result screens offer no reward.",
                                       origin, entry, entry.empty() ? "" : ": ", why));
        return std::nullopt;
    };
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // the next line tests together with valid JSON that is not an object.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("", "the text is no JSON object");
    ButtonsResultConfig config;
    Reader reader;
    reader.Tables(json, config);
    if (!reader.refusal) reader.Screens(json, config);
    if (!reader.refusal) reader.Against(config);
    if (reader.refusal) return fail(reader.refusal->entry, reader.refusal->why);
    return config;
}

ButtonsResultConfig ButtonsResultConfig::Load() {
    const std::optional<std::string> text = Veltra::Resources::LoadText(ResourcePath);
    if (!text) {
        Veltra::Log::Error(fmt::format(
            "ButtonsResultConfig \"{}\": the file is missing; the result screens offer no reward.", ResourcePath));
        return {};
    }
    std::optional<ButtonsResultConfig> config = FromText(*text, ResourcePath);
    // FromText has logged the reason by now. The default configuration has empty tables and no
    // screens, so callers need no special case for a failed load.
    return config ? std::move(*config) : ButtonsResultConfig{};
}

}  // namespace Ferrox
