/*
 * Registers build recipes with the template library: one for each mecha and weapon pairing whose
 * settings load, and one for each row of the casing table. Settings are read once, at
 * registration, and copied into the recipe, so every mecha built from it starts from the same
 * values. Inside a mecha recipe the model comes first, because its rig feeds the animation and
 * shooting components, and the Player comes last, because it refers to both.
 */
#include "combat/MechaTemplates.h"

#include <memory>
#include <optional>
#include <string>

#include "combat/AimLine.h"
#include "combat/CombatNames.h"
#include "combat/MechaModel.h"
#include "combat/Player.h"
#include "combat/PlayerAnimatorController.h"
#include "combat/PlayerShootingBimanalController.h"
#include "combat/PlayerShootingController.h"
#include "combat/ShootingSettings.h"
#include "combat/WeaponSleeve.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TemplateLibrary.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace Ferrox::Weapons {

namespace {

using ObjectPool::PooledObjectType;

// Both kinds come back as the base type, so the recipe fills in settings and rig the same way for
// one arm or two.
PlayerShootingController& AddShootingController(Veltra::SceneObject& root, bool twoArmed) {
    if (twoArmed) return root.AddComponent<PlayerShootingBimanalController>();
    return root.AddComponent<PlayerShootingController>();
}

void RegisterMecha(Veltra::TemplateLibrary& templates, MechaType mechaType, WeaponType weaponType) {
    const std::string name = MechaTemplateName(mechaType, weaponType);
    const std::optional<ShootingSettings> loaded = ShootingSettings::Load(name);
    if (!loaded) return;  // the settings' reader has said why
    const ShootingSettings settings = *loaded;
    // The captures are copies because the recipe can run after this function has returned, when
    // its locals are gone.
    templates.Register(name, [settings, mechaType, weaponType](Veltra::SceneObject& root) {
        const MechaRig rig = MechaModel::Build(root, mechaType, weaponType);
        auto& animation = root.AddComponent<PlayerAnimatorController>();
        animation.animator = rig.animator;
        animation.overrideController = rig.overrideController;
        PlayerShootingController& shooting = AddShootingController(root, MechaModel::IsTwoArmed(mechaType, weaponType));
        shooting.shootingSettings = settings;
        // The rig must follow the settings: assigning the whole settings object afterwards would
        // overwrite the anchors with those loaded from file.
        shooting.shootingSettings.rig = rig;
        auto& player = root.AddComponent<Player>();
        player.animatorController = animation;
        player.shootingController = shooting;
        // Built last, so the line is handed a controller that already holds its settings and
        // anchors.
        player.aimLine = AimLine::Build(root, shooting);
    });
}

// A casing: brass, a cannon's stout, a minigun's slim; each upgrade step a little larger.
struct SleeveLook {
    PooledObjectType kind;
    Veltra::Vector3 size;
    float mass;
};

constexpr SleeveLook Sleeves[] = {
    {PooledObjectType::CannonSleeve01, {0.12f, 0.12f, 0.3f}, 0.2f},
    {PooledObjectType::CannonSleeve02, {0.14f, 0.14f, 0.34f}, 0.25f},
    {PooledObjectType::CannonSleeve03, {0.16f, 0.16f, 0.38f}, 0.3f},
    {PooledObjectType::MinigunSleeve01, {0.05f, 0.05f, 0.16f}, 0.05f},
    {PooledObjectType::MinigunSleeve02, {0.055f, 0.055f, 0.18f}, 0.06f},
    {PooledObjectType::MinigunSleeve03, {0.06f, 0.06f, 0.2f}, 0.07f},
};

// Each recipe holds its own reference to the one brass material, which keeps it alive after
// registration ends and lets all casings share it.
void RegisterSleeve(Veltra::TemplateLibrary& templates, const SleeveLook& look,
                    const std::shared_ptr<Veltra::Material>& brass) {
    templates.Register(ObjectPool::NameOf(look.kind), [look, brass](Veltra::SceneObject& root) {
        root.SetLayer(WeaponSleeve::Layer);
        // The scale alone makes a casing its size; mesh and collider are added without dimensions
        // of their own.
        root.GetTransform().SetLocalScale(look.size);
        root.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
        root.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(brass);
        root.AddComponent<Veltra::BoxCollider>();
        auto& body = root.AddComponent<Veltra::Rigidbody>();
        body.SetMass(look.mass);
        root.AddComponent<WeaponSleeve>().rb = body;
    });
}

}  // namespace

// A pairing that fails to load is skipped on its own, and the loops carry on with the rest.
void MechaTemplates::Register(Veltra::TemplateLibrary& templates) {
    for (MechaType mecha : AllMechaTypes)
        for (WeaponType weapon : AllWeaponTypes) RegisterMecha(templates, mecha, weapon);
    auto brass = std::make_shared<Veltra::Material>("Sleeve", Veltra::Color{0.85f, 0.65f, 0.25f, 1.0f});
    for (const SleeveLook& look : Sleeves) RegisterSleeve(templates, look, brass);
}

}  // namespace Ferrox::Weapons
