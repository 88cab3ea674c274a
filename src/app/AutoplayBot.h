#pragma once
// A player for headless runs and demos. Before each frame it looks at the game as a player
// would (the game state, the crosshair, the wall) and acts through the same paths:
//   - in the main menu, after a short look, it raises the StartLevel click a screen would;
//   - in play it holds a finger on the aiming area (which fires) and drags the crosshair
//     towards the densest part of the wall within reach: of the cubes a shot can meet
//     first (the leftmost standing cube of each row, the mecha standing to the left), the
//     one with the most standing cubes within the weapon's hit area; skill sets how fast it drags and how far its aim
//     strays; when the weapon panel is on screen it picks the weapon with the widest blast
//     for the wall that is left, by tapping its button;
//   - on a result screen it waits a moment (and, after a win, for the next level to be
//     loaded), then raises the click the screen's close would: the main menu after a win,
//     a restart after a loss, or the main menu once it has lost a level maxTries times.
//
// It keeps a record of each level: its scene, result, tries, shots, destruction share,
// money earned and the simulated seconds of play (from each start to each result).
//
// Everything it decides comes from the game's state and its own random numbers, seeded
// at construction: the same seed and save play the same game.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEnums.h"
#include "platform/core/Random.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Vector2.h"

namespace Veltra {
class Engine;
}

namespace Ferrox {

class GameEventSystem;
class LevelsController;

struct AutoplayLevelRecord {
    int level = 0;
    std::string scene;
    // "win" or "lose".
    std::string result;
    int tries = 0;
    int shots = 0;
    double destructionShare = 0.0;
    int moneyEarned = 0;
    double simulatedSeconds = 0.0;
};

class AutoplayBot {
public:
    static constexpr int MaxTries = 3;
    static constexpr float MenuLookSeconds = 0.4f;
    static constexpr float ResultLookSeconds = 0.8f;
    static constexpr float RetargetSeconds = 0.25f;

    AutoplayBot(std::uint64_t seed, float skill);

    // The source the engine must poll for the bot's touches.
    Veltra::ScriptedInput& Input() { return input_; }

    // Looks at the game after the last frame and queues what to do in the next one.
    void BeforeFrame(Veltra::Engine& engine);

    // Levels finished so far (won, or lost MaxTries times), oldest first.
    const std::vector<AutoplayLevelRecord>& Finished() const { return finished_; }
    // The game's state when the bot last looked, and whether it has reached a main menu yet.
    bool ReachedMainMenu() const { return reachedMainMenu_; }

private:
    void InMainMenu(GameEventSystem& bus, LevelsController& levels);
    void InGame(Veltra::Engine& engine, LevelsController& levels);
    void InResult(GameEventSystem& bus, GameState state);
    void Aim(Veltra::Engine& engine, LevelsController& levels);
    std::optional<Veltra::Vector2> ChooseTarget(LevelsController& levels);
    void ChooseWeapon();
    void PressFinger(Veltra::Vector2 at);
    void ReleaseFinger();
    void FinishLevel(const char* result);
    void CountShots();
    void BeginRecord(LevelsController& levels);

    Veltra::ScriptedInput input_;
    Veltra::Random random_;
    float skill_;
    float frameSeconds_ = 1.0f / 60.0f;

    GameState lastState_ = GameState::Initialization;
    float stateSeconds_ = 0.0f;
    bool clicked_ = false;
    bool reachedMainMenu_ = false;

    bool fingerDown_ = false;
    Veltra::Vector2 finger_{0.0f, 0.0f};
    std::optional<Veltra::Vector2> target_;
    float sinceRetarget_ = 0.0f;

    std::optional<WeaponType> weapon_;
    std::optional<AutoplayLevelRecord> current_;
    int moneyAtStart_ = 0;
    std::map<WeaponType, int> lastAmmo_;
    std::vector<AutoplayLevelRecord> finished_;
};

}  // namespace Ferrox
