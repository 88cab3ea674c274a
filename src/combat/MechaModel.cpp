#include "combat/MechaModel.h"

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace Ferrox::Weapons {

namespace {

Veltra::SceneObject& Part(Veltra::SceneObject& parent, const char* name, Veltra::Vector3 position) {
    Veltra::SceneObject& part = parent.GetWorld().CreateObject(name, &parent);
    part.GetTransform().SetLocalPosition(position);
    return part;
}

void Box(Veltra::SceneObject& parent, Veltra::Vector3 size, Veltra::Color color) {
    Veltra::SceneObject& box = Part(parent, "Box", {0.0f, 0.0f, 0.0f});
    box.GetTransform().SetLocalScale(size);
    box.AddComponent<Veltra::MeshFilter>().SetSharedMesh(Veltra::Primitives::Cube());
    box.AddComponent<Veltra::MeshRenderer>().SetSharedMaterial(std::make_shared<Veltra::Material>("Mecha", color));
}

float HeightOf(MechaType mechaType) {
    switch (mechaType) {
        case MechaType::Small:
            return 2.5f;
        case MechaType::Medium:
            return 3.5f;
        case MechaType::Large:
            return 5.0f;
    }
    return 2.5f;
}

}  // namespace

MechaRig MechaModel::Build(Veltra::SceneObject& root, MechaType mechaType, WeaponType weaponType) {
    const float height = HeightOf(mechaType);
    MechaRig rig;
    Veltra::SceneObject& body = Part(root, "Body", {0.0f, height * 0.5f, 0.0f});
    Box(body, {height * 0.5f, height, height * 0.5f}, {0.5f, 0.55f, 0.6f, 1.0f});
    Veltra::SceneObject& anchor = Part(root, "WeaponAimAnchor", {0.0f, height * 0.7f, 0.0f});
    rig.weaponAimAnchor = anchor;
    for (int arm = 0; arm < 2; ++arm) {
        const float side = arm == 0 ? -1.0f : 1.0f;
        Veltra::SceneObject& weapon = Part(root, "Weapon", {side * height * 0.35f, height * 0.7f, 0.0f});
        Box(weapon, {0.3f, 0.3f, height * 0.5f}, {0.3f, 0.3f, 0.32f, 1.0f});
        rig.weaponsByArm[arm] = weapon;
        rig.projectileAnchorsByArm[arm] = Part(weapon, "Muzzle", {0.0f, 0.0f, height * 0.3f});
        if (weaponType != WeaponType::Rocket) rig.sleeveAnchorsByArm[arm] = Part(weapon, "SleevePort", {0, 0.2f, 0});
    }
    rig.animator = root.AddComponent<Veltra::Animator>();
    return rig;
}

bool MechaModel::IsTwoArmed(MechaType mechaType, WeaponType weaponType) {
    return mechaType == MechaType::Large && weaponType == WeaponType::Minigun;
}

}  // namespace Ferrox::Weapons
