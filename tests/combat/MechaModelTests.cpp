// The nine mecha models: what each rig promises the shooting controller, their sizes, and
// how the poser answers the animator's parameters.

#include <gtest/gtest.h>

#include <string>

#include "combat/MechaAnimation.h"
#include "combat/MechaModel.h"
#include "combat/MechaPoser.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Ferrox::Testing {
namespace {

using Veltra::Vector3;
using Weapons::MechaAnimation;
using Weapons::MechaModel;
using Weapons::MechaPoser;
using Weapons::MechaRig;

// Ordered from the smallest to the largest; the size test compares each body with the one before
// it.
constexpr MechaType Bodies[] = {MechaType::Small, MechaType::Medium, MechaType::Large};
constexpr WeaponType Kinds[] = {WeaponType::Minigun, WeaponType::Cannon, WeaponType::Rocket};

struct Combination {
    MechaType mecha;
    WeaponType weapon;
};

// The enum values index the name tables directly, so the tables must follow the order of the
// enumerators. The parts are joined without a separator because GoogleTest allows no spaces or
// dashes in test names.
std::string NameOf(const Combination& combination) {
    constexpr const char* bodies[] = {"Small", "Medium", "Large"};
    constexpr const char* kinds[] = {"Minigun", "Cannon", "Rocket"};
    return std::string(bodies[static_cast<int>(combination.mecha)]) + kinds[static_cast<int>(combination.weapon)];
}

std::vector<Combination> AllNine() {
    std::vector<Combination> all;
    for (MechaType mecha : Bodies)
        for (WeaponType weapon : Kinds) all.push_back({mecha, weapon});
    return all;
}

class MechaModelFixture : public Veltra::Testing::EngineFixture {
protected:
    MechaRig Build(MechaType mecha, WeaponType weapon) {
        // Each call makes a new object and points root at it. Earlier mechas stay in the scene,
        // but Height and Poser look only at the latest one.
        root = &MainScene().CreateObject("Mecha");
        MechaRig built = MechaModel::Build(*root, mecha, weapon);
        // The override is applied here so that the poser runs as in play, and so that a state name
        // the controller does not know leaves its warning in log.
        built.animator->ApplyOverride(built.overrideController);
        return built;
    }

    static Vector3 LocalOf(const Veltra::Handle<Veltra::SceneObject>& joint) {
        return joint->GetTransform().LocalPosition();
    }

    // From the lowest to the highest point any of the model's parts reaches.
    float Height() const {
        // The limits start far outside any model, so the first renderer replaces both.
        float low = 1e9f;
        float high = -1e9f;
        for (const Veltra::MeshRenderer* renderer : root->GetComponentsInChildren<Veltra::MeshRenderer>()) {
            low = std::min(low, renderer->Bounds().Min().y);
            high = std::max(high, renderer->Bounds().Max().y);
        }
        return high - low;
    }

    MechaPoser& Poser() const { return *root->GetComponent<MechaPoser>(); }

    // As a base class member it exists before a derived fixture calls Build in its constructor, so
    // warnings from building are captured too.
    Veltra::Testing::LogCapture log;
    Veltra::SceneObject* root = nullptr;
};

// ---- The rig ------------------------------------------------------------------------------

class MechaRigTest : public MechaModelFixture, public ::testing::WithParamInterface<Combination> {};

TEST_P(MechaRigTest, HasAnAnchorAndPerArmAWeaponWithItsMuzzleAheadAndItsFlash) {
    const MechaRig rig = Build(GetParam().mecha, GetParam().weapon);
    // These are assertions and not expectations because the handles are dereferenced right after;
    // a missing joint must end the test there.
    ASSERT_TRUE(rig.weaponAimAnchor);
    ASSERT_TRUE(rig.animator);
    const Veltra::Transform& anchor = rig.weaponAimAnchor->GetTransform();
    for (int arm = 0; arm < 2; ++arm) {
        SCOPED_TRACE(arm == 0 ? "left" : "right");
        ASSERT_TRUE(rig.weaponsByArm[arm]);
        ASSERT_TRUE(rig.projectileAnchorsByArm[arm]);
        EXPECT_TRUE(rig.shootVfxsByArm[arm]);
        // The muzzle is expressed in the anchor's own space, where z runs along the aim, y is the
        // height off the aim line and x tells left from right.
        const Vector3 muzzle = anchor.InverseTransformPoint(rig.projectileAnchorsByArm[arm]->GetTransform().Position());
        EXPECT_GT(muzzle.z, 0.3f) << "ahead of the anchor along its forward";
        EXPECT_LT(std::abs(muzzle.y), 0.2f) << "on the line the anchor aims along";
        // One comparison covers both arms: arm 0 needs a negative x, arm 1 one that is not
        // negative.
        EXPECT_EQ(muzzle.x < 0.0f, arm == 0) << "the left arm's muzzle is on the left";
        // As a child of the weapon the muzzle follows when the weapon is pitched, which the aiming
        // relies on.
        EXPECT_TRUE(rig.projectileAnchorsByArm[arm]->IsChildOf(*rig.weaponsByArm[arm]));
    }
    EXPECT_TRUE(log.Messages(Veltra::LogType::Warning).empty()) << "the override names the controller's states";
}

TEST_P(MechaRigTest, HasEjectionPortsExactlyWhenItsWeaponThrowsSleeves) {
    const MechaRig rig = Build(GetParam().mecha, GetParam().weapon);
    // Minigun and cannon throw sleeves and the rocket does not, so its handles must be empty
    // rather than point at some unused joint.
    const bool sleeves = GetParam().weapon != WeaponType::Rocket;
    for (int arm = 0; arm < 2; ++arm) {
        EXPECT_EQ(rig.sleeveAnchorsByArm[arm].IsAlive(), sleeves) << arm;
        if (sleeves) {
            EXPECT_TRUE(rig.sleeveAnchorsByArm[arm]->IsChildOf(*rig.weaponsByArm[arm]));
        }
    }
}

TEST_P(MechaRigTest, PitchingAWeaponAimsItsMuzzleTheSameWay) {
    const MechaRig rig = Build(GetParam().mecha, GetParam().weapon);
    const auto pitch = Veltra::Quaternion::Euler(25.0f, 0.0f, 0.0f);
    for (int arm = 0; arm < 2; ++arm) {
        rig.weaponsByArm[arm]->GetTransform().SetLocalRotation(pitch);
        // The direction the shooting controller means: the pitch applied in the space of the
        // anchor's parent. It matches the muzzle's forward only if no joint between weapon and
        // muzzle adds a turn of its own.
        const Vector3 aimed = rig.weaponAimAnchor->GetTransform().Parent()->Rotation() * pitch * Vector3::Forward();
        const Vector3 flies = rig.projectileAnchorsByArm[arm]->GetTransform().Forward();
        EXPECT_NEAR(Vector3::Distance(aimed, flies), 0.0f, 1e-4f) << arm;
    }
}

TEST_P(MechaRigTest, StandsOnItsOriginAtItsBodysHeight) {
    Build(GetParam().mecha, GetParam().weapon);
    // Indexed by the body's enum value, in world units. The tolerance of 0.3 leaves room for the
    // different weapons on one body.
    constexpr float Nominal[] = {2.5f, 3.5f, 5.0f};
    EXPECT_NEAR(Height(), Nominal[static_cast<int>(GetParam().mecha)], 0.3f);
    float lowest = 1e9f;
    for (const Veltra::MeshRenderer* renderer : root->GetComponentsInChildren<Veltra::MeshRenderer>())
        lowest = std::min(lowest, renderer->Bounds().Min().y);
    EXPECT_NEAR(lowest, 0.0f, 0.02f) << "the feet on the ground";
}

INSTANTIATE_TEST_SUITE_P(Nine, MechaRigTest, ::testing::ValuesIn(AllNine()),
                         [](const auto& caseInfo) { return NameOf(caseInfo.param); });

class MechaSizeTest : public MechaModelFixture {};

TEST_F(MechaSizeTest, EachWeaponStandsTallerOnTheLargerBody) {
    for (WeaponType weapon : Kinds) {
        float previous = 0.0f;
        for (MechaType mecha : Bodies) {
            Build(mecha, weapon);
            // Each step up in size must add more than half a unit, so bodies that differ only
            // slightly fail. The first body is compared with 0.
            EXPECT_GT(Height(), previous + 0.5f) << NameOf({mecha, weapon});
            previous = Height();
        }
    }
}

TEST_F(MechaSizeTest, OnlyTheLargeMinigunFiresAsAPair) {
    for (const Combination& combination : AllNine())
        EXPECT_EQ(MechaModel::IsTwoArmed(combination.mecha, combination.weapon),
                  combination.mecha == MechaType::Large && combination.weapon == WeaponType::Minigun)
            << NameOf(combination);
}

// ---- The poser ----------------------------------------------------------------------------

class MechaPoserTest : public MechaModelFixture {
protected:
    // Build may run in the initializer because the base fixture, with its scene, log and root, is
    // complete by then. It fills rig, which the tests drive through the animator.
    MechaPoserTest() : rig(Build(MechaType::Medium, WeaponType::Cannon)) {}

    Vector3 RecoilOf(int arm) const { return LocalOf(Poser().BoundJoints().recoils[arm]); }
    Veltra::Quaternion TorsoTurn() const { return Poser().BoundJoints().torso->GetTransform().LocalRotation(); }
    float HipHeight() const { return LocalOf(Poser().BoundJoints().hips).y; }

    // The index says which arm the trigger kicks, so it is set first. Nothing moves until the next
    // Step, when the poser answers the parameters.
    void Fire(int arm) {
        rig.animator->SetInteger(MechaAnimation::ShootIndex, arm);
        rig.animator->SetTrigger(MechaAnimation::Shoot);
    }

    MechaRig rig;
};

class MechaRecoilTest : public MechaPoserTest, public ::testing::WithParamInterface<int> {};

TEST_P(MechaRecoilTest, AShotKicksTheArmItNamesBackAndLeavesTheOtherAndTheAimAlone) {
    const int fired = GetParam();
    const int other = 1 - fired;
    // One frame lets the poser write its pose, so the rest positions are those of a posed model
    // and not of a freshly built one.
    Step();
    const Vector3 firedRest = RecoilOf(fired);
    const Vector3 otherRest = RecoilOf(other);

    Fire(fired);
    Step();

    // Back is towards negative z in the joint's local space, and the kick must already be visible
    // one frame after the trigger.
    EXPECT_LT(RecoilOf(fired).z, firedRest.z - 0.1f);
    EXPECT_EQ(RecoilOf(other), otherRest);
    // The recoil belongs on its own joint. If the poser turned the weapons as well, it would
    // overwrite the aim that the shooting controller sets on them.
    for (int arm = 0; arm < 2; ++arm)
        EXPECT_EQ(rig.weaponsByArm[arm]->GetTransform().LocalRotation(), Veltra::Quaternion::Identity())
            << "the aim is the shooting controller's";
    Step(60);
    EXPECT_NEAR(RecoilOf(fired).z, firedRest.z, 1e-4f) << "back once the kick is over";
}

INSTANTIATE_TEST_SUITE_P(Arms, MechaRecoilTest, ::testing::Values(0, 1), [](const auto& caseInfo) {
    return caseInfo.param == 0 ? std::string("Left") : std::string("Right");
});

// Both shots go through the same index parameter, and the second overwrites 0 with 1 while the
// first arm is still kicked back. The poser therefore has to keep a kick per arm and not read the
// index anew each frame.
TEST_F(MechaPoserTest, APairOneFrameApartKicksBothArms) {
    Step();
    const float rest = RecoilOf(0).z;
    Fire(0);
    Step();
    Fire(1);
    Step();
    EXPECT_LT(RecoilOf(0).z, rest - 0.05f);
    EXPECT_LT(RecoilOf(1).z, rest - 0.05f);
}

TEST_F(MechaPoserTest, SwaysWhileIdleAndStandsStillOtherwise) {
    rig.animator->SetBool(MechaAnimation::IsIdle, true);
    // Gives the idle sway time to build up, so that the two samples 20 frames apart differ.
    Step(30);
    const Veltra::Quaternion swaying = TorsoTurn();
    Step(20);
    EXPECT_NE(TorsoTurn(), swaying) << "the sway moves the torso";

    rig.animator->SetBool(MechaAnimation::IsIdle, false);
    // The sway fades out and does not stop at once, so the still pose is sampled only after it has
    // had time to end.
    Step(60);
    const Veltra::Quaternion still = TorsoTurn();
    const float height = HipHeight();
    Step(45);
    EXPECT_EQ(TorsoTurn(), still);
    EXPECT_EQ(HipHeight(), height);
    // Exactly zero and not just small: any remainder would keep moving the joints and break the
    // equalities above.
    EXPECT_EQ(Poser().IdleWeight(), 0.0f);
}

TEST_F(MechaPoserTest, BracesLowerAndLeaningWhileShootingAndKeepsTheBraceThroughAShot) {
    rig.animator->SetBool(MechaAnimation::IsIdle, false);
    // The standing height is read once any idle sway has faded, so the brace is measured against a
    // steady pose.
    Step(60);
    const float standing = HipHeight();

    rig.animator->SetBool(MechaAnimation::IsShooting, true);
    Step(30);
    EXPECT_LT(HipHeight(), standing - 0.05f);
    EXPECT_GT(TorsoTurn().EulerAngles().x, 1.0f) << "leaning forward";
    Fire(1);
    Step(2);
    // The brace has reached its full weight within the 30 frames, and the shot two frames ago must
    // not have lowered it; otherwise the mecha would bob up with each shot.
    EXPECT_EQ(Poser().BraceWeight(), 1.0f);

    rig.animator->SetBool(MechaAnimation::IsShooting, false);
    Step(60);
    // Leaving the stance must bring the hips back to where they were, or the height would drift
    // over repeated bursts.
    EXPECT_NEAR(HipHeight(), standing, 1e-4f);
}

TEST_F(MechaPoserTest, TheFeetStayOnTheGroundInEveryStance) {
    const auto lowest = [this] {
        float low = 1e9f;
        for (const Veltra::MeshRenderer* renderer : root->GetComponentsInChildren<Veltra::MeshRenderer>())
            low = std::min(low, renderer->Bounds().Min().y);
        return low;
    };
    // The same rig goes through both stances in turn, so the second round also checks the frames
    // in which it sinks into the brace.
    for (bool shooting : {false, true}) {
        rig.animator->SetBool(MechaAnimation::IsShooting, shooting);
        for (int frame = 0; frame < 90; frame += 15) {
            // Six samples 15 frames apart cover 90 frames per stance. The tolerance is wider than
            // the 0.02 of the unposed model, as the legs have to make up for the moving hips.
            Step(15);
            EXPECT_NEAR(lowest(), 0.0f, 0.06f) << (shooting ? "braced" : "idle") << " frame " << frame;
        }
    }
}

TEST_F(MechaPoserTest, AMuzzleFlashBurstsOnPlayAndIsGoneSoonAfter) {
    for (int arm = 0; arm < 2; ++arm) {
        Veltra::ParticleSystem& flash = *rig.shootVfxsByArm[arm];
        flash.Play();
        // The burst has to be there right after Play, before any frame has passed, so that the
        // flash appears together with the shot.
        EXPECT_FALSE(flash.Particles().empty());
        Step(30);
        EXPECT_FALSE(flash.IsAlive()) << arm;
    }
}

}  // namespace
}  // namespace Ferrox::Testing
