#pragma once
// What the nine mechas look like, as plain numbers a designer can tune: one row per body
// size (its palette, proportions and the way it moves) and one per weapon kind (its colours,
// shape and recoil). MechaModel builds a model from a body row and a weapon row; the poser
// moves it by the motion numbers.
//
// Lengths are in world units, angles in degrees. Each body has its own palette, so the three
// sizes differ in colour as well as in height; a weapon keeps its colours on every body, so
// the kind reads the same on all three.

#include "core/GameEnums.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Ferrox::Weapons {

struct BodyLook {
    // Armour, its trim, the joints and frame, and the glowing visor.
    Veltra::Color armour;
    Veltra::Color trim;
    Veltra::Color frame;
    Veltra::Color visor;

    // Legs. A reverse-jointed leg bends its knee backwards, a bird's way.
    bool reverseKnees = false;
    float legSpacing = 0.0f;
    float thighLength = 0.0f;
    float shinLength = 0.0f;
    float legThickness = 0.0f;
    Veltra::Vector3 footSize;
    // The knee's bend standing at rest.
    float restKneeBend = 0.0f;

    // Body, from the hips up: the pelvis block, the torso above it (its z pushes it forward
    // of the hips), the head on top (a cockpit when forward of the torso) and the pack behind.
    Veltra::Vector3 pelvisSize;
    Veltra::Vector3 torsoSize;
    float torsoForward = 0.0f;
    Veltra::Vector3 headSize;
    float headForward = 0.0f;
    Veltra::Vector3 packSize;
    // Exhaust stacks on the pack (0 for none) and an antenna's length (0 for none).
    int stacks = 0;
    float antennaLength = 0.0f;

    // Arms: the shoulder joints' distance from the middle and depth below the torso's top;
    // the pad over each; how big the weapons are on this body.
    float shoulderWidth = 0.0f;
    float shoulderDrop = 0.0f;
    Veltra::Vector3 shoulderPadSize;
    float weaponScale = 1.0f;

    // Motion: how far the knees bend and the torso rocks in the idle sway, and the braced
    // stance's extra knee bend and forward lean.
    float swayKneeBend = 0.0f;
    float swayPitch = 0.0f;
    float braceKneeBend = 0.0f;
    float braceLean = 0.0f;
    // Seconds of one sway, the idle state's length.
    float swayPeriod = 2.0f;
};

enum class WeaponShape { RotaryBarrels, SingleBarrel, TubePod };

struct WeaponLook {
    WeaponShape shape = WeaponShape::RotaryBarrels;
    Veltra::Color body;
    Veltra::Color barrel;
    Veltra::Color accent;
    // Along the weapon's forward, at weaponScale 1: the housing behind the muzzle and the
    // barrels in front of it.
    Veltra::Vector3 housingSize;
    float barrelLength = 0.0f;
    float barrelRadius = 0.0f;
    // How far the weapon slides back on a shot, and in how many seconds it is back (the
    // firing state's length); rotary barrels turn this fast while firing (degrees a second).
    float recoilDistance = 0.0f;
    float recoilSeconds = 0.1f;
    float spinSpeed = 0.0f;
    bool ejectsSleeves = false;

    // The muzzle flash: particles per shot, their size, life, forward throw and colours.
    int flashCount = 0;
    float flashSize = 0.0f;
    float flashLife = 0.0f;
    float flashThrow = 0.0f;
    Veltra::Color flashStart;
    Veltra::Color flashEnd;
};

class MechaLook {
public:
    MechaLook() = delete;

    static const BodyLook& Of(MechaType mechaType);
    static const WeaponLook& Of(WeaponType weaponType);
};

}  // namespace Ferrox::Weapons
