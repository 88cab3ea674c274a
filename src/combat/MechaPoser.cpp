/*
 * Moves a mecha's joints by code, from the state its animator is in, rather than from stored
 * keyframes. Binding records the joints, their rest positions and the motion numbers; after that,
 * each late update picks a stance, eases towards it, and writes the legs, torso and arms anew.
 * Shots arrive separately: entering a recoil state starts that arm's kick, which the arm pass then
 * plays out. Positions are computed from rest and not from the last frame, so errors don't build
 * up.
 */
#include "combat/MechaPoser.h"

#include <cmath>

#include "combat/MechaAnimation.h"
#include "core/SignalSubscription.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace Ferrox::Weapons {

namespace {

// Seconds to blend fully into or out of the sway, the brace and the barrels' spin.
constexpr float SwayBlendSeconds = 0.5f;
constexpr float BraceBlendSeconds = 0.2f;
constexpr float SpinBlendSeconds = 0.4f;
// The share of an arm's kick its shoulder takes.
constexpr float ShoulderShare = 0.3f;

void Turn(const Veltra::Handle<Veltra::SceneObject>& joint, float x, float y, float z) {
    if (Veltra::SceneObject* object = joint.Get())
        object->GetTransform().SetLocalRotation(Veltra::Quaternion::Euler(x, y, z));
}

void Place(const Veltra::Handle<Veltra::SceneObject>& joint, const Veltra::Vector3& position) {
    if (Veltra::SceneObject* object = joint.Get()) object->GetTransform().SetLocalPosition(position);
}

// Zero for a joint that can't be resolved; Place skips it too, so the value does no harm.
Veltra::Vector3 RestOf(const Veltra::Handle<Veltra::SceneObject>& joint) {
    const Veltra::SceneObject* object = joint.Get();
    return object ? object->GetTransform().LocalPosition() : Veltra::Vector3::Zero();
}

}  // namespace

// The joints must still stand where they were built, as their positions here become the rest that
// kicks are measured from.
void MechaPoser::Bind(const Joints& joints, const Motion& motion) {
    joints_ = joints;
    motion_ = motion;
    for (int arm = 0; arm < 2; ++arm) {
        shoulderRest_[arm] = RestOf(joints.shoulders[arm]);
        recoilRest_[arm] = RestOf(joints.recoils[arm]);
    }
    // Drops an earlier subscription first, so binding again doesn't leave the old animator calling
    // in.
    stateChanges_.Reset();
    animator_ = GetComponent<Veltra::Animator>();
    stateChanges_ = General::SubscribeScoped(animator_, &Veltra::Animator::StateChanged,
                                             [this](const std::string&, const std::string&) { OnStateEntered(); });
    // No time passes, so the blends hold still, but the model takes its pose before the first
    // frame.
    Pose(0.0f);
}

void MechaPoser::LateUpdate() { Pose(Veltra::Engine::Current().GetTime().DeltaTime()); }

// The callback holds this object's pointer, so it must not outlive the component.
void MechaPoser::OnDestroy() { stateChanges_ = {}; }

float MechaPoser::Kick(int arm) const {
    const ArmKick& kick = kicks_[static_cast<std::size_t>(arm)];
    // The length test also keeps the division below from dividing by zero. With a length of 0.4,
    // age 0 gives 1, age 0.2 gives 0.25 and age 0.4 gives 0.
    if (kick.length <= 0.0f || kick.age >= kick.length) return 0.0f;
    // Thrown back at once, then eased forward: a gun's kick is a jolt, its return a glide.
    const float left = 1.0f - kick.age / kick.length;
    return left * left;
}

// Called as the animator enters a state (itself again included).
void MechaPoser::OnStateEntered() {
    const Veltra::AnimatorState* state = animator_ ? animator_->CurrentState() : nullptr;
    if (!state) return;
    int arm = -1;
    if (state->clip == MechaAnimation::RecoilLeftClip) arm = 0;
    if (state->clip == MechaAnimation::RecoilRightClip) arm = 1;
    if (arm < 0) return;
    // Age 0 restarts the kick at full strength, even if the last one hasn't finished.
    kicks_[static_cast<std::size_t>(arm)] = {0.0f, state->length};
}

void MechaPoser::Pose(float deltaTime) {
    ChooseStance(deltaTime);
    PoseLegsAndTorso();
    PoseArms(deltaTime);
}

void MechaPoser::ChooseStance(float deltaTime) {
    // A recoil clip matches no branch below, so the targets stay as they were and a shot fired
    // while braced keeps the brace.
    const Veltra::AnimatorState* state = animator_ ? animator_->CurrentState() : nullptr;
    if (state && state->clip == MechaAnimation::SwayClip) {
        swayTarget_ = 1.0f;
        braceTarget_ = 0.0f;
        if (state->length > 0.0f) swayPeriod_ = state->length;
    } else if (state && state->clip == MechaAnimation::StandClip) {
        swayTarget_ = 0.0f;
        braceTarget_ = 0.0f;
    } else if (state && state->clip == MechaAnimation::BraceClip) {
        swayTarget_ = 0.0f;
        braceTarget_ = 1.0f;
    }
    idleWeight_ = Veltra::Mathf::MoveTowards(idleWeight_, swayTarget_, deltaTime / SwayBlendSeconds);
    braceWeight_ = Veltra::Mathf::MoveTowards(braceWeight_, braceTarget_, deltaTime / BraceBlendSeconds);
    // The sway only runs while it shows: out of it, the pose stands still.
    if (idleWeight_ > 0.0f) swayPhase_ = std::fmod(swayPhase_ + deltaTime / swayPeriod_, 1.0f);
}

void MechaPoser::PoseLegsAndTorso() {
    const float cycle = swayPhase_ * 2.0f * Veltra::Mathf::Pi;
    // Rises from 0 to 1 and back over a cycle, so the sway only deepens the knees' rest bend: 28
    // to 34 degrees on the small body.
    const float bob = 0.5f - 0.5f * std::cos(cycle);
    const float bend =
        motion_.restKneeBend + braceWeight_ * motion_.braceKneeBend + idleWeight_ * motion_.swayKneeBend * bob;
    const float lean = braceWeight_ * motion_.braceLean + idleWeight_ * motion_.swayPitch * std::sin(cycle);
    // A forward knee swings the thigh forward and the shin back; a reverse knee the other way.
    const float knee = motion_.reverseKnees ? -1.0f : 1.0f;
    for (int leg = 0; leg < 2; ++leg) {
        Turn(joints_.thighs[leg], -knee * bend, 0.0f, 0.0f);
        // Twice the thigh's angle, the other way: at a bend of 12 the thigh stands at -12, the
        // shin at -12 + 24 = 12 and the foot at 12 - 12 = 0, flat on the ground.
        Turn(joints_.shins[leg], 2.0f * knee * bend, 0.0f, 0.0f);
        Turn(joints_.feet[leg], -knee * bend, 0.0f, 0.0f);
    }
    // Lowers the hips by what the bent legs lose in height, which keeps the soles on the ground.
    const float legHeight = (motion_.thighLength + motion_.shinLength) * std::cos(bend * Veltra::Mathf::Deg2Rad);
    Place(joints_.hips, {0.0f, motion_.footHeight + legHeight, 0.0f});
    Turn(joints_.torso, lean, 0.0f, 0.0f);
    // The head keeps looking ahead through most of the rocking.
    Turn(joints_.head, -0.6f * lean, 0.0f, 0.0f);
}

void MechaPoser::PoseArms(float deltaTime) {
    bool kicking = false;
    for (int arm = 0; arm < 2; ++arm) {
        const float kick = Kick(arm);
        kicking = kicking || kick > 0.0f;
        const Veltra::Vector3 back{0.0f, 0.0f, -motion_.recoilDistance * kick};
        Place(joints_.recoils[arm], recoilRest_[arm] + back);
        // The weapon hangs from the shoulder, so with a level aim it slides 1.3 times
        // recoilDistance in all.
        Place(joints_.shoulders[arm], shoulderRest_[arm] + back * ShoulderShare);
        ArmKick& state = kicks_[static_cast<std::size_t>(arm)];
        // Aged after posing, so the first frame of a kick shows it in full.
        if (state.age < state.length) state.age += deltaTime;
    }
    const float spinTarget = kicking || braceWeight_ > 0.5f ? 1.0f : 0.0f;
    spinWeight_ = Veltra::Mathf::MoveTowards(spinWeight_, spinTarget, deltaTime / SpinBlendSeconds);
    // Wrapped at a full turn, so the angle stays small and keeps its precision in long fights.
    spinAngle_ = std::fmod(spinAngle_ + motion_.spinSpeed * spinWeight_ * deltaTime, 360.0f);
    for (const auto& spinner : joints_.spinners) Turn(spinner, 0.0f, 0.0f, spinAngle_);
}

}  // namespace Ferrox::Weapons
