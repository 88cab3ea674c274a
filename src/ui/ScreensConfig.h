#pragma once
// Which screen templates the game shows, read from "assets/ui/ScreensConfig.json":
//
//     {"screensTemplates": [
//        {"kind": "MainMenuScreen", "template": "MainMenuScreen"},
//        {"kind": "GameScreen", "template": "GameScreen"},
//        {"kind": "WinScreen", "template": "WinScreen",
//         "screenCloseClickEventTypeByRewardType": {"None": "GoToMainMenu", "RewardMultiplierX3": "GoToMainMenu"}},
//        {"kind": "LoseScreen", "template": "LoseScreen",
//         "screenCloseClickEventTypeByRewardType": {"None": "GoToMainMenu", "FillTheClip": "ContinueLevel"}}]}
//
// Each entry names the kind of screen and the object template it is made from (registered
// by the screen templates). A result screen (WinScreen, LoseScreen) maps every reward it may
// offer, and None for the decline button, to the click that closes it; the rewards it may
// offer are those of its game state in the ButtonsResultConfig the file is read against.
//
// Checked when read, as a whole: an unknown kind, reward or click name, an entry without a
// template or with another kind's screen template, or a result screen whose map lacks None
// or a reward its lists offer refuses the file with one error naming it and the entry; the
// game then shows no screens, and cannot start (flow/GameReadiness.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEnums.h"
#include "data/containers/SerializedDictionary.h"
#include "progression/ButtonsResultConfig.h"
#include "ui/ScreenKind.h"

namespace Ferrox {

class ScreensConfig {
public:
    static constexpr std::string_view ResourcePath = "ui/ScreensConfig";

    struct ScreenTemplate {
        ScreenKind kind = ScreenKind::MainMenu;
        std::string templateName;
        // Result screens only.
        General::SerializedDictionary<RewardedType, ClickType> screenCloseClickEventTypeByRewardType;
    };

    std::vector<ScreenTemplate> screensTemplates;

    const std::vector<ScreenTemplate>& ScreensTemplates() const { return screensTemplates; }
    // The first template of that kind, or nullptr.
    const ScreenTemplate* Find(ScreenKind kind) const;

    // rewards: what each result screen may offer, to check the close maps against.
    static std::optional<ScreensConfig> FromText(std::string_view text, std::string_view origin,
                                                 const ButtonsResultConfig& rewards);
    // The shipped file, checked against the shipped rewards; when it is missing or broken,
    // its error and a configuration without screens.
    static ScreensConfig Load(const ButtonsResultConfig& rewards);
};

}  // namespace Ferrox
