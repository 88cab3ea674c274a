/*
 * Translates screen kinds to names and back by a linear search through one shared table, so the
 * two directions can't disagree.
 */
#include "ui/ScreenKind.h"

#include <array>
#include <utility>

namespace Ferrox {

namespace ScreenKindNames {

constexpr std::array<std::pair<ScreenKind, std::string_view>, 4> Names{{
    {ScreenKind::MainMenu, "MainMenuScreen"},
    {ScreenKind::Game, "GameScreen"},
    {ScreenKind::Win, "WinScreen"},
    {ScreenKind::Lose, "LoseScreen"},
}};

}  // namespace ScreenKindNames

std::string_view ScreenKindName(ScreenKind kind) {
    for (const auto& [each, name] : ScreenKindNames::Names)
        if (each == kind) return name;
    // Reached only by a value outside the table.
    return "?";
}

// The match is exact: "WinScreen" gives Win, "winscreen" gives nullopt.
std::optional<ScreenKind> ScreenKindFromName(std::string_view name) {
    for (const auto& [kind, each] : ScreenKindNames::Names)
        if (each == name) return kind;
    return std::nullopt;
}

}  // namespace Ferrox
