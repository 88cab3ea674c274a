#pragma once
// The shot's line, drawn while the mecha is in play: from the muzzle that fires next,
// along the round's flight, to the first cube the round will meet, with a mark on that
// cube as wide as the weapon's hit circle. Rounds fly in the wall's plane and stop at the
// first standing cube on their line, so the crosshair gives a direction and not a target;
// the line shows what that direction reaches (the edge of a shape, the cube behind a
// hole). With no cube on the line it fades out over FadeReach.
//
// Everything is in the scene, under the interface: a thin see-through ribbon and the mark
// just in front of the wall's face, tinted by the weapon, kept a few pixels wide whatever
// the camera's distance.
//
// Life: Show (the player's Activate, while the weapon has rounds) ... Hide (the session
// ended, the weapon ran dry). While shown, the late frame call casts the round's own ray
// (ShotRay, as a launch does; the shooting controller says where the next round starts)
// and moves three parts: one ray cast and a few transforms, nothing allocated. The mark's
// mesh is made anew only when the weapon's radius or the camera's scale at the wall
// changes by a good share, which a glide of the camera does a few times a level.

#include <memory>

#include "combat/ShotRay.h"
#include "core/GameEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Veltra {
class Material;
class SceneObject;
}  // namespace Veltra

namespace Ferrox {
class DestructionController;
}

namespace Ferrox::Weapons {

class PlayerShootingController;

class AimLine final : public Veltra::Component {
public:
    // How far the line reaches when it meets no cube, in world units: across the room
    // between the mecha and the wall, fading out past it.
    static constexpr float FadeReach = 14.0f;
    // The ribbon's width and the ring's, in pixels at the wall.
    static constexpr float LinePixels = 5.0f;
    static constexpr float RingPixels = 5.0f;
    // How far in front of the wall's face the mark and the line lie.
    static constexpr float MarkLift = 0.03f;
    static constexpr float LineLift = 0.05f;

    // The tint of a weapon's line: its tracer's colour, pale enough to read on any cube.
    static Veltra::Color TintOf(WeaponType weapon);

    // The line's parts under mecha, hidden, and the component that moves them.
    static AimLine& Build(Veltra::SceneObject& mecha, PlayerShootingController& shooting);

    // Authored: whose rounds the line follows, and its parts.
    Veltra::Handle<PlayerShootingController> shootingController;
    Veltra::Handle<Veltra::SceneObject> beam;
    Veltra::Handle<Veltra::SceneObject> fadingBeam;
    Veltra::Handle<Veltra::SceneObject> mark;

    // Shows the line of weapon, whose hit circle has radius, from this frame on.
    void Show(WeaponType weapon, float radius);
    void Hide();
    // Casts the next round's ray and moves the parts (the late frame call, while shown).
    void Refresh();
    void LateUpdate() override;

    bool IsShown() const { return shown_; }
    WeaponType Weapon() const { return weapon_; }
    float Radius() const { return radius_; }
    // The cube the next round meets, or nullptr: the centre of its hit circle.
    Cube* Target() const { return target_.Get(); }
    // Where the line starts and ends in the wall's plane (z = 0): the muzzle, and where
    // the ray touches the target's face, or the end of the reach when there is none.
    Veltra::Vector3 From() const { return start_; }
    Veltra::Vector3 To() const { return end_; }

private:
    // World units a pixel spans at the wall, from the main camera (a guess without one).
    float PixelAtWall() const;
    void PlaceBeam(Veltra::SceneObject& part, float length, float z, float width) const;
    void PlaceMark(const Veltra::Vector3& centre, float z, float pixel);
    static void SetShown(Veltra::Handle<Veltra::SceneObject>& part, bool shown);

    WeaponType weapon_ = WeaponType::Minigun;
    float radius_ = 0.0f;
    bool shown_ = false;
    Veltra::Handle<DestructionController> wall_;
    // The wall's face, where the mark lies: the z of its cubes' near side.
    float faceZ_ = -0.5f;
    Veltra::Handle<Cube> target_;
    Veltra::Vector3 start_;
    Veltra::Vector3 end_;
    Veltra::Vector3 direction_;
    // What the mark's mesh was made for.
    float markRadius_ = 0.0f;
    float markBand_ = 0.0f;
    std::shared_ptr<Veltra::Material> material_;
};

}  // namespace Ferrox::Weapons
