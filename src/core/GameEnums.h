#pragma once
// The game-wide enumerations: the game loop's states and clicks, and the combat,
// reward and booster kinds that the event bus and the saved records carry.
// The values are fixed: they are stored in the save file and sent with analytics.

namespace Ferrox {

// Which phase of the game loop is shown.
enum class GameState : int {
    Initialization = 0,
    MainMenu = 1,
    Game = 2,
    WinResult = 3,
    LoseResult = 4,
};

// How far loading the next level scene has come.
enum class LevelLoadingState : int {
    Prepare = 0,
    Loaded = 1,
    Run = 2,
};

// What a screen button asks the level flow to do.
enum class ClickType : int {
    GoToMainMenu = 0,
    StartLevel = 1,
    ContinueLevel = 2,
    RestartLevel = 3,
};

// How a level ended, as the level session reports it.
enum class LevelResult : int {
    LoseLevel = 0,
    WinLevel = 1,
};

// The reward an end-of-level offer gives for watching an advertisement.
enum class RewardedType : int {
    None = 0,
    RewardMultiplierX3 = 1,
    RewardMultiplierX5 = 2,
    FillTheClip = 3,
};

enum class BoosterType : int {
    Unknown = 0,
    AddAmmo = 1,
    MoneyMultiplier = 2,
    TempWeapon = 3,
};

enum class MechaType : int {
    Small = 0,
    Medium = 1,
    Large = 2,
};

enum class WeaponType : int {
    Minigun = 0,
    Cannon = 1,
    Rocket = 2,
};

enum class ArmType : int {
    LeftArm = 0,
    RightArm = 1,
};

// Whether a weapon can be picked in the current session.
enum class WeaponState : int {
    Available = 0,
    NotAvailable = 1,
    Selected = 2,
};

}  // namespace Ferrox
