/*
 * Reads the list of screen templates from JSON and accepts it whole or not at all. Load fetches
 * the text and FromText parses it, then a Reader walks the entries and appends the valid ones to
 * the config. The first problem is kept as the reader's refusal, which stops the walk and becomes
 * one logged error. Result screens must also map their rewards to closing clicks, which is checked
 * against the rewards config.
 */
#include "ui/ScreensConfig.h"

#include <span>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/RewardedTypeNames.h"
#include "data/saveload/KnownFields.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace Ferrox {

namespace ScreensConfigReading {

using Json = nlohmann::ordered_json;

constexpr std::string_view FileNames[] = {"screensTemplates"};
// One list serves all kinds, so the click map passes the name check on a menu or game entry too
// and is turned down later, in Screen.
constexpr std::string_view ScreenNames[] = {"kind", "template", "screenCloseClickEventTypeByRewardType"};

// Where the reading failed and why; FromText joins the two into its log line.
struct Refusal {
    std::string entry;
    std::string why;
};

std::optional<ClickType> ClickNamed(std::string_view name) {
    if (name == "GoToMainMenu") return ClickType::GoToMainMenu;
    if (name == "StartLevel") return ClickType::StartLevel;
    if (name == "ContinueLevel") return ClickType::ContinueLevel;
    if (name == "RestartLevel") return ClickType::RestartLevel;
    return std::nullopt;
}

bool IsResult(ScreenKind kind) { return kind == ScreenKind::Win || kind == ScreenKind::Lose; }

// Anything but Win counts as a loss here, so ask only for kinds that IsResult accepts, as Screen
// does before it calls Covered.
GameState StateOf(ScreenKind kind) { return kind == ScreenKind::Win ? GameState::WinResult : GameState::LoseResult; }

class Reader {
public:
    // Only a reference is kept, so the rewards config must outlive the reader.
    explicit Reader(const ButtonsResultConfig& rewards) : rewards_(rewards) {}

    std::optional<Refusal> refusal;

    // Keeps the first failure and ignores later ones. It returns nothing, so a caller can leave
    // with "return Fail(...)", but its own caller must then look at refusal before going on.
    void Fail(std::string entry, std::string why) {
        if (!refusal) refusal = Refusal{std::move(entry), std::move(why)};
    }

    void Screens(const Json& json, ScreensConfig& config) {
        OnlyKnown(json, FileNames, "");
        if (refusal) return;
        const auto list = json.find("screensTemplates");
        if (list == json.end() || !list->is_array()) return Fail("screensTemplates", "the list is missing");
        // An empty list is no failure: it gives a config without screens.
        for (std::size_t i = 0; i < list->size() && !refusal; ++i) Screen((*list)[i], i, config);
    }

private:
    // A misspelt member would read as missing.
    void OnlyKnown(const Json& object, std::span<const std::string_view> names, const std::string& entry) {
        if (const auto unknown = General::SaveLoad::KnownFields::FirstUnknown(object, names))
            Fail(entry, unknown->Message());
    }

    void Screen(const Json& item, std::size_t index, ScreensConfig& config) {
        std::string entry = fmt::format("screensTemplates[{}]", index);
        if (!item.is_object()) return Fail(entry, "the entry is no object");
        OnlyKnown(item, ScreenNames, entry);
        if (refusal) return;
        const auto kindName = item.find("kind");
        // A missing kind, a non-string and an unknown name all end as nullopt; the message below
        // tells them apart by printing the value found, so a kind of 7 reads "kind" 7 is no
        // screen.
        const std::optional<ScreenKind> kind = kindName != item.end() && kindName->is_string()
                                                   ? ScreenKindFromName(kindName->get<std::string>())
                                                   : std::nullopt;
        if (!kind)
            return Fail(entry, fmt::format("\"kind\" {} is no screen (MainMenuScreen, GameScreen, WinScreen, "
                                           "LoseScreen)",
                                           kindName == item.end() ? "is missing, so it" : kindName->dump()));
        // From here on messages carry the kind as well, such as "screensTemplates[2] (WinScreen)".
        entry += fmt::format(" ({})", ScreenKindName(*kind));
        const auto name = item.find("template");
        if (name == item.end() || !name->is_string() || name->get<std::string>().empty())
            return Fail(entry, "\"template\" is missing or no name");
        // The game's screen templates are named after the screen they carry (ScreenTemplates):
        // one of them under another kind is a swap that would leave that screen blank, and
        // the game stuck where it should show it.
        if (const std::optional<ScreenKind> carried = ScreenKindFromName(name->get<std::string>());
            carried && carried != kind)
            return Fail(entry, fmt::format("the template {} carries the {}, not a {}", name->dump(),
                                           ScreenKindName(*carried), ScreenKindName(*kind)));
        ScreensConfig::ScreenTemplate screen;
        screen.kind = *kind;
        screen.templateName = name->get<std::string>();
        const auto clicks = item.find("screenCloseClickEventTypeByRewardType");
        // The click map is required on a result screen and refused on the others, where it would
        // have no effect unnoticed.
        if (IsResult(*kind)) {
            if (clicks == item.end() || !clicks->is_object())
                return Fail(entry, "\"screenCloseClickEventTypeByRewardType\" is missing or no object");
            Clicks(*clicks, entry, screen);
            if (!refusal) Covered(entry, screen);
        } else if (clicks != item.end()) {
            return Fail(entry, "only a result screen has \"screenCloseClickEventTypeByRewardType\"");
        }
        // Clicks or Covered may have failed without leaving this method, so refusal is checked
        // once more before the entry is added.
        if (!refusal) config.screensTemplates.push_back(std::move(screen));
    }

    void Clicks(const Json& clicks, const std::string& entry, ScreensConfig::ScreenTemplate& screen) {
        // Each pair is a reward name and the name of the click raised after it, for instance
        // "None" with "GoToMainMenu". An unknown name on either side refuses the entry.
        for (const auto& [rewardName, clickName] : clicks.items()) {
            const std::optional<RewardedType> reward = RewardedTypeNamed(rewardName);
            if (!reward)
                return Fail(entry, fmt::format("\"{}\" is no reward (None, RewardMultiplierX3, RewardMultiplierX5, "
                                               "FillTheClip)",
                                               rewardName));
            const std::optional<ClickType> click =
                clickName.is_string() ? ClickNamed(clickName.get<std::string>()) : std::nullopt;
            if (!click)
                return Fail(entry + "/" + rewardName,
                            fmt::format("{} is no click (GoToMainMenu, StartLevel, ContinueLevel, RestartLevel)",
                                        clickName.dump()));
            screen.screenCloseClickEventTypeByRewardType.Set(*reward, *click);
        }
    }

    // The decline button and every reward the screen may offer must close it somehow.
    void Covered(const std::string& entry, const ScreensConfig::ScreenTemplate& screen) {
        const auto& map = screen.screenCloseClickEventTypeByRewardType;
        if (!map.ContainsKey(RewardedType::None))
            return Fail(entry, "the close clicks lack \"None\", the click after the decline button");
        // Goes through the rewards of all ranks for this result state, so a click missing for a
        // single rank's reward is found at load and not when that rank comes up.
        for (const auto& [rank, kinds] : rewards_.AvailableRewardedTypes(StateOf(screen.kind)))
            for (const RewardedType kind : kinds)
                if (!map.ContainsKey(kind))
                    return Fail(entry, fmt::format("the close clicks lack \"{}\", which the screen may offer",
                                                   RewardedTypeName(kind)));
    }

    const ButtonsResultConfig& rewards_;
};

}  // namespace ScreensConfigReading

// The first entry of a kind wins if the list holds several. The pointer leads into
// screensTemplates, so it is good only while this config lives and its list stays unchanged; null
// means the kind has no entry.
const ScreensConfig::ScreenTemplate* ScreensConfig::Find(ScreenKind kind) const {
    for (const ScreenTemplate& screen : screensTemplates)
        if (screen.kind == kind) return &screen;
    return nullptr;
}

// Gives nullopt after logging the reason, with origin naming the source in that message. A config
// is returned only if all entries passed.
std::optional<ScreensConfig> ScreensConfig::FromText(std::string_view text, std::string_view origin,
                                                     const ButtonsResultConfig& rewards) {
    // Returns nullopt so that a failing path can log and leave in one statement; an empty entry,
    // used for faults of the whole text, drops the ": " after it.
    const auto fail = [origin](const std::string& entry, const std::string& why) {
        Veltra::Log::Error(fmt::format("ScreensConfig \"{}\": {}{}{}; the game shows no screens.", origin, entry,
                                       entry.empty() ? "" : ": ", why));
        return std::nullopt;
    };
    using ScreensConfigReading::Json;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("", "the text is no JSON object");
    ScreensConfig config;
    ScreensConfigReading::Reader reader(rewards);
    reader.Screens(json, config);
    if (reader.refusal) return fail(reader.refusal->entry, reader.refusal->why);
    return config;
}

// Does not report failure to its caller: a missing file or refused text gives an empty config, for
// which Find returns null whatever the kind.
ScreensConfig ScreensConfig::Load(const ButtonsResultConfig& rewards) {
    const std::optional<std::string> text = Veltra::Resources::LoadText(ResourcePath);
    if (!text) {
        Veltra::Log::Error(
            fmt::format("ScreensConfig \"{}\": the file is missing; the game shows no screens.", ResourcePath));
        return {};
    }
    std::optional<ScreensConfig> config = FromText(*text, ResourcePath, rewards);
    // FromText has already logged the reason for a refusal, so nothing is logged here.
    return config ? std::move(*config) : ScreensConfig{};
}

}  // namespace Ferrox
