/*
 * Holds the tuning numbers of three bodies and three weapons and looks them up by enum value. Body
 * rows are compile-time constants picked by index, so their order must follow the enum; weapon
 * looks are filled in by small functions, kept as statics and picked by a switch. Both lookups
 * return references to shared constant data that lives as long as the program, and both fall back
 * to a valid look for a value outside the enum.
 */
#include "combat/MechaLook.h"

#include <array>
#include <cstddef>

namespace Ferrox::Weapons {

namespace {

// One row per body size, in MechaType's order. Small: a quick teal scout on bird legs, its
// cockpit pod up front. Medium: an orange trooper, upright, with a boxy pack. Large: a
// slate-blue siege walker, red-trimmed, wide, with exhaust stacks.
constexpr std::array<BodyLook, 3> Bodies{{
    {.armour = {0.2f, 0.68f, 0.62f, 1.0f},
     .trim = {0.9f, 0.9f, 0.85f, 1.0f},
     .frame = {0.2f, 0.22f, 0.24f, 1.0f},
     .visor = {1.0f, 0.85f, 0.2f, 1.0f},
     .reverseKnees = true,
     .legSpacing = 0.32f,
     .thighLength = 0.55f,
     .shinLength = 0.6f,
     .legThickness = 0.16f,
     .footSize = {0.22f, 0.1f, 0.5f},
     .restKneeBend = 28.0f,
     .pelvisSize = {0.5f, 0.2f, 0.35f},
     .torsoSize = {0.8f, 0.75f, 0.9f},
     .torsoForward = 0.05f,
     .headSize = {0.5f, 0.3f, 0.45f},
     .headForward = 0.25f,
     .packSize = {0.5f, 0.45f, 0.3f},
     .stacks = 0,
     .antennaLength = 0.25f,
     .shoulderWidth = 0.55f,
     .shoulderDrop = 0.3f,
     .shoulderPadSize = {0.22f, 0.22f, 0.35f},
     .weaponScale = 0.65f,
     .swayKneeBend = 6.0f,
     .swayPitch = 3.0f,
     .braceKneeBend = 14.0f,
     .braceLean = 6.0f,
     .swayPeriod = 1.8f},
    {.armour = {0.92f, 0.52f, 0.16f, 1.0f},
     .trim = {0.32f, 0.29f, 0.27f, 1.0f},
     .frame = {0.22f, 0.22f, 0.24f, 1.0f},
     .visor = {0.3f, 0.95f, 1.0f, 1.0f},
     .reverseKnees = false,
     .legSpacing = 0.42f,
     .thighLength = 0.72f,
     .shinLength = 0.74f,
     .legThickness = 0.3f,
     .footSize = {0.32f, 0.16f, 0.7f},
     .restKneeBend = 12.0f,
     .pelvisSize = {0.7f, 0.3f, 0.45f},
     .torsoSize = {1.2f, 1.25f, 0.9f},
     .torsoForward = 0.0f,
     .headSize = {0.45f, 0.42f, 0.5f},
     .headForward = 0.1f,
     .packSize = {0.8f, 0.8f, 0.4f},
     .stacks = 0,
     .antennaLength = 0.15f,
     .shoulderWidth = 0.75f,
     .shoulderDrop = 0.3f,
     .shoulderPadSize = {0.4f, 0.35f, 0.55f},
     .weaponScale = 1.0f,
     .swayKneeBend = 5.0f,
     .swayPitch = 2.5f,
     .braceKneeBend = 16.0f,
     .braceLean = 7.0f,
     .swayPeriod = 2.4f},
    {.armour = {0.36f, 0.4f, 0.6f, 1.0f},
     .trim = {0.8f, 0.18f, 0.15f, 1.0f},
     .frame = {0.18f, 0.18f, 0.2f, 1.0f},
     .visor = {1.0f, 0.35f, 0.2f, 1.0f},
     .reverseKnees = false,
     .legSpacing = 0.65f,
     .thighLength = 0.95f,
     .shinLength = 0.95f,
     .legThickness = 0.42f,
     .footSize = {0.55f, 0.25f, 1.1f},
     .restKneeBend = 10.0f,
     .pelvisSize = {1.1f, 0.4f, 0.7f},
     .torsoSize = {1.9f, 2.0f, 1.3f},
     .torsoForward = 0.0f,
     .headSize = {0.6f, 0.45f, 0.6f},
     .headForward = 0.35f,
     .packSize = {1.1f, 1.4f, 0.55f},
     .stacks = 2,
     .antennaLength = 0.0f,
     .shoulderWidth = 1.2f,
     .shoulderDrop = 0.45f,
     .shoulderPadSize = {0.6f, 0.55f, 0.85f},
     .weaponScale = 1.45f,
     .swayKneeBend = 4.0f,
     .swayPitch = 2.0f,
     .braceKneeBend = 12.0f,
     .braceLean = 5.0f,
     .swayPeriod = 3.2f},
}};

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
    // The six barrels sit on a circle of radius 0.08, which puts neighbours 0.08 apart, centre to
    // centre. At 0.035 each is 0.07 wide and a gap of 0.01 remains; above 0.04 they would run into
    // each other.
    look.barrelRadius = 0.035f;
    // The model multiplies this by the body's weaponScale: 0.05 becomes 0.0325 on the small body
    // and 0.0725 on the large one.
    look.recoilDistance = 0.05f;
    look.recoilSeconds = 0.08f;
    // Four turns a second. At 60 frames a second that is 24 degrees a frame, less than half the 60
    // degrees between barrels, so they don't seem to turn backwards.
    look.spinSpeed = 1440.0f;
    look.ejectsSleeves = true;
    look.flashCount = 10;
    look.flashSize = 0.14f;
    look.flashLife = 0.06f;
    look.flashThrow = 7.0f;
    look.flashStart = {1.0f, 0.95f, 0.6f, 1.0f};
    // Alpha 0 at the end makes the particles fade out instead of popping away; the other weapons
    // do the same.
    look.flashEnd = {1.0f, 0.5f, 0.1f, 0.0f};
    return look;
}

WeaponLook Cannon() {
    // spinSpeed is left at its default of 0, as a single barrel has nothing to spin.
    WeaponLook look;
    look.shape = WeaponShape::SingleBarrel;
    look.body = {0.38f, 0.42f, 0.28f, 1.0f};
    look.barrel = {0.25f, 0.26f, 0.24f, 1.0f};
    look.accent = {0.13f, 0.13f, 0.13f, 1.0f};
    look.housingSize = {0.36f, 0.4f, 0.7f};
    // Measured from the front of the housing; the muzzle brake adds a little more beyond it.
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
    // Sizes the pod's tubes. barrelLength stays 0 because the tube pod's builder doesn't read it.
    look.barrelRadius = 0.09f;
    look.recoilDistance = 0.12f;
    look.recoilSeconds = 0.3f;
    look.flashCount = 18;
    look.flashSize = 0.22f;
    // About four times the minigun's flash life, with a slower throw and a grey end colour, which
    // together read as smoke.
    look.flashLife = 0.25f;
    look.flashThrow = 2.5f;
    look.flashStart = {1.0f, 0.95f, 0.8f, 1.0f};
    look.flashEnd = {0.6f, 0.6f, 0.6f, 0.0f};
    return look;
}

}  // namespace

const BodyLook& MechaLook::Of(MechaType mechaType) {
    // A negative value converts to a huge unsigned one, so the single comparison below catches
    // both ends: -1 fails it just as 3 does.
    const auto row = static_cast<std::size_t>(mechaType);
    // A value outside the enum (a cast from a bad number) gets the small body.
    return row < Bodies.size() ? Bodies[row] : Bodies.front();
}

const WeaponLook& MechaLook::Of(WeaponType weaponType) {
    // The first call builds all three, whichever is asked for; later calls only pick one.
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
    // Reached only by a value outside the enum. With no default case in the switch, a compiler can
    // still warn when a new weapon kind isn't handled.
    return minigun;
}

}  // namespace Ferrox::Weapons
