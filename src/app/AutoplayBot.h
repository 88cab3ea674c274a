#pragma once
// A player for headless runs and demos. Before each frame it looks at the screen shown as a
// player would, and acts by touching it: every button press is a finger put down at the
// button's centre and lifted there in the next frame (ButtonTapper), so it goes through the
// pointer router like a player's.
//   - main menu: after a short look it buys what it can afford on the upgrade panel, the
//     next mecha before any weapon and otherwise the cheapest weapon upgrade, one tap at a
//     time; then, by a seeded draw, it sometimes takes one of the panel's watch-an-ad
//     offers; then it presses the play button;
//   - in play it holds a finger on the aiming area (which fires) and drags the crosshair
//     towards the densest part of the wall within reach: of the cubes a shot can meet
//     first (the leftmost standing cube of each row, the mecha standing to the left), the
//     one with the most standing cubes within the weapon's hit area; skill sets how fast
//     it drags and how far its aim strays. It taps the weapon with the widest blast on the
//     weapon panel, and the restart button when the wall has not given way for a while;
//   - on a result screen it waits a moment and for the buttons to show, then takes the
//     reward (the offer's button: an ad plays, and the reward comes if it succeeds) or
//     declines ("no thanks"), by a seeded draw that skill makes likelier; a tap the ad
//     layer dropped is tried again later.
// While a full-screen ad covers the game it only waits, as a player would.
//
// At skill 0 it is a newcomer instead: it has not learnt where the wall gives way, nor what
// the menu's offers are for. In play it sweeps the crosshair slowly from one random point of
// what stands of the wall to another, with whatever weapon it was given; in the main menu it
// presses play and nothing else; on a result screen it always declines. So it never buys and
// never watches an ad, and its money is what the holes paid.
//
// It keeps a record of each level: its scene, result, tries, shots, destruction share,
// money earned (with any reward), the simulated seconds of play (from each start to each
// result), what it bought in the main menu before it and the rewards it was granted, and
// for the last try what each hole paid and where the cubes no hole took came to lie. A
// level is done when it is won, or when it has been lost MaxTries times.
//
// Everything it decides comes from the game's state and its own random numbers, seeded
// at construction: the same seed and save play the same game.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ButtonTapper.h"
#include "core/GameEnums.h"
#include "core/ScopedSubscription.h"
#include "platform/core/Random.h"
#include "platform/input/ScriptedInput.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Veltra {
class Button;
class Engine;
}  // namespace Veltra

namespace Ferrox {

class DestructionController;
class GameEventSystem;
class Level;
class LevelsController;
class UpgradeViewController;
namespace Weapons {
class WeaponViewController;
}

// What one hole paid in a try, at the level's cube cost.
struct AutoplayHoleTake {
    // The hole's centre across the floor.
    float x = 0.0f;
    int coins = 0;
};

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
    // Bought in the main menu before the level's tries, with the upgrade level reached as
    // the save counts it: "Medium mecha", "Small Minigun 2", "Small Cannon 3 by ad".
    std::vector<std::string> bought;
    // Granted after a watched ad on a result screen: "RewardMultiplierX3", "FillTheClip".
    std::vector<std::string> rewards;
    // As the last result screen came, for the try it ended: what each hole paid at the
    // level's cube cost (before any reward multiplies it), from left to right; the
    // cubes knocked loose that no hole paid for; and where those lying low on the floor are
    // across (x), which shows where a hole would catch them.
    std::vector<AutoplayHoleTake> holeCoins;
    int looseCubes = 0;
    std::vector<float> restingX;
};

class AutoplayBot {
public:
    static constexpr int MaxTries = 3;
    // The skill the commands play at unless told otherwise: a player who has played a while.
    static constexpr float RegularSkill = 0.8f;
    static constexpr float MenuLookSeconds = 0.4f;
    static constexpr float ResultLookSeconds = 0.8f;
    static constexpr float RetargetSeconds = 0.25f;
    // Between two taps in the main menu, for the panel to show what the last one did.
    static constexpr float ShopTapGapSeconds = 0.3f;
    // A tap on a screen that is still there this long after is tried again (the ad layer
    // was busy, or the finger met something else).
    static constexpr float RetapSeconds = 20.0f;
    // How long play may go on without a cube falling before the bot restarts the level.
    static constexpr float StallSeconds = 25.0f;
    // The chance of taking one watch-an-ad offer of the upgrade panel at a main menu.
    static constexpr float RewardedUpgradeChance = 0.35f;
    // The chance of taking a result screen's reward: this, plus skill times the next.
    static constexpr float RewardChanceAtNoSkill = 0.3f;
    static constexpr float RewardChancePerSkill = 0.4f;
    // How long a newcomer's sweep may head for one point before it picks another.
    static constexpr float SweepSeconds = 2.0f;
    // Taps in one main menu, at most: what the panel offers is finite, but a tap that
    // changes nothing must not keep the bot there.
    static constexpr int MaxShopTaps = 24;

    AutoplayBot(std::uint64_t seed, float skill);

    // Skill 0: a first-time player (see above).
    bool Newcomer() const { return newcomer_; }

    // The source the engine must poll for the bot's touches.
    Veltra::ScriptedInput& Input() { return input_; }

    // Looks at the game after the last frame and queues what to do in the next one.
    void BeforeFrame(Veltra::Engine& engine);

    // Levels finished so far (won, or lost MaxTries times), oldest first.
    const std::vector<AutoplayLevelRecord>& Finished() const { return finished_; }
    // Whether the bot has seen a level's main menu yet.
    bool ReachedMainMenu() const { return reachedMainMenu_; }

private:
    enum class Shown { None, MainMenu, Game, Win, Lose };
    // What the bot sees of the screen shown; nothing in it outlives the frame.
    struct ScreenView {
        Shown kind = Shown::None;
        // The screen's object: a new screen is a new object, also when a state repeats.
        std::uint64_t id = 0;
        std::vector<const Veltra::Button*> playButtons;
        UpgradeViewController* upgradePanel = nullptr;
        const Veltra::Button* restartButton = nullptr;
        const Weapons::WeaponViewController* weaponPanel = nullptr;
        const Veltra::Button* rewardButton = nullptr;
        const Veltra::Button* declineButton = nullptr;
        RewardedType offered = RewardedType::None;
    };
    using UpgradeLevels = std::map<std::pair<MechaType, WeaponType>, int>;

    ScreenView LookAtScreen() const;
    void FollowScreen(const ScreenView& view);
    void LeaveScreen(Shown left, Shown next);
    void ListenForRewards(GameEventSystem& bus);

    void InMainMenu(const ScreenView& view, LevelsController& levels);
    bool Shop(const ScreenView& view);
    bool TakeRewardedUpgrade(const ScreenView& view);
    void NoteUpgrades();
    void InResult(const ScreenView& view);
    void InGame(const ScreenView& view, LevelsController& levels);
    bool RestartIfStalled(const ScreenView& view, LevelsController& levels);
    void Aim(LevelsController& levels);
    bool TargetReached(Veltra::Vector2 crosshairAt) const;
    std::optional<Veltra::Vector2> ChooseTarget(LevelsController& levels);
    std::optional<Veltra::Vector3> DensestReachable(const DestructionController& wall);
    std::optional<Veltra::Vector3> SweepPoint(const DestructionController& wall);
    void ChooseWeapon(const ScreenView& view);
    void PressFinger(Veltra::Vector2 at);
    void ReleaseFinger();
    bool Tap(const Veltra::Button* button);
    void FinishLevel(const char* result);
    void NoteDestruction();
    void NoteHoles(const Level& level, const DestructionController& wall);
    void CountShots();
    void BeginRecord(LevelsController& levels);

    Veltra::ScriptedInput input_;
    ButtonTapper tapper_;
    Veltra::Random random_;
    float skill_;
    bool newcomer_;
    float frameSeconds_ = 1.0f / 60.0f;
    bool adShowing_ = false;

    std::uint64_t screenId_ = 0;
    Shown shown_ = Shown::None;
    float screenSeconds_ = 0.0f;
    float sinceTap_ = 0.0f;
    bool tapped_ = false;
    bool pressedPlay_ = false;
    bool reachedMainMenu_ = false;

    int shopTaps_ = 0;
    bool rewardedUpgradeDrawn_ = false;
    bool lastShopTapByAd_ = false;
    UpgradeLevels upgradeLevels_;
    std::optional<MechaType> mecha_;

    std::optional<bool> takeReward_;
    // What the last result screen's tap chose: None when the bot declined.
    RewardedType resultChoice_ = RewardedType::None;
    int losses_ = 0;

    bool fingerDown_ = false;
    Veltra::Vector2 finger_{0.0f, 0.0f};
    std::optional<Veltra::Vector2> target_;
    float sinceRetarget_ = 0.0f;
    bool weaponChosen_ = false;
    int destroyedSeen_ = 0;
    float sinceProgress_ = 0.0f;

    std::optional<WeaponType> weapon_;
    std::optional<AutoplayLevelRecord> current_;
    int moneyAtStart_ = 0;
    // The money when the screen shown came.
    int menuMoney_ = 0;
    std::map<WeaponType, int> lastAmmo_;
    std::vector<AutoplayLevelRecord> finished_;
    General::ScopedSubscription rewardsGranted_;
};

}  // namespace Ferrox
