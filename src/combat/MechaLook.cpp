#include "combat/MechaLook.h"

namespace Ferrox::Weapons {

namespace {

// Small: a quick teal scout on bird legs, its cockpit pod up front.
// Medium: an orange trooper, upright, with a boxy pack.
// Large: a slate-blue siege walker, red-trimmed, wide, with exhaust stacks.
BodyLook SmallBody() {
    BodyLook look;
    look.armour = {0.2f, 0.68f, 0.62f, 1.0f};
    look.trim = {0.9f, 0.9f, 0.85f, 1.0f};
    look.frame = {0.2f, 0.22f, 0.24f, 1.0f};
    look.visor = {1.0f, 0.85f, 0.2f, 1.0f};
    look.reverseKnees = true;
    look.legSpacing = 0.32f;
    look.thighLength = 0.55f;
    look.shinLength = 0.6f;
    look.legThickness = 0.16f;
    look.footSize = {0.22f, 0.1f, 0.5f};
    look.restKneeBend = 28.0f;
    look.pelvisSize = {0.5f, 0.2f, 0.35f};
    look.torsoSize = {0.8f, 0.75f, 0.9f};
    look.torsoForward = 0.05f;
    look.headSize = {0.5f, 0.3f, 0.45f};
    look.headForward = 0.25f;
    look.packSize = {0.5f, 0.45f, 0.3f};
    look.antennaLength = 0.25f;
    look.shoulderWidth = 0.55f;
    look.shoulderDrop = 0.3f;
    look.shoulderPadSize = {0.22f, 0.22f, 0.35f};
    look.weaponScale = 0.65f;
    look.swayKneeBend = 6.0f;
    look.swayPitch = 3.0f;
    look.braceKneeBend = 14.0f;
    look.braceLean = 6.0f;
    look.swayPeriod = 1.8f;
    return look;
}

BodyLook MediumBody() {
    BodyLook look;
    look.armour = {0.92f, 0.52f, 0.16f, 1.0f};
    look.trim = {0.32f, 0.29f, 0.27f, 1.0f};
    look.frame = {0.22f, 0.22f, 0.24f, 1.0f};
    look.visor = {0.3f, 0.95f, 1.0f, 1.0f};
    look.legSpacing = 0.42f;
    look.thighLength = 0.72f;
    look.shinLength = 0.74f;
    look.legThickness = 0.3f;
    look.footSize = {0.32f, 0.16f, 0.7f};
    look.restKneeBend = 12.0f;
    look.pelvisSize = {0.7f, 0.3f, 0.45f};
    look.torsoSize = {1.2f, 1.25f, 0.9f};
    look.headSize = {0.45f, 0.42f, 0.5f};
    look.headForward = 0.1f;
    look.packSize = {0.8f, 0.8f, 0.4f};
    look.antennaLength = 0.15f;
    look.shoulderWidth = 0.75f;
    look.shoulderDrop = 0.3f;
    look.shoulderPadSize = {0.4f, 0.35f, 0.55f};
    look.weaponScale = 1.0f;
    look.swayKneeBend = 5.0f;
    look.swayPitch = 2.5f;
    look.braceKneeBend = 16.0f;
    look.braceLean = 7.0f;
    look.swayPeriod = 2.4f;
    return look;
}

BodyLook LargeBody() {
    BodyLook look;
    look.armour = {0.36f, 0.4f, 0.6f, 1.0f};
    look.trim = {0.8f, 0.18f, 0.15f, 1.0f};
    look.frame = {0.18f, 0.18f, 0.2f, 1.0f};
    look.visor = {1.0f, 0.35f, 0.2f, 1.0f};
    look.legSpacing = 0.65f;
    look.thighLength = 0.95f;
    look.shinLength = 0.95f;
    look.legThickness = 0.42f;
    look.footSize = {0.55f, 0.25f, 1.1f};
    look.restKneeBend = 10.0f;
    look.pelvisSize = {1.1f, 0.4f, 0.7f};
    look.torsoSize = {1.9f, 2.0f, 1.3f};
    look.headSize = {0.6f, 0.45f, 0.6f};
    look.headForward = 0.35f;
    look.packSize = {1.1f, 1.4f, 0.55f};
    look.stacks = 2;
    look.shoulderWidth = 1.2f;
    look.shoulderDrop = 0.45f;
    look.shoulderPadSize = {0.6f, 0.55f, 0.85f};
    look.weaponScale = 1.45f;
    look.swayKneeBend = 4.0f;
    look.swayPitch = 2.0f;
    look.braceKneeBend = 12.0f;
    look.braceLean = 5.0f;
    look.swayPeriod = 3.2f;
    return look;
}

// Minigun: gunmetal with a brass drum, six thin barrels that spin. Cannon: olive drab, one
// thick barrel with a muzzle brake, a heavy slow kick. Rocket launcher: a light pod with red
// caps round four dark tubes, a smoky launch flash and no sleeves.
WeaponLook Minigun() {
    WeaponLook look;
    look.shape = WeaponShape::RotaryBarrels;
    look.body = {0.28f, 0.29f, 0.31f, 1.0f};
    look.barrel = {0.15f, 0.15f, 0.16f, 1.0f};
    look.accent = {0.85f, 0.65f, 0.25f, 1.0f};
    look.housingSize = {0.3f, 0.3f, 0.55f};
    look.barrelLength = 0.75f;
    look.barrelRadius = 0.035f;
    look.recoilDistance = 0.05f;
    look.recoilSeconds = 0.08f;
    look.spinSpeed = 1440.0f;
    look.ejectsSleeves = true;
    look.flashCount = 10;
    look.flashSize = 0.14f;
    look.flashLife = 0.06f;
    look.flashThrow = 7.0f;
    look.flashStart = {1.0f, 0.95f, 0.6f, 1.0f};
    look.flashEnd = {1.0f, 0.5f, 0.1f, 0.0f};
    return look;
}

WeaponLook Cannon() {
    WeaponLook look;
    look.shape = WeaponShape::SingleBarrel;
    look.body = {0.38f, 0.42f, 0.28f, 1.0f};
    look.barrel = {0.25f, 0.26f, 0.24f, 1.0f};
    look.accent = {0.13f, 0.13f, 0.13f, 1.0f};
    look.housingSize = {0.36f, 0.4f, 0.7f};
    look.barrelLength = 1.2f;
    look.barrelRadius = 0.1f;
    look.recoilDistance = 0.3f;
    look.recoilSeconds = 0.4f;
    look.ejectsSleeves = true;
    look.flashCount = 26;
    look.flashSize = 0.24f;
    look.flashLife = 0.12f;
    look.flashThrow = 6.0f;
    look.flashStart = {1.0f, 0.9f, 0.5f, 1.0f};
    look.flashEnd = {0.9f, 0.3f, 0.05f, 0.0f};
    return look;
}

WeaponLook Rocket() {
    WeaponLook look;
    look.shape = WeaponShape::TubePod;
    look.body = {0.85f, 0.86f, 0.84f, 1.0f};
    look.barrel = {0.12f, 0.12f, 0.13f, 1.0f};
    look.accent = {0.85f, 0.15f, 0.12f, 1.0f};
    look.housingSize = {0.55f, 0.5f, 0.85f};
    look.barrelRadius = 0.09f;
    look.recoilDistance = 0.12f;
    look.recoilSeconds = 0.3f;
    look.flashCount = 18;
    look.flashSize = 0.22f;
    look.flashLife = 0.25f;
    look.flashThrow = 2.5f;
    look.flashStart = {1.0f, 0.95f, 0.8f, 1.0f};
    look.flashEnd = {0.6f, 0.6f, 0.6f, 0.0f};
    return look;
}

}  // namespace

const BodyLook& MechaLook::Of(MechaType mechaType) {
    static const BodyLook small = SmallBody();
    static const BodyLook medium = MediumBody();
    static const BodyLook large = LargeBody();
    switch (mechaType) {
        case MechaType::Small:
            return small;
        case MechaType::Medium:
            return medium;
        case MechaType::Large:
            return large;
    }
    return small;
}

const WeaponLook& MechaLook::Of(WeaponType weaponType) {
    static const WeaponLook minigun = Minigun();
    static const WeaponLook cannon = Cannon();
    static const WeaponLook rocket = Rocket();
    switch (weaponType) {
        case WeaponType::Minigun:
            return minigun;
        case WeaponType::Cannon:
            return cannon;
        case WeaponType::Rocket:
            return rocket;
    }
    return minigun;
}

}  // namespace Ferrox::Weapons
