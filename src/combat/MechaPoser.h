#pragma once
// Moves a mecha model's joints from its animator, once a frame after the animator has
// chosen its state (LateUpdate):
//
//   - the stance: the idle sway (knees bob, the torso rocks) while the state plays the sway
//     clip, the braced crouch and forward lean while it plays the brace clip, neither while it
//     stands ready; blended in and out over a fraction of a second. The firing states keep
//     the stance they interrupt, so a shot does not break the sway or the brace;
//   - the recoil: entering a firing state kicks the arm its clip names straight back along
//     its weapon, easing forward again over the state's length. Each arm keeps its own kick,
//     so a two-armed pair, one frame apart, shows both;
//   - rotary barrels spin while braced or kicking.
//
// It never turns a weapon: a weapon's rotation is its aim, the shooting controller's. It
// slides the weapon's inner recoil joint and bends the legs and torso around it; the feet
// stay on the ground because the hips ride at the height the bent legs reach.

#include <array>
#include <string>

#include "core/ScopedSubscription.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector3.h"

namespace Ferrox::Weapons {

class MechaPoser final : public Veltra::Component {
public:
    using PerArm = std::array<Veltra::Handle<Veltra::SceneObject>, 2>;

    struct Joints {
        Veltra::Handle<Veltra::SceneObject> hips;
        Veltra::Handle<Veltra::SceneObject> torso;
        Veltra::Handle<Veltra::SceneObject> head;
        PerArm thighs;
        PerArm shins;
        PerArm feet;
        // Follow their arm's kick a little, so the shoulder takes the shot.
        PerArm shoulders;
        // Inside each weapon, holding its parts: slides back along the weapon on a shot.
        PerArm recoils;
        // Rotary barrels, turned about their axis; empty for other weapons.
        PerArm spinners;
    };

    // Lengths in world units, angles in degrees (see BodyLook and WeaponLook).
    struct Motion {
        float footHeight = 0.0f;
        float thighLength = 0.0f;
        float shinLength = 0.0f;
        bool reverseKnees = false;
        float restKneeBend = 0.0f;
        float swayKneeBend = 0.0f;
        float swayPitch = 0.0f;
        float braceKneeBend = 0.0f;
        float braceLean = 0.0f;
        float recoilDistance = 0.0f;
        float spinSpeed = 0.0f;
    };

    // Takes the joints at their rest places, listens to the animator on the same object and
    // poses at rest at once.
    void Bind(const Joints& joints, const Motion& motion);
    const Joints& BoundJoints() const { return joints_; }

    // One frame of deltaTime seconds; LateUpdate calls it with the frame's game time.
    void Pose(float deltaTime);

    // How much of the sway and of the brace the pose holds now, each 0 to 1.
    float IdleWeight() const { return idleWeight_; }
    float BraceWeight() const { return braceWeight_; }
    // How far back an arm's kick has it now, 0 to 1 of the recoil distance.
    float Kick(int arm) const;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct ArmKick {
        float age = 0.0f;
        float length = 0.0f;
    };

    void OnStateEntered();
    void ChooseStance(float deltaTime);
    void PoseLegsAndTorso();
    void PoseArms(float deltaTime);

    Joints joints_;
    Motion motion_;
    Veltra::Handle<Veltra::Animator> animator_;
    General::ScopedSubscription stateChanges_;

    // Rest places of what slides.
    std::array<Veltra::Vector3, 2> shoulderRest_{};
    std::array<Veltra::Vector3, 2> recoilRest_{};
    std::array<ArmKick, 2> kicks_{};

    // The stance the current state asks for; a firing state keeps the one before it.
    float swayTarget_ = 0.0f;
    float braceTarget_ = 0.0f;
    float idleWeight_ = 0.0f;
    float braceWeight_ = 0.0f;
    float spinWeight_ = 0.0f;
    float spinAngle_ = 0.0f;
    // Where the sway is in its cycle (0 to 1), and how long one cycle lasts.
    float swayPhase_ = 0.0f;
    float swayPeriod_ = 2.0f;
};

}  // namespace Ferrox::Weapons
