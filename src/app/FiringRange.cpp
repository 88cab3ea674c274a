/*
 * Turns a loaded level into a playable shooting session without the normal game flow. Build finds
 * the level's spawn point and wall, fills a player record with the chosen mecha and weapon, sets
 * up the wall, creates the loader, crosshair and weapon panel, and aims a camera at the whole. The
 * game state change and the session start come last, when the objects that take part exist. The
 * FiringRange component keeps the player record and the progress value alive for as long as it
 * lives itself.
 */
#include "app/FiringRange.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "combat/CameraShake.h"
#include "combat/CameraTargetController.h"
#include "combat/CombatHudTemplates.h"
#include "combat/CrosshairController.h"
#include "combat/PlayerLoader.h"
#include "combat/SessionManager.h"
#include "core/GameEventSystem.h"
#include "core/mediator/MC.h"
#include "data/db/PlayerDb.h"
#include "destruction/DestructionController.h"
#include "destruction/LevelStage.h"
#include "destruction/LevelWall.h"
#include "flow/PlaySettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "progression/UpgradesConfig.h"

namespace Ferrox {

namespace {

// The weapon panel's canvas sorts above the crosshair's, whose touch area covers the screen.
constexpr int HudSortOrder = Weapons::CombatHudTemplates::CrosshairSortOrder + 10;
// How much room the camera keeps around the mecha, which stands up to 5 units tall.
constexpr float MechaFrameRadius = 4.0f;

// Uses the scene's own bus when there is one, so that a second is not created beside it. The
// pointer starts as null, and null after the lookup means that none was found.
GameEventSystem& EventBus(Veltra::Scene& scene) {
    GameEventSystem* bus = nullptr;
    General::Mediator::MC::Instance().GetSingleComponent(&scene, bus, false);
    return bus ? *bus : scene.CreateObject("GameEventSystem").AddComponent<GameEventSystem>();
}

// The wall's lower-left and upper-right cubes and the mecha, side on.
void FrameWallAndMecha(Veltra::Scene& scene, const DestructionController& wall, Veltra::SceneObject& spawn) {
    // The minimums start at the largest float and the maximums at the lowest, so the first cube
    // replaces all four. lowest() is needed because min() for a float is a tiny positive number,
    // which would be wrong for a wall at negative coordinates. The wall must hold at least one
    // cube for the bounds to mean anything.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    for (const auto& handle : wall.AllCubes()) {
        const Veltra::Vector3 at = handle->CachedTransform().Position();
        minX = std::min(minX, at.x);
        minY = std::min(minY, at.y);
        maxX = std::max(maxX, at.x);
        maxY = std::max(maxY, at.y);
    }
    Veltra::SceneObject& eye = scene.CreateObject("RangeCamera");
    eye.AddComponent<Veltra::Camera>();
    auto& rig = eye.AddComponent<Veltra::CameraRig>();
    rig.SetPadding(1.0f);
    Veltra::SceneObject& lower = scene.CreateObject("WallLowerLeft");
    // The markers stand at cube positions, which are taken as points, and at z = 0 whatever the
    // cubes' depth. The radius of 1 given to AddTarget below leaves room for the cubes' own size.
    lower.GetTransform().SetPosition({minX, minY, 0.0f});
    Veltra::SceneObject& upper = scene.CreateObject("WallUpperRight");
    upper.GetTransform().SetPosition({maxX, maxY, 0.0f});
    Veltra::SceneObject& mecha = scene.CreateObject("MechaFrame");
    mecha.SetParent(&spawn, false);
    // 4.0 * 0.6 puts the frame's centre 2.4 units above the spawn point. With a radius of 4 it
    // reaches from 1.6 below to 6.4 above, which leaves 1.4 units over a mecha 5 tall.
    mecha.GetTransform().SetLocalPosition({0.0f, MechaFrameRadius * 0.6f, 0.0f});
    rig.AddTarget(lower, 1.0f, 1.0f);
    rig.AddTarget(upper, 1.0f, 1.0f);
    rig.AddTarget(mecha, 1.0f, MechaFrameRadius);
    // Comes after the three targets are added, so that the camera starts on the final framing.
    rig.SnapToTargets();
    eye.AddComponent<Weapons::CameraTargetController>().targetGroup = rig;
    // After the rig, as in a level: the shake goes on top of its framing.
    eye.AddComponent<Weapons::CameraShake>().SetOn(
        PlaySettings::Read(Veltra::Engine::Current().GetSettings()).cameraShake);
}

// A puff of dust at the mecha's feet when a weapon switch swaps the mecha.
Veltra::ParticleSystem& LoadEffect(Veltra::SceneObject& spawn) {
    Veltra::SceneObject& object = spawn.GetScene().CreateObject("PlayerLoadVfx");
    object.SetParent(&spawn, false);
    object.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& effect = object.AddComponent<Veltra::ParticleSystem>();
    Veltra::ParticleSystem::Settings settings;
    settings.burstCount = 40;
    settings.duration = 0.8f;
    settings.startSpeed = {1.5f, 4.0f};
    settings.startSize = {0.2f, 0.45f};
    settings.startLifetime = {0.4f, 0.8f};
    settings.gravity = {0.0f, -3.0f, 0.0f};
    // Alpha goes from 0.9 here to 0 in endColor, so the dust fades out and does not vanish at
    // once.
    settings.startColor = {0.85f, 0.8f, 0.7f, 0.9f};
    settings.endColor = {0.6f, 0.58f, 0.55f, 0.0f};
    effect.SetSettings(settings);
    return effect;
}

}  // namespace

bool FiringRange::Build(Veltra::Scene& scene, MechaType mechaType, WeaponType weaponType) {
    Veltra::SceneObject* spawn = scene.FindRoot(LevelStage::SpawnPointName);
    Veltra::SceneObject* wallRoot = scene.FindRoot(LevelWall::RootName);
    LevelWall* wall = wallRoot ? wallRoot->GetComponent<LevelWall>() : nullptr;
    // Checked before anything is created, so a level that fails here is left as it was. When both
    // are missing, the message names the wall.
    if (!spawn || !wall) {
        fmt::print(stderr,
                   "ferrox view: the level '{}' has no {}; --mecha and --weapon need one of the game's levels.\n",
                   scene.Name(), wall ? "spawn point" : "wall");
        return false;
    }
    Veltra::Engine& engine = Veltra::Engine::Current();
    GameEventSystem& bus = EventBus(scene);
    auto& range = scene.CreateObject("FiringRange").AddComponent<FiringRange>();
    // Filled completely before it is registered below, so that whoever gets the record from there
    // finds the chosen mecha, its weapon and the starting weapon data. Being shared, it can be
    // held by the registry and by this component together.
    range.playerDb_ = std::make_shared<PlayerDb>();
    range.playerDb_->currentMechaType = mechaType;
    range.playerDb_->currentWeaponType = weaponType;
    // A firing range fires the weapons as a new player's mecha has them.
    for (const auto& [weapon, data] : Mecha::UpgradesConfig::Load().StartingWeaponData(mechaType))
        range.playerDb_->currentMechaWeaponData.Add(weapon, data);
    General::Mediator::MC::Instance().Add(range.playerDb_, General::Mediator::SetMode::Force);

    DestructionController& cubes = wall->Controller();
    // progress_ belongs to the component and not to this function, since the wall goes on counting
    // after Build has returned.
    cubes.Setup(wall->TargetDestructionPercent(), range.progress_);
    // The range plays the wall as a level does, with the player's choices.
    cubes.SetCollapse(PlaySettings::Read(Veltra::Engine::Current().GetSettings()).collapse);
    cubes.ResetCubesTransformToRandomDefault();

    auto& loader = range.GetSceneObject().AddComponent<Weapons::PlayerLoader>();
    // The spawn point and the effect are set before the session's Setup below is given the loader.
    loader.playerSpawnPoint = spawn;
    loader.playerLoadVfx = LoadEffect(*spawn);
    Veltra::SceneObject* crosshair = engine.GetTemplates().Instantiate(Weapons::CombatHudTemplates::CrosshairCanvas);
    Veltra::SceneObject& hud = scene.CreateObject("WeaponHud");
    auto& hudCanvas = hud.AddComponent<Veltra::Canvas>();
    hudCanvas.SetReferenceResolution(
        {Weapons::CombatHudTemplates::ReferenceWidth, Weapons::CombatHudTemplates::ReferenceHeight});
    // 0.5 weighs width and height equally when the canvas is scaled from its reference resolution.
    hudCanvas.SetMatchWidthOrHeight(0.5f);
    hudCanvas.SetSortOrder(HudSortOrder);
    engine.GetTemplates().Instantiate(Weapons::CombatHudTemplates::WeaponPanel, &hud);

    auto& session = range.GetSceneObject().AddComponent<Weapons::SessionManager>();
    session.Setup(loader);
    // Both the instance and its controller may be absent; the range is then still built, but no
    // crosshair is tied to the spawn point.
    if (crosshair)
        if (auto* controller = crosshair->GetComponent<Weapons::CrosshairController>())
            controller->Setup(spawn->GetTransform());
    // Must follow the reset of the cubes above, because the framing is worked out once from the
    // positions they have at this moment.
    FrameWallAndMecha(scene, cubes, *spawn);
    // The state is Game before the session starts, and both steps wait until the loader, panel,
    // crosshair and camera have been set up. Moved further up, they would run before there is
    // anything to react to them.
    bus.HandleChangeGameState(GameState::Game);
    session.StartSession();
    return true;
}

}  // namespace Ferrox
