#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "combat/CombatNames.h"
#include "combat/CrosshairController.h"
#include "combat/WeaponViewButton.h"
#include "combat/WeaponViewController.h"
#include "core/GameEventSystem.h"
#include "core/RewardedTypeNames.h"
#include "core/mediator/MC.h"
#include "data/db/LevelsDb.h"
#include "data/db/PlayerDb.h"
#include "data/db/UpgradeDb.h"
#include "destruction/Cube.h"
#include "destruction/CubeHole.h"
#include "destruction/CubeHoleManager.h"
#include "destruction/DestructionController.h"
#include "flow/Level.h"
#include "flow/LevelsController.h"
#include "platform/ads/AdMediationStandIn.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "progression/MechaPurchaseEntityConfig.h"
#include "progression/UpgradeButton.h"
#include "progression/UpgradeViewController.h"
#include "ui/GameScreen.h"
#include "ui/LoseScreen.h"
#include "ui/MainMenuScreen.h"
#include "ui/ScreensController.h"
#include "ui/WinScreen.h"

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

const Veltra::Button* ControlOf(const DefaultButton* button) {
    if (!button) return nullptr;
    if (const Veltra::Button* control = button->button.Get()) return control;
    return button->GetComponent<Veltra::Button>();
}

}  // namespace

AutoplayBot::AutoplayBot(std::uint64_t seed, float skill)
    : tapper_(input_, TapFinger),
      random_(seed ^ 0x5eedb07ULL),
      skill_(std::clamp(skill, 0.0f, 1.0f)),
      newcomer_(skill_ <= 0.0f) {}

void AutoplayBot::BeforeFrame(Veltra::Engine& engine) {
    frameSeconds_ = engine.GetTime().DeltaTime() > 0.0f ? engine.GetTime().DeltaTime() : frameSeconds_;
    auto* bus = Lookup<GameEventSystem>(this);
    auto* levels = Lookup<LevelsController>(this);
    if (!bus || !levels) return;
    ListenForRewards(*bus);
    const auto* ads = dynamic_cast<const Veltra::AdMediationStandIn*>(&engine.GetAds());
    adShowing_ = ads && ads->IsShowingFullScreen();
    const ScreenView view = LookAtScreen();
    FollowScreen(view);
    switch (view.kind) {
        case Shown::MainMenu:
            InMainMenu(view, *levels);
            break;
        case Shown::Game:
            InGame(view, *levels);
            break;
        case Shown::Win:
        case Shown::Lose:
            InResult(view);
            break;
        case Shown::None:
            ReleaseFinger();
            break;
    }
}

// ---------------------------------------------------------------- the screen shown

AutoplayBot::ScreenView AutoplayBot::LookAtScreen() const {
    ScreenView view;
    const auto* screens = Lookup<ScreensController>(this);
    const BaseScreen* screen = screens ? screens->CurrentScreen() : nullptr;
    if (!screen) return view;
    const Veltra::ObjectId id = screen->GetSceneObject().Id();
    view.id = (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
    if (const auto* menu = dynamic_cast<const MainMenuScreen*>(screen)) {
        view.kind = Shown::MainMenu;
        for (const Veltra::Handle<DefaultButton>& play : menu->playButtons)
            if (const Veltra::Button* control = ControlOf(play.Get())) view.playButtons.push_back(control);
        view.upgradePanel = menu->upgradeViewController.Get();
    } else if (const auto* game = dynamic_cast<const GameScreen*>(screen)) {
        view.kind = Shown::Game;
        view.restartButton = ControlOf(game->restartButton.Get());
        view.weaponPanel = game->weaponViewController.Get();
    } else if (const auto* result = dynamic_cast<const ResultScreen*>(screen)) {
        view.kind = dynamic_cast<const WinScreen*>(screen) ? Shown::Win : Shown::Lose;
        if (const ButtonsResultController* buttons = result->buttonsResultController.Get()) {
            view.rewardButton = ControlOf(buttons->rewardedButton.Get());
            view.declineButton = ControlOf(buttons->noThanksButton.Get());
            view.offered = buttons->OfferedType();
        }
    }
    return view;
}

void AutoplayBot::FollowScreen(const ScreenView& view) {
    sinceTap_ += frameSeconds_;
    if (view.id == screenId_) {
        screenSeconds_ += frameSeconds_;
        return;
    }
    LeaveScreen(shown_, view.kind);
    screenId_ = view.id;
    shown_ = view.kind;
    screenSeconds_ = 0.0f;
    tapped_ = false;
    pressedPlay_ = false;
    takeReward_.reset();
    if (auto player = Record<PlayerDb>(this)) menuMoney_ = player->moneyAmount.Value();
    if (shown_ == Shown::Win || shown_ == Shown::Lose) NoteDestruction();
}

// A level's tries and its end are read from the screens' order: a game screen after a main
// menu, a restart or a declined lose screen is a new try (a reward taken on a lose screen
// continues the try); leaving a win screen ends the level, and so does leaving the last
// lose screen the bot allows itself.
void AutoplayBot::LeaveScreen(Shown left, Shown next) {
    if (left == Shown::Win) {
        FinishLevel("win");
        return;
    }
    if (left == Shown::Lose) {
        ++losses_;
        if (losses_ >= MaxTries) FinishLevel("lose");
    }
    if (left == Shown::MainMenu) {
        // What was spent in the menu is not what the level earned.
        if (auto player = Record<PlayerDb>(this)) moneyAtStart_ -= menuMoney_ - player->moneyAmount.Value();
        shopTaps_ = 0;
        rewardedUpgradeDrawn_ = false;
    }
    if (next != Shown::Game) return;
    // A level given up after its last loss may still be played on (a reward continued it).
    if (!current_) {
        if (auto* levels = Lookup<LevelsController>(this)) BeginRecord(*levels);
        if (current_) current_->tries = 1;
        return;
    }
    const bool continued = left == Shown::Lose && resultChoice_ != RewardedType::None;
    if (!continued) ++current_->tries;
}

void AutoplayBot::ListenForRewards(GameEventSystem& bus) {
    if (rewardsGranted_.Active()) return;
    rewardsGranted_ = bus.RewardActivatedCallback().SubscribeScoped([this](RewardedType type) {
        if (current_) current_->rewards.emplace_back(RewardedTypeName(type));
    });
}

bool AutoplayBot::Tap(const Veltra::Button* button) {
    if (!tapper_.Tap(button)) return false;
    tapped_ = true;
    sinceTap_ = 0.0f;
    return true;
}

// ---------------------------------------------------------------- main menu

void AutoplayBot::InMainMenu(const ScreenView& view, LevelsController& levels) {
    ReleaseFinger();
    if (levels.IsSwitchingLevel() || !levels.CurrentLevel()) return;
    reachedMainMenu_ = true;
    if (!current_) BeginRecord(levels);
    NoteUpgrades();
    if (screenSeconds_ < MenuLookSeconds || adShowing_ || tapper_.Busy()) return;
    if (tapped_ && sinceTap_ < (pressedPlay_ ? RetapSeconds : ShopTapGapSeconds)) return;
    if (!newcomer_ && !pressedPlay_ && shopTaps_ < MaxShopTaps && (Shop(view) || TakeRewardedUpgrade(view))) {
        ++shopTaps_;
        return;
    }
    for (const Veltra::Button* play : view.playButtons)
        if (Tap(play)) {
            pressedPlay_ = true;
            return;
        }
}

// The next mecha first, when it can be paid for; otherwise the cheapest weapon upgrade.
bool AutoplayBot::Shop(const ScreenView& view) {
    if (!view.upgradePanel) return false;
    const Veltra::Button* choice = nullptr;
    int cheapest = std::numeric_limits<int>::max();
    for (const auto& [handle, offer] : view.upgradePanel->Buttons()) {
        const UpgradeButton* button = handle.Get();
        if (!button || !offer || button->ButtonType() != UpgradeButtonType::Purchase || !button->CanUpgrade()) continue;
        const Veltra::Button* control = button->button.Get();
        if (!ButtonTapper::Tappable(control)) continue;
        if (dynamic_cast<const Mecha::MechaPurchaseEntityConfig*>(offer)) {
            choice = control;
            break;
        }
        if (offer->GetPrice() < cheapest) {
            cheapest = offer->GetPrice();
            choice = control;
        }
    }
    if (!choice || !Tap(choice)) return false;
    lastShopTapByAd_ = false;
    return true;
}

// Once a main menu, a draw decides whether to watch an ad for one of the panel's offers.
bool AutoplayBot::TakeRewardedUpgrade(const ScreenView& view) {
    if (!view.upgradePanel || rewardedUpgradeDrawn_) return false;
    std::vector<const Veltra::Button*> offers;
    for (const auto& [handle, offer] : view.upgradePanel->Buttons()) {
        const UpgradeButton* button = handle.Get();
        if (button && button->ButtonType() == UpgradeButtonType::Rewarded &&
            ButtonTapper::Tappable(button->button.Get()))
            offers.push_back(button->button.Get());
    }
    if (offers.empty()) return false;
    rewardedUpgradeDrawn_ = true;
    if (random_.Value() >= RewardedUpgradeChance) return false;
    const Veltra::Button* choice = offers[static_cast<std::size_t>(random_.Range(0, static_cast<int>(offers.size())))];
    if (!Tap(choice)) return false;
    lastShopTapByAd_ = true;
    return true;
}

// What changed on the panel since the last look goes into the level's record.
void AutoplayBot::NoteUpgrades() {
    auto player = Record<PlayerDb>(this);
    auto upgrades = Record<UpgradeDb>(this);
    if (!player || !upgrades) return;
    UpgradeLevels levels;
    for (const auto& [mecha, weapons] : upgrades->allUpgrades)
        for (const auto& [weapon, level] : weapons) levels[{mecha, weapon}] = level;
    if (current_ && mecha_ && *mecha_ != player->currentMechaType)
        current_->bought.push_back(fmt::format("{} mecha", Weapons::NameOf(player->currentMechaType)));
    for (const auto& [key, level] : levels) {
        const auto before = upgradeLevels_.find(key);
        if (!current_ || before == upgradeLevels_.end() || level <= before->second) continue;
        current_->bought.push_back(fmt::format("{} {} {}{}", Weapons::NameOf(key.first), Weapons::NameOf(key.second),
                                               level, lastShopTapByAd_ ? " by ad" : ""));
    }
    upgradeLevels_ = std::move(levels);
    mecha_ = player->currentMechaType;
}

// ---------------------------------------------------------------- results

void AutoplayBot::InResult(const ScreenView& view) {
    ReleaseFinger();
    if (screenSeconds_ < ResultLookSeconds || adShowing_ || tapper_.Busy()) return;
    if (tapped_ && sinceTap_ < RetapSeconds) return;
    if (!takeReward_)
        takeReward_ = !newcomer_ && random_.Value() < RewardChanceAtNoSkill + RewardChancePerSkill * skill_;
    const bool reward = *takeReward_ && view.offered != RewardedType::None;
    if (Tap(reward ? view.rewardButton : view.declineButton))
        resultChoice_ = reward ? view.offered : RewardedType::None;
}

void AutoplayBot::BeginRecord(LevelsController& levels) {
    AutoplayLevelRecord record;
    if (auto db = Record<LevelsDb>(this)) record.level = db->currentLevel;
    if (Level* level = levels.CurrentLevel()) record.scene = level->GetSceneObject().GetScene().Name();
    if (auto player = Record<PlayerDb>(this)) moneyAtStart_ = player->moneyAmount.Value();
    losses_ = 0;
    current_ = record;
}

void AutoplayBot::FinishLevel(const char* result) {
    if (!current_) return;
    current_->result = result;
    if (auto player = Record<PlayerDb>(this)) current_->moneyEarned = player->moneyAmount.Value() - moneyAtStart_;
    finished_.push_back(*current_);
    current_.reset();
}

// Read as a result screen comes: once it closes, the level may already be reset.
void AutoplayBot::NoteDestruction() {
    auto* levels = Lookup<LevelsController>(this);
    Level* level = levels ? levels->CurrentLevel() : nullptr;
    const DestructionController* wall = level ? level->levelObjects.destructionController.Get() : nullptr;
    if (!wall || !current_) return;
    const std::size_t cubes = wall->AllCubes().size();
    current_->destructionShare =
        cubes > 0 ? static_cast<double>(wall->CurrentDestructionAmount()) / static_cast<double>(cubes) : 0.0;
    NoteHoles(*level, *wall);
}

void AutoplayBot::NoteHoles(const Level& level, const DestructionController& wall) {
    // A cube on the floor's top row or on one or two others: the pile, not the wall.
    constexpr float PileHeight = 3.0f;
    current_->holeCoins.clear();
    current_->restingX.clear();
    int paid = 0;
    if (const CubeHoleManager* holes = level.levelObjects.cubeHoleManager.Get()) {
        for (const Veltra::Handle<CubeHole>& handle : holes->Holes()) {
            const CubeHole* hole = handle.Get();
            if (!hole) continue;
            paid += hole->PaidCubes();
            current_->holeCoins.push_back(
                {hole->GetTransform().Position().x, hole->PaidCubes() * hole->DefaultCubeCost()});
        }
    }
    std::sort(current_->holeCoins.begin(), current_->holeCoins.end(),
              [](const AutoplayHoleTake& a, const AutoplayHoleTake& b) { return a.x < b.x; });
    const int loose = static_cast<int>(wall.HitedCubes().size());
    current_->looseCubes = std::max(0, loose - paid);
    float floorY = std::numeric_limits<float>::max();
    for (const auto& [cube, pose] : wall.CubesTransformData()) floorY = std::min(floorY, pose.position.y - 0.5f);
    for (const Veltra::Handle<Cube>& handle : wall.HitedCubes()) {
        Cube* cube = handle.Get();
        if (!cube || !cube->GetSceneObject().ActiveInHierarchy()) continue;
        const Veltra::Vector3 at = cube->CachedTransform().Position();
        if (at.y - floorY < PileHeight) current_->restingX.push_back(at.x);
    }
}

// ---------------------------------------------------------------- play

void AutoplayBot::InGame(const ScreenView& view, LevelsController& levels) {
    if (current_) current_->simulatedSeconds += frameSeconds_;
    CountShots();
    // A new mecha (another weapon) fires only from the next touch on, as it would for a player.
    if (auto player = Record<PlayerDb>(this)) {
        if (weapon_ && *weapon_ != player->currentWeaponType) ReleaseFinger();
        weapon_ = player->currentWeaponType;
    }
    if (screenSeconds_ == 0.0f) {
        lastAmmo_.clear();
        target_.reset();
        weaponChosen_ = false;
        sinceProgress_ = 0.0f;
    }
    if (adShowing_) {
        ReleaseFinger();
        return;
    }
    if (RestartIfStalled(view, levels)) return;
    // A newcomer does not know the weapons apart yet: it fires what it was given.
    if (!weaponChosen_ && !newcomer_) ChooseWeapon(view);
    Aim(levels);
}

// A player whose shots no longer bring cubes down starts the level again.
bool AutoplayBot::RestartIfStalled(const ScreenView& view, LevelsController& levels) {
    Level* level = levels.CurrentLevel();
    const DestructionController* wall = level ? level->levelObjects.destructionController.Get() : nullptr;
    const int destroyed = wall ? wall->CurrentDestructionAmount() : 0;
    if (destroyed != destroyedSeen_) sinceProgress_ = 0.0f;
    destroyedSeen_ = destroyed;
    sinceProgress_ += frameSeconds_;
    if (sinceProgress_ < StallSeconds || (tapped_ && sinceTap_ < RetapSeconds)) return false;
    ReleaseFinger();
    return Tap(view.restartButton);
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

void AutoplayBot::Aim(LevelsController& levels) {
    Level* level = levels.CurrentLevel();
    Weapons::CrosshairController* crosshair = level ? level->levelObjects.crosshairController.Get() : nullptr;
    Veltra::RectTransform* rect = crosshair ? crosshair->crosshairRect.Get() : nullptr;
    if (!rect) return;
    const Veltra::Canvas* canvas = crosshair->canvas.Get();
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    const Veltra::Vector2 at = rect->AnchoredPosition() * scale;
    sinceRetarget_ += frameSeconds_;
    if (!target_ || TargetReached(at)) {
        target_ = ChooseTarget(levels);
        sinceRetarget_ = 0.0f;
    }
    if (!fingerDown_) {
        PressFinger(ScreenCentre());
        return;
    }
    if (!target_) return;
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

// The regular bot looks again every RetargetSeconds; a newcomer's sweep goes on to its point
// (or for SweepSeconds, when the point lies where the crosshair cannot go).
bool AutoplayBot::TargetReached(Veltra::Vector2 crosshairAt) const {
    if (!newcomer_) return sinceRetarget_ >= RetargetSeconds;
    constexpr float CloseEnough = 12.0f;
    const Veltra::Vector2 left = *target_ - crosshairAt;
    return sinceRetarget_ >= SweepSeconds || left.x * left.x + left.y * left.y < CloseEnough * CloseEnough;
}

std::optional<Veltra::Vector2> AutoplayBot::ChooseTarget(LevelsController& levels) {
    Level* level = levels.CurrentLevel();
    const DestructionController* wall = level ? level->levelObjects.destructionController.Get() : nullptr;
    const Veltra::Camera* camera = Veltra::Camera::Main();
    if (!wall || !camera) return std::nullopt;
    const std::optional<Veltra::Vector3> aim = newcomer_ ? SweepPoint(*wall) : DensestReachable(*wall);
    if (!aim) return std::nullopt;
    const Veltra::Vector3 screen = camera->WorldToScreenPoint(*aim);
    return Veltra::Vector2{screen.x, screen.y};
}

// A point anywhere over what still stands of the wall, each as likely as the next: a
// newcomer aims at the picture, not at where it would give way.
std::optional<Veltra::Vector3> AutoplayBot::SweepPoint(const DestructionController& wall) {
    std::optional<Veltra::Vector3> low;
    std::optional<Veltra::Vector3> high;
    for (const Veltra::Handle<Cube>& handle : wall.AllCubes()) {
        const Cube* cube = handle.Get();
        if (!cube || !cube->CanHitting()) continue;
        const Veltra::Vector3 at = cube->GetTransform().Position();
        if (!low) low = high = at;
        low = Veltra::Vector3{std::min(low->x, at.x), std::min(low->y, at.y), at.z};
        high = Veltra::Vector3{std::max(high->x, at.x), std::max(high->y, at.y), at.z};
    }
    if (!low) return std::nullopt;
    return Veltra::Vector3{random_.Range(low->x, high->x), random_.Range(low->y, high->y), low->z};
}

std::optional<Veltra::Vector3> AutoplayBot::DensestReachable(const DestructionController& wall) {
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
    for (const Veltra::Handle<Cube>& handle : wall.AllCubes()) {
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
    return Veltra::Vector3{best->x + 0.5f + random_.Range(-error, error), best->y + random_.Range(-error, error),
                           best->z};
}

// The widest blast first: the session moves on to the next weapon by itself when one runs dry.
void AutoplayBot::ChooseWeapon(const ScreenView& view) {
    const Weapons::WeaponViewController* panel =
        view.weaponPanel ? view.weaponPanel : Lookup<Weapons::WeaponViewController>(this);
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
    if (!widest || *widest == player->currentWeaponType) {
        weaponChosen_ = true;
        return;
    }
    const Weapons::WeaponViewButton* button = panel->ButtonOf(*widest);
    const Veltra::Button* control = button ? button->button.Get() : nullptr;
    // The panel comes with the game screen: until it is laid out, the tap waits.
    weaponChosen_ = tapper_.Tap(control);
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
