/*
 * Turns a body row and a weapon row into a tree of joints and coloured parts, then attaches what
 * animates it. Building goes parent first: hips, legs, torso, then both arms, each step hanging
 * its parts on the joint it was given. On the way the builders fill two records: the joints, for
 * the poser, and the rig, which goes back to the caller with the weapons, anchors and flashes. The
 * animator and the poser come last, because binding copies the finished joints and looks up the
 * animator on the root.
 */
#include "combat/MechaModel.h"

#include <algorithm>
#include <cmath>

#include "combat/MechaAnimation.h"
#include "combat/MechaLook.h"
#include "combat/MechaPoser.h"
#include "combat/PartBuilder.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace Ferrox::Weapons {

// ---------------------------------------------------------------- index
// The model, from the ground up: legs under the hips, the torso on them with head, pack
// and shoulders, each shoulder holding its arm, whose weapon is the part that aims. Every
// moving joint is a plain object the poser (or, for a weapon, the shooting controller)
// turns; the parts hang from them.
//
//   root ─ Hips ─┬─ Thigh ─ Shin ─ Foot                (both sides)
//                └─ Torso ─┬─ Head, Pack, WeaponAimAnchor
//                          └─ Shoulder ─ Weapon ─ Recoil ─┬─ the weapon's parts
//                                                         ├─ Muzzle (flash)
//                                                         └─ SleevePort

namespace {

using Veltra::Color;
using Veltra::Quaternion;
using Veltra::SceneObject;
using Veltra::Vector3;

// Round parts stand along z; these turn one to stand along y (a stack) or x (a joint disc).
const Quaternion AlongY = Quaternion::Euler(-90.0f, 0.0f, 0.0f);
// A round part's size is given before the turn: x and y are its diameter and z its length. A joint
// disc of {0.22, 0.22, 0.18} therefore ends up 0.18 wide across the leg.
const Quaternion AlongX = Quaternion::Euler(0.0f, 90.0f, 0.0f);

// Indexed by arm, in the same order as Side: 0 is left, 1 is right. The names become those of the
// weapon joints.
constexpr const char* ArmName[] = {"Left", "Right"};

// The sign of local x for an arm or a leg: index 0 lies at negative x, index 1 at positive x.
float Side(int arm) { return arm == 0 ? -1.0f : 1.0f; }

SceneObject& Box(SceneObject& parent, const Vector3& centre, const Vector3& size, const Color& color,
                 Finish finish = Finish::Lit) {
    return PartBuilder::Add(parent, PartShape::Box, centre, size, color, finish);
}

SceneObject& Round(SceneObject& parent, const Vector3& centre, const Vector3& size, const Color& color,
                   const Quaternion& rotation = Quaternion::Identity()) {
    return PartBuilder::Add(parent, PartShape::Cylinder, centre, size, color, Finish::Lit, rotation);
}

// At rest the thigh tilts one way and the shin the other by the same angle, so each adds its
// length times the cosine to the height. Medium: 0.16 + 1.46 * cos(12°) is about 1.59. The poser
// sets the hips by the same sum, so change both together or the model will jump when it is bound.
float HipHeight(const BodyLook& body) {
    return body.footSize.y +
           (body.thighLength + body.shinLength) * std::cos(body.restKneeBend * Veltra::Mathf::Deg2Rad);
}

// ---------------------------------------------------------------- legs

void BuildLeg(SceneObject& hips, const BodyLook& body, int side, MechaPoser::Joints& joints) {
    const float t = body.legThickness;
    // The thigh's origin is the hip joint, and its parts hang down from there, so turning it
    // swings the whole leg about the hip.
    SceneObject& thigh = PartBuilder::Joint(hips, "Thigh", {Side(side) * body.legSpacing, 0.0f, 0.0f});
    Round(thigh, {0.0f, 0.0f, 0.0f}, {t * 1.4f, t * 1.4f, t * 1.1f}, body.frame, AlongX);
    Box(thigh, {0.0f, -body.thighLength * 0.5f, 0.0f}, {t, body.thighLength, t * 1.2f}, body.armour);
    // The knee sits at the thigh's lower end, so it follows the thigh and the poser needs to set
    // only local angles.
    SceneObject& shin = PartBuilder::Joint(thigh, "Shin", {0.0f, -body.thighLength, 0.0f});
    Round(shin, {0.0f, 0.0f, 0.0f}, {t * 1.2f, t * 1.2f, t * 1.15f}, body.frame, AlongX);
    Box(shin, {0.0f, -body.shinLength * 0.5f, 0.0f}, {t * 0.9f, body.shinLength, t}, body.frame);
    // The guard faces the way the knee points.
    const float guard = body.reverseKnees ? -1.0f : 1.0f;
    // Runs from 10% to 80% of the way down the shin. It is centred on the shin's face, so half its
    // thickness stands out.
    Box(shin, {0.0f, -body.shinLength * 0.45f, guard * t * 0.5f}, {t * 1.1f, body.shinLength * 0.7f, t * 0.3f},
        body.trim);
    SceneObject& foot = PartBuilder::Joint(shin, "Foot", {0.0f, -body.shinLength, 0.0f});
    const Vector3& f = body.footSize;
    // The foot's origin is the ankle, and the sole lies the foot's full height below it, the
    // amount HipHeight adds. The shift of 0.18 puts 68% of the length ahead of the ankle and 32%
    // behind.
    Box(foot, {0.0f, -f.y * 0.5f, f.z * 0.18f}, f, body.frame);
    Box(foot, {0.0f, -f.y * 0.25f, f.z * 0.55f}, {f.x * 1.05f, f.y * 0.6f, f.z * 0.25f}, body.trim);
    // The poser reaches the limbs only through these entries; a joint not recorded here would stay
    // as built.
    joints.thighs[side] = thigh;
    joints.shins[side] = shin;
    joints.feet[side] = foot;
}

// ---------------------------------------------------------------- torso

void BuildHead(SceneObject& torso, const BodyLook& body, MechaPoser::Joints& joints) {
    const Vector3& h = body.headSize;
    // The torso joint stays over the hips and only its box is pushed forward, so the head has to
    // add that push itself: 0.05 + 0.25 = 0.3 on the small body.
    const float front = body.torsoForward + body.headForward;
    // The torso box is lifted by 0.05, so its top is 0.05 above this joint. The head starts
    // slightly inside it, and no gap opens when it nods.
    SceneObject& head = PartBuilder::Joint(torso, "Head", {0.0f, body.torsoSize.y, front});
    Box(head, {0.0f, h.y * 0.5f, 0.0f}, h, body.armour);
    // Centred on the head's front face, so half its depth stands out; a face level with the armour
    // would flicker against it.
    Box(head, {0.0f, h.y * 0.55f, h.z * 0.5f}, {h.x * 0.8f, h.y * 0.32f, 0.05f}, body.visor, Finish::Glow);
    Box(head, {0.0f, h.y * 0.95f, -h.z * 0.1f}, {h.x * 0.3f, h.y * 0.15f, h.z * 0.8f}, body.trim);
    if (body.antennaLength > 0.0f)
        Box(head, {h.x * 0.35f, h.y + body.antennaLength * 0.5f, -h.z * 0.3f}, {0.03f, body.antennaLength, 0.03f},
            body.frame);
    joints.head = head;
}

void BuildPack(SceneObject& torso, const BodyLook& body) {
    const Vector3& t = body.torsoSize;
    const Vector3& p = body.packSize;
    // The torso's back face, less half the pack's depth, plus 0.02 so that the two overlap without
    // a seam. Large: 0 - 0.65 - 0.275 + 0.02 = -0.905.
    const float back = body.torsoForward - t.z * 0.5f - p.z * 0.5f + 0.02f;
    const float top = t.y - 0.05f;
    Box(torso, {0.0f, top - p.y * 0.5f, back}, p, body.frame);
    Box(torso, {0.0f, top - p.y * 0.3f, back - p.z * 0.5f}, {p.x * 0.7f, p.y * 0.25f, 0.05f}, body.trim);
    for (int stack = 0; stack < body.stacks; ++stack) {
        // Spreads the stacks evenly about the middle, half a pack width apart. Two on a pack 1.1
        // wide stand at -0.275 and 0.275; a single one would stand at 0.
        const float x = (stack - (body.stacks - 1) * 0.5f) * p.x * 0.5f;
        const float width = p.z * 0.4f;
        Round(torso, {x, top + 0.25f, back - p.z * 0.1f}, {width, width, p.y * 0.55f}, body.frame, AlongY);
        // The stack reaches 0.275 of the pack's height above its centre, so a ring at 0.28 caps
        // its upper end.
        Round(torso, {x, top + 0.25f + p.y * 0.28f, back - p.z * 0.1f}, {width * 1.1f, width * 1.1f, 0.06f}, body.trim,
              AlongY);
    }
}

SceneObject& BuildTorso(SceneObject& hips, const BodyLook& body, MechaPoser::Joints& joints) {
    Box(hips, {0.0f, 0.0f, 0.0f}, body.pelvisSize, body.frame);
    // The torso pivots at the top of the pelvis, so leaning carries the head, pack and arms along
    // while the legs stay put.
    SceneObject& torso = PartBuilder::Joint(hips, "Torso", {0.0f, body.pelvisSize.y * 0.5f, 0.0f});
    const Vector3& t = body.torsoSize;
    Box(torso, {0.0f, t.y * 0.5f + 0.05f, body.torsoForward}, t, body.armour);
    // A chest plate and a belly band in the trim colour break up the armour block.
    Box(torso, {0.0f, t.y * 0.62f, body.torsoForward + t.z * 0.5f}, {t.x * 0.6f, t.y * 0.4f, 0.06f}, body.trim);
    // Two percent larger than the torso in width and depth, so it shows on all four sides instead
    // of vanishing inside the armour.
    Box(torso, {0.0f, t.y * 0.12f, body.torsoForward}, {t.x * 1.02f, t.y * 0.1f, t.z * 1.02f}, body.trim);
    // Side vents, what the side view sees of the chest.
    for (float side : {-1.0f, 1.0f})
        Box(torso, {side * t.x * 0.5f, t.y * 0.45f, body.torsoForward - t.z * 0.1f}, {0.05f, t.y * 0.3f, t.z * 0.45f},
            body.frame);
    BuildHead(torso, body, joints);
    BuildPack(torso, body);
    joints.torso = torso;
    return torso;
}

// ---------------------------------------------------------------- weapons
// Each builds its weapon's parts under the recoil joint (the weapon's pivot at the origin,
// its forward +z) and returns how far ahead its muzzle is. s is the body's weapon scale.

float BuildRotaryBarrels(SceneObject& recoil, const WeaponLook& gun, float s, MechaPoser::Joints& joints, int arm) {
    const Vector3 housing = gun.housingSize * s;
    // The weapon turns about a point a quarter of the housing's length from its rear: at scale 1
    // the housing runs from -0.1375 to 0.4125.
    const float front = housing.z * 0.75f;
    Box(recoil, {0.0f, 0.0f, front - housing.z * 0.5f}, housing, gun.body);
    // The brass drum under the housing shows its round face from the side.
    Round(recoil, {0.0f, -housing.y * 0.6f, front - housing.z * 0.55f}, {0.3f * s, 0.3f * s, 0.18f * s}, gun.accent,
          AlongX);
    // A joint of its own on the barrels' axis, so the poser can roll the barrels about z while the
    // housing and drum stay still.
    SceneObject& spinner = PartBuilder::Joint(recoil, "Barrels", {0.0f, 0.0f, front});
    const float length = gun.barrelLength * s;
    const float diameter = gun.barrelRadius * 2.0f * s;
    for (int barrel = 0; barrel < 6; ++barrel) {
        const float angle = static_cast<float>(barrel) * Veltra::Mathf::Pi / 3.0f;
        const Vector3 at{std::cos(angle) * 0.08f * s, std::sin(angle) * 0.08f * s, length * 0.5f};
        Round(spinner, at, {diameter, diameter, length}, gun.barrel);
    }
    // With a radius of 0.13 at scale 1, the ring encloses the barrels, which reach 0.08 + 0.035 =
    // 0.115 from the axis.
    Round(spinner, {0.0f, 0.0f, length * 0.85f}, {0.26f * s, 0.26f * s, 0.06f * s}, gun.body);
    Round(spinner, {0.0f, 0.0f, length * 0.15f}, {0.26f * s, 0.26f * s, 0.08f * s}, gun.body);
    // Only this shape records a spinner; the poser skips a joint it can't resolve.
    joints.spinners[arm] = spinner;
    return front + length;
}

float BuildSingleBarrel(SceneObject& recoil, const WeaponLook& gun, float s) {
    const Vector3 breech = gun.housingSize * s;
    const float front = breech.z * 0.65f;
    Box(recoil, {0.0f, 0.0f, front - breech.z * 0.5f}, breech, gun.body);
    const float length = gun.barrelLength * s;
    const float diameter = gun.barrelRadius * 2.0f * s;
    // A thicker sleeve round the first 36% of the barrel; the barrel itself runs its full length
    // from the housing.
    Round(recoil, {0.0f, 0.0f, front + length * 0.18f}, {diameter * 1.35f, diameter * 1.35f, length * 0.36f},
          gun.barrel);
    Round(recoil, {0.0f, 0.0f, front + length * 0.5f}, {diameter, diameter, length}, gun.barrel);
    // The muzzle brake: a block wider than the barrel, the cannon's mark from the side.
    const Vector3 brake{diameter * 1.5f, diameter * 1.1f, 0.2f * s};
    Box(recoil, {0.0f, 0.0f, front + length + brake.z * 0.3f}, brake, gun.accent);
    // The brake's front face: its centre lies 0.3 of its depth past the barrel's end and half its
    // depth follows. At scale 1 that is 0.455 + 1.2 + 0.16 = 1.815.
    return front + length + brake.z * 0.8f;
}

float BuildTubePod(SceneObject& recoil, const WeaponLook& gun, float s) {
    const Vector3 pod = gun.housingSize * s;
    const float front = pod.z * 0.7f;
    Box(recoil, {0.0f, 0.0f, front - pod.z * 0.5f}, pod, gun.body);
    Box(recoil, {0.0f, 0.0f, front - pod.z * 0.12f}, {pod.x * 1.03f, pod.y * 1.03f, pod.z * 0.1f}, gun.accent);
    Box(recoil, {0.0f, pod.y * 0.1f, front - pod.z * 0.6f}, {pod.x * 1.03f, pod.y * 0.12f, pod.z * 0.35f}, gun.accent);
    const float diameter = gun.barrelRadius * 2.0f * s;
    for (int tube = 0; tube < 4; ++tube) {
        // The low bit of the index picks the column and the high bit the row: tube 0 is lower
        // left, 1 lower right, 2 upper left, 3 upper right.
        const float x = (tube % 2 == 0 ? -1.0f : 1.0f) * pod.x * 0.24f;
        const float y = (tube < 2 ? -1.0f : 1.0f) * pod.y * 0.23f;
        Round(recoil, {x, y, front + 0.01f * s}, {diameter * 1.35f, diameter * 1.35f, 0.04f * s}, gun.accent);
        // The dark disc ends 0.015 * s ahead of the wider rim, so it reads as an opening with a
        // red ring although no hole is cut.
        Round(recoil, {x, y, front + 0.025f * s}, {diameter, diameter, 0.04f * s}, gun.barrel);
        // The warheads peek out, so the kind reads from the side.
        PartBuilder::Add(recoil, PartShape::Cone, {x, y, front + 0.12f * s},
                         {diameter * 0.8f, diameter * 0.8f, 0.2f * s}, gun.accent);
    }
    // The warheads' tips: cones 0.2 long centred at 0.12 end at 0.22, so the flash starts clear of
    // them.
    return front + 0.22f * s;
}

// Sizes and speeds grow with the weapon scale but lifetimes don't, so a larger flash is over as
// quickly as a small one. A large body's minigun throws at 7 * 1.45 = 10.15.
Veltra::ParticleSystem::Settings FlashOf(const WeaponLook& gun, float s) {
    Veltra::ParticleSystem::Settings flash;
    flash.burstCount = gun.flashCount;
    flash.startSpeed = {0.8f * s, 3.0f * s};
    flash.startSize = {gun.flashSize * s * 0.4f, gun.flashSize * s};
    flash.startLifetime = {gun.flashLife * 0.5f, gun.flashLife};
    flash.emitVelocity = {0.0f, 0.0f, gun.flashThrow * s};
    flash.gravity = Vector3::Zero();
    flash.drag = 10.0f;
    flash.endSizeScale = 1.6f;
    flash.startColor = gun.flashStart;
    flash.endColor = gun.flashEnd;
    return flash;
}

// ---------------------------------------------------------------- arms

void BuildArm(SceneObject& torso, const BodyLook& body, const WeaponLook& gun, int arm, MechaRig& rig,
              MechaPoser::Joints& joints) {
    const float s = body.weaponScale;
    const float shoulderY = body.torsoSize.y - body.shoulderDrop;
    // Far enough out that the weapon clears the torso.
    const float out = std::max(body.shoulderWidth, body.torsoSize.x * 0.5f + gun.housingSize.x * s * 0.5f + 0.03f);
    // The wider of two distances wins. On the large body the minigun needs 0.95 + 0.2175 + 0.03 =
    // 1.1975 and stays at the body's 1.2, while the rocket pod needs about 1.38 and moves the
    // shoulder out.
    SceneObject& shoulder = PartBuilder::Joint(torso, "Shoulder", {Side(arm) * out, shoulderY, body.torsoForward});
    const Vector3& pad = body.shoulderPadSize;
    Box(shoulder, {0.0f, pad.y * 0.35f, -pad.z * 0.1f}, pad, body.armour);
    Box(shoulder, {Side(arm) * pad.x * 0.5f, pad.y * 0.35f, -pad.z * 0.1f}, {0.04f, pad.y * 0.5f, pad.z * 0.7f},
        body.trim);
    SceneObject& weapon = PartBuilder::Joint(shoulder, ArmName[arm], {0.0f, 0.0f, 0.0f});
    // Aiming turns the weapon joint and the kick slides this one inside it, so the slide follows
    // the barrel at whatever angle it points. Merging the two would make them overwrite each
    // other's transform.
    SceneObject& recoil = PartBuilder::Joint(weapon, "Recoil", {0.0f, 0.0f, 0.0f});
    // The forearm guard in the body's colour ties each weapon to its mecha.
    const Vector3 housing = gun.housingSize * s;
    Box(recoil, {0.0f, housing.y * 0.5f + 0.03f * s, housing.z * 0.1f}, {housing.x * 1.1f, 0.07f * s, housing.z * 0.6f},
        body.armour);
    float muzzleAhead = 0.0f;
    switch (gun.shape) {
        case WeaponShape::RotaryBarrels:
            muzzleAhead = BuildRotaryBarrels(recoil, gun, s, joints, arm);
            break;
        case WeaponShape::SingleBarrel:
            muzzleAhead = BuildSingleBarrel(recoil, gun, s);
            break;
        case WeaponShape::TubePod:
            muzzleAhead = BuildTubePod(recoil, gun, s);
            break;
    }
    // Under the recoil joint, so the flash and the projectile's start point move back with the
    // gun.
    SceneObject& muzzle = PartBuilder::Joint(recoil, "Muzzle", {0.0f, 0.0f, muzzleAhead});
    auto& flash = muzzle.AddComponent<Veltra::ParticleSystem>();
    flash.SetSettings(FlashOf(gun, s));
    // Rockets leave this anchor unset, so users of the rig must allow for an arm without one.
    if (gun.ejectsSleeves)
        rig.sleeveAnchorsByArm[arm] = PartBuilder::Joint(
            recoil, "SleevePort", {Side(arm) * housing.x * 0.55f, housing.y * 0.2f, housing.z * 0.2f});
    rig.weaponsByArm[arm] = weapon;
    rig.projectileAnchorsByArm[arm] = muzzle;
    rig.shootVfxsByArm[arm] = flash;
    joints.shoulders[arm] = shoulder;
    joints.recoils[arm] = recoil;
}

MechaPoser::Motion MotionOf(const BodyLook& body, const WeaponLook& gun) {
    MechaPoser::Motion motion;
    motion.footHeight = body.footSize.y;
    motion.thighLength = body.thighLength;
    motion.shinLength = body.shinLength;
    motion.reverseKnees = body.reverseKnees;
    motion.restKneeBend = body.restKneeBend;
    motion.swayKneeBend = body.swayKneeBend;
    motion.swayPitch = body.swayPitch;
    motion.braceKneeBend = body.braceKneeBend;
    motion.braceLean = body.braceLean;
    // Scaled like the weapon's parts, so the kick keeps its proportion to the gun. The spin is an
    // angle and needs no scaling.
    motion.recoilDistance = gun.recoilDistance * body.weaponScale;
    motion.spinSpeed = gun.spinSpeed;
    return motion;
}

}  // namespace

MechaRig MechaModel::Build(SceneObject& root, MechaType mechaType, WeaponType weaponType) {
    const BodyLook& body = MechaLook::Of(mechaType);
    const WeaponLook& gun = MechaLook::Of(weaponType);
    MechaRig rig;
    // Local to this call; the poser keeps its own copy when bound, so every builder has to be done
    // by then.
    MechaPoser::Joints joints;
    SceneObject& hips = PartBuilder::Joint(root, "Hips", {0.0f, HipHeight(body), 0.0f});
    joints.hips = hips;
    for (int side = 0; side < 2; ++side) BuildLeg(hips, body, side, joints);
    SceneObject& torso = BuildTorso(hips, body, joints);
    // Between the shoulders: the weapons turn about the line through it.
    rig.weaponAimAnchor =
        PartBuilder::Joint(torso, "WeaponAimAnchor", {0.0f, body.torsoSize.y - body.shoulderDrop, body.torsoForward});
    // BuildArm works out the same shoulder height and forward offset as the anchor above; they
    // must agree, or the weapons would turn off the aiming line.
    for (int arm = 0; arm < 2; ++arm) BuildArm(torso, body, gun, arm, rig, joints);

    // The controller is set before the poser is bound, because binding reads the animator's
    // current state for the first pose.
    Veltra::Animator& animator = root.AddComponent<Veltra::Animator>();
    animator.SetController(MechaAnimation::Controller());
    rig.animator = animator;
    rig.overrideController = MechaAnimation::OverrideFor(mechaType, weaponType);
    root.AddComponent<MechaPoser>().Bind(joints, MotionOf(body, gun));
    return rig;
}

bool MechaModel::IsTwoArmed(MechaType mechaType, WeaponType weaponType) {
    // The siege walker's miniguns fire as a pair: a wall of tracers is its whole point.
    return mechaType == MechaType::Large && weaponType == WeaponType::Minigun;
}

}  // namespace Ferrox::Weapons
