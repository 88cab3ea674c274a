#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "combat/CrosshairController.h"
#include "combat/WeaponViewButton.h"
#include "combat/WeaponViewController.h"
#include "core/GameEventSystem.h"
#include "core/Level.h"
#include "core/LevelsController.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "data/db/PlayerDb.h"
#include "destruction/Cube.h"
#include "destruction/DestructionController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"

namespace Ferrox {

namespace {

using General::Mediator::MC;

constexpr int AimFinger = 0;
constexpr int TapFinger = 1;
// How far from the screen's edge the aiming finger may go before it is lifted and put down again.
constexpr float FingerMargin = 24.0f;
// How far (world units) a bot of skill 0 strays from its target, and how fast it drags.
constexpr float WorstAimError = 3.0f;
constexpr float SlowestDrag = 500.0f;
constexpr float FastestDrag = 2500.0f;

template <typename T>
T* Lookup(const void* caller) {
    T* found = nullptr;
    MC::Instance().GetSingleComponent(static_cast<const AutoplayBot*>(caller), found, false);
    return found;
}

template <typename T>
std::shared_ptr<T> Record(const void* caller) {
    std::shared_ptr<T> found;
    MC::Instance().GetSingleComponent(static_cast<const AutoplayBot*>(caller), found, false);
    return found;
}

Veltra::Vector2 ScreenCentre() {
    return {static_cast<float>(Veltra::Screen::Width()) * 0.5f, static_cast<float>(Veltra::Screen::Height()) * 0.5f};
}

}  // namespace

AutoplayBot::AutoplayBot(std::uint64_t seed, float skill)
    : random_(seed ^ 0x5eedb07ULL), skill_(std::clamp(skill, 0.0f, 1.0f)) {}

void AutoplayBot::BeforeFrame(Veltra::Engine& engine) {
    frameSeconds_ = engine.GetTime().DeltaTime() > 0.0f ? engine.GetTime().DeltaTime() : frameSeconds_;
    auto* bus = Lookup<GameEventSystem>(this);
    auto* levels = Lookup<LevelsController>(this);
    if (!bus || !levels) return;
    const GameState state = bus->CurrentGameState();
    if (state != lastState_) {
        lastState_ = state;
        stateSeconds_ = 0.0f;
        clicked_ = false;
    } else {
        stateSeconds_ += frameSeconds_;
    }
    switch (state) {
        case GameState::MainMenu:
            InMainMenu(*bus, *levels);
            break;
        case GameState::Game:
            InGame(engine, *levels);
            break;
        case GameState::WinResult:
        case GameState::LoseResult:
            InResult(*bus, state);
            break;
        case GameState::Initialization:
            break;
    }
}

// ---------------------------------------------------------------- main menu and results

void AutoplayBot::InMainMenu(GameEventSystem& bus, LevelsController& levels) {
    ReleaseFinger();
    if (levels.IsSwitchingLevel() || !levels.CurrentLevel()) return;
    reachedMainMenu_ = true;
    if (clicked_ || stateSeconds_ < MenuLookSeconds) return;
    if (!current_) BeginRecord(levels);
    clicked_ = true;
    bus.HandleClickType(ClickType::StartLevel);
}

void AutoplayBot::InResult(GameEventSystem& bus, GameState state) {
    ReleaseFinger();
    if (clicked_ || stateSeconds_ < ResultLookSeconds) return;
    // The win screen's buttons come once the next level is loaded.
    if (state == GameState::WinResult && bus.CurrentLevelLoadingState() != LevelLoadingState::Loaded) return;
    clicked_ = true;
    if (state == GameState::WinResult) {
        FinishLevel("win");
        bus.HandleClickType(ClickType::GoToMainMenu);
    } else if (current_ && current_->tries >= MaxTries) {
        FinishLevel("lose");
        bus.HandleClickType(ClickType::GoToMainMenu);
    } else {
        bus.HandleClickType(ClickType::RestartLevel);
        if (current_) ++current_->tries;
    }
}

void AutoplayBot::BeginRecord(LevelsController& levels) {
    AutoplayLevelRecord record;
    if (auto db = Record<LevelsDb>(this)) record.level = db->currentLevel;
    if (Level* level = levels.CurrentLevel()) record.scene = level->GetSceneObject().GetScene().Name();
    record.tries = 1;
    if (auto player = Record<PlayerDb>(this)) moneyAtStart_ = player->moneyAmount.Value();
    current_ = record;
}

void AutoplayBot::FinishLevel(const char* result) {
    if (!current_) return;
    current_->result = result;
    if (auto player = Record<PlayerDb>(this)) current_->moneyEarned = player->moneyAmount.Value() - moneyAtStart_;
    if (auto* levels = Lookup<LevelsController>(this)) {
        if (Level* level = levels->CurrentLevel()) {
            if (const DestructionController* wall = level->levelObjects.destructionController.Get()) {
                const std::size_t cubes = wall->AllCubes().size();
                current_->destructionShare =
                    cubes > 0 ? static_cast<double>(wall->CurrentDestructionAmount()) / static_cast<double>(cubes)
                              : 0.0;
            }
        }
    }
    finished_.push_back(*current_);
    current_.reset();
}

// ---------------------------------------------------------------- play

void AutoplayBot::InGame(Veltra::Engine& engine, LevelsController& levels) {
    if (current_) current_->simulatedSeconds += frameSeconds_;
    CountShots();
    // A new mecha (another weapon) fires only from the next touch on, as it would for a player.
    if (auto player = Record<PlayerDb>(this)) {
        if (weapon_ && *weapon_ != player->currentWeaponType) ReleaseFinger();
        weapon_ = player->currentWeaponType;
    }
    if (stateSeconds_ == 0.0f) {
        lastAmmo_.clear();
        target_.reset();
        ChooseWeapon();
    }
    Aim(engine, levels);
}

void AutoplayBot::CountShots() {
    auto player = Record<PlayerDb>(this);
    if (!player) return;
    for (const auto& [weapon, left] : player->currentAmmoByWeaponData) {
        const auto last = lastAmmo_.find(weapon);
        if (last != lastAmmo_.end() && left < last->second && current_) current_->shots += last->second - left;
        lastAmmo_[weapon] = left;
    }
}

void AutoplayBot::Aim(Veltra::Engine& engine, LevelsController& levels) {
    Level* level = levels.CurrentLevel();
    Weapons::CrosshairController* crosshair = level ? level->levelObjects.crosshairController.Get() : nullptr;
    Veltra::RectTransform* rect = crosshair ? crosshair->crosshairRect.Get() : nullptr;
    if (!rect) return;
    (void)engine;
    sinceRetarget_ += frameSeconds_;
    if (!target_ || sinceRetarget_ >= RetargetSeconds) {
        target_ = ChooseTarget(levels);
        sinceRetarget_ = 0.0f;
    }
    if (!fingerDown_) {
        PressFinger(ScreenCentre());
        return;
    }
    if (!target_) return;
    const Veltra::Canvas* canvas = crosshair->canvas.Get();
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    const Veltra::Vector2 at = rect->AnchoredPosition() * scale;
    // The crosshair moves by the finger's movement times the drag speed.
    Veltra::Vector2 move = (*target_ - at) * (1.0f / std::max(crosshair->dragSpeed, 0.01f));
    const float longest = (SlowestDrag + (FastestDrag - SlowestDrag) * skill_) * frameSeconds_;
    const float length = std::sqrt(move.x * move.x + move.y * move.y);
    if (length > longest) move = move * (longest / length);
    if (length < 0.5f) return;
    const Veltra::Vector2 next = finger_ + move;
    const float width = static_cast<float>(Veltra::Screen::Width());
    const float height = static_cast<float>(Veltra::Screen::Height());
    if (next.x < FingerMargin || next.y < FingerMargin || next.x > width - FingerMargin ||
        next.y > height - FingerMargin) {
        // Out of room: lift the finger; it comes down again in the middle next frame.
        ReleaseFinger();
        return;
    }
    finger_ = next;
    input_.Move(AimFinger, finger_);
}

std::optional<Veltra::Vector2> AutoplayBot::ChooseTarget(LevelsController& levels) {
    Level* level = levels.CurrentLevel();
    const DestructionController* wall = level ? level->levelObjects.destructionController.Get() : nullptr;
    const Veltra::Camera* camera = Veltra::Camera::Main();
    if (!wall || !camera) return std::nullopt;
    float radius = 1.0f;
    if (auto player = Record<PlayerDb>(this)) {
        if (const WeaponData* data = player->currentMechaWeaponData.Find(player->currentWeaponType))
            radius = std::max(data->ammoRadius, 0.5f);
    }
    // Shots fly from the mecha, at the wall's left, and stop at the first cube in their way:
    // what can be hit in a row of cubes is its leftmost standing cube. Of those, the one with
    // the most standing cubes within the hit area is the densest part within reach.
    std::unordered_map<int, Veltra::Vector3> leftmostByRow;
    std::unordered_map<std::int64_t, int> cells;
    const auto key = [](int x, int y) { return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y); };
    for (const Veltra::Handle<Cube>& handle : wall->AllCubes()) {
        const Cube* cube = handle.Get();
        if (!cube || !cube->CanHitting()) continue;
        const Veltra::Vector3 at = cube->GetTransform().Position();
        const int row = static_cast<int>(std::lround(at.y));
        const auto [entry, added] = leftmostByRow.try_emplace(row, at);
        if (!added && at.x < entry->second.x) entry->second = at;
        ++cells[key(static_cast<int>(std::lround(at.x)), row)];
    }
    const int reach = static_cast<int>(std::ceil(radius));
    std::optional<Veltra::Vector3> best;
    int bestCount = 0;
    for (const auto& [row, at] : leftmostByRow) {
        const int x = static_cast<int>(std::lround(at.x));
        int around = 0;
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy) {
                if (static_cast<float>(dx * dx + dy * dy) > radius * radius) continue;
                const auto found = cells.find(key(x + dx, row + dy));
                if (found != cells.end()) around += found->second;
            }
        // Ties go to the lowest row, which is what a map's order would not give the same way twice.
        if (around > bestCount || (around == bestCount && best && at.y < best->y)) {
            bestCount = around;
            best = at;
        }
    }
    if (!best) return std::nullopt;
    const float error = WorstAimError * (1.0f - skill_);
    // A little into the cube, so that the shot meets it rather than grazing past.
    const Veltra::Vector3 aim{best->x + 0.5f + random_.Range(-error, error), best->y + random_.Range(-error, error),
                              best->z};
    const Veltra::Vector3 screen = camera->WorldToScreenPoint(aim);
    return Veltra::Vector2{screen.x, screen.y};
}

// The widest blast first: the session moves on to the next weapon by itself when one runs dry.
void AutoplayBot::ChooseWeapon() {
    auto* panel = Lookup<Weapons::WeaponViewController>(this);
    auto player = Record<PlayerDb>(this);
    if (!panel || !player) return;
    std::optional<WeaponType> widest;
    float radius = 0.0f;
    for (const auto& [weapon, data] : player->currentMechaWeaponData) {
        if (data.ammoRadius > radius) {
            radius = data.ammoRadius;
            widest = weapon;
        }
    }
    if (!widest || *widest == player->currentWeaponType) return;
    const Weapons::WeaponViewButton* button = panel->ButtonOf(*widest);
    const auto* rect = button ? button->GetComponent<Veltra::RectTransform>() : nullptr;
    if (!rect) return;
    const auto corners = rect->ScreenCorners();
    const Veltra::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    input_.Tap(centre, TapFinger);
}

void AutoplayBot::PressFinger(Veltra::Vector2 at) {
    finger_ = at;
    fingerDown_ = true;
    input_.Press(AimFinger, finger_);
}

void AutoplayBot::ReleaseFinger() {
    if (!fingerDown_) return;
    fingerDown_ = false;
    input_.Release(AimFinger, finger_);
}

}  // namespace Ferrox
