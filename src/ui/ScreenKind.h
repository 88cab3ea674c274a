#pragma once
// The four kinds of full screen, by the name a screens file gives them.

#include <optional>
#include <string_view>

namespace Ferrox {

enum class ScreenKind : int {
    MainMenu = 0,
    Game = 1,
    Win = 2,
    Lose = 3,
};

// "MainMenuScreen", "GameScreen", "WinScreen", "LoseScreen".
std::string_view ScreenKindName(ScreenKind kind);
std::optional<ScreenKind> ScreenKindFromName(std::string_view name);

}  // namespace Ferrox
