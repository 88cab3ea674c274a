// Tweens of a transform: what they move, along which path, and that they leave
// a destroyed object alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Handle.h"
#include "platform/math/MathMatchers.h"
#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"

namespace Veltra {
namespace {

using Testing::IsNearVector;
using Testing::IsSameRotation;

// Runs each tween on one object's transform and checks where it leaves that transform. Time moves
// in one of two ways: Step runs whole engine frames, for tests about frames and destruction, while
// Advance hands the manager an exact number of seconds, for tests that compare a point on a path.
class TransformTweenTest : public Testing::EngineFixture {
protected:
    TransformTweenTest() : object(MainScene().CreateObject("Tweened")), transform(object.GetTransform()) {}

    // Straight through the manager, for an exact point in time.
    void Advance(float seconds) { GetEngine().GetTweens().Update(seconds, seconds); }

    // Declared before transform, because members are initialised in declaration order and
    // transform is taken from object. Both are references, so a test that destroys the object must
    // not use either of them afterwards.
    SceneObject& object;
    Transform& transform;
};

// ---- Paths

TEST_F(TransformTweenTest, RotationTakesTheShortWayRoundFrom350To10DegreesThroughZero) {
    transform.SetRotation(Quaternion::Euler(0, 0, 350));
    const TweenHandle tween = Tween::Rotate(transform, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);

    // From 350 to 10 degrees is a turn of 20 through zero, so the angle to zero shrinks from 10 to
    // 0 at frame 30 and grows back to 10 at frame 60. The 340-degree way round would push this
    // maximum up to 180.
    float widestTurnFromZero = 0.0f;
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        widestTurnFromZero = std::max(widestTurnFromZero, Quaternion::Angle(transform.Rotation(), Quaternion()));
        if (frame == 30) {
            EXPECT_THAT(transform.Rotation(), IsSameRotation(Quaternion::Identity(), 0.5f));
        }
    }
    EXPECT_LE(widestTurnFromZero, 10.01f) << "the long way would pass 180 degrees";
    EXPECT_THAT(transform.Rotation(), IsSameRotation(Quaternion::Euler(0, 0, 10), 0.01f));
    EXPECT_FALSE(tween.IsActive());
}

struct JumpCase {
    int jumps;
    float progress;
    // The values follow |sin(pi * jumps * progress)|: one jump at a quarter gives sin(45 degrees)
    // = 0.7071, where a parabola would give 0.75. Two jumps at a half give 0, as the path touches
    // the line between them.
    float liftAboveLine;  // in jump heights
};

class JumpTweenTest : public TransformTweenTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTweenTest, TheJumpArcsAboveTheStraightLineByItsHeight) {
    const JumpCase& row = GetParam();
    const Vector3 start{0, 1, 0};
    const Vector3 end{6, 3, 2};
    const float height = 2.0f;
    transform.SetPosition(start);
    Tween::Jump(transform, end, height, row.jumps, 1.0f).SetEase(Ease::Linear);

    // The tween lasts one second and is linear, so seconds and progress are the same number. One
    // jump at 0.25 has its line point at (1.5, 1.5, 0.5), and 2 * 0.7071 of lift brings y to about
    // 2.914.
    Advance(row.progress);
    const Vector3 line = Vector3::LerpUnclamped(start, end, row.progress);
    EXPECT_THAT(transform.Position(), IsNearVector(line + Vector3{0, height * row.liftAboveLine, 0}, 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Arcs, JumpTweenTest,
                         ::testing::Values(JumpCase{1, 0.5f, 1.0f}, JumpCase{1, 0.25f, 0.70710678f},
                                           JumpCase{2, 0.25f, 1.0f}, JumpCase{2, 0.5f, 0.0f}, JumpCase{2, 0.75f, 1.0f},
                                           JumpCase{3, 1.0f / 6.0f, 1.0f}));

TEST_F(TransformTweenTest, AJumpPeaksAtItsHeightAndLandsExactlyOnItsEnd) {
    const Vector3 end{4.5f, 0.0f, -1.25f};
    const TweenHandle jump = Tween::Jump(transform, end, 3.0f, 1, 1.0f);

    // Frames sample the arc only at intervals, so the highest y seen can fall a little short of
    // the true peak; hence the tolerance of 0.01. The landing gets none and must equal the end
    // exactly.
    float highest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        highest = std::max(highest, transform.Position().y);
    }
    EXPECT_NEAR(highest, 3.0f, 0.01f);
    EXPECT_EQ(transform.Position(), end);
    EXPECT_FALSE(jump.IsActive());
}

TEST_F(TransformTweenTest, MoveDrivesTheWorldPositionAndLocalMoveTheLocalOne) {
    SceneObject& parent = MainScene().CreateObject("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    object.SetParent(&parent, false);
    SceneObject& sibling = GetWorld().CreateObject("Sibling", &parent);

    // Both tweens get the same target, and the parent's offset of 10 in x tells them apart: the
    // world move ends at x 1, while the local one ends at local x 1, which is world x 11.
    Tween::Move(transform, {1, 2, 3}, 0.5f);
    Tween::LocalMove(sibling.GetTransform(), {1, 2, 3}, 0.5f);
    Step(30);
    EXPECT_THAT(transform.Position(), IsNearVector(Vector3{1, 2, 3}, 1e-4f));
    EXPECT_THAT(sibling.GetTransform().LocalPosition(), IsNearVector(Vector3{1, 2, 3}, 1e-4f));
    EXPECT_THAT(sibling.GetTransform().Position(), IsNearVector(Vector3{11, 2, 3}, 1e-4f));
}

TEST_F(TransformTweenTest, ScaleDrivesTheLocalScale) {
    // The single number given to Scale applies to all three axes: halfway from 2 to 1 is 1.5 on
    // each.
    transform.SetLocalScale({2, 2, 2});
    Tween::Scale(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_THAT(transform.LocalScale(), IsNearVector(Vector3{1.5f, 1.5f, 1.5f}, 1e-5f));
    Advance(0.5f);
    EXPECT_EQ(transform.LocalScale(), Vector3::One());
}

// ---- Destroyed objects

// Writes into itself; under the address sanitizer a write after its object is
// freed fails the test.
class Gauge : public Component {
public:
    float level = 0.0f;
};

TEST_F(TransformTweenTest, DestroyingALinkedObjectKillsItsTweensWithoutTouchingItAgain) {
    Gauge& gauge = object.AddComponent<Gauge>();
    Gauge* const raw = &gauge;
    int completions = 0;
    // A Float tween knows only its two functions, and these hold a bare pointer into the
    // component. SetLink is what ties its life to the object; without it the setter would go on
    // writing after the gauge is freed.
    const TweenHandle fill = Tween::Float([raw] { return raw->level; }, [raw](float v) { raw->level = v; }, 1.0f, 1.0f)
                                 .SetLink(object)
                                 .OnComplete([&] { ++completions; });
    const TweenHandle move = Tween::Move(transform, {5, 5, 5}, 1.0f).OnComplete([&] { ++completions; });
    Step(10);
    // Ten of sixty frames have run, so the tween is still under way. Had it already ended, the
    // checks after the destruction would prove nothing.
    ASSERT_TRUE(fill.IsActive());

    Object::Destroy(object);
    Step(30);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(move.IsActive()) << "a transform's tween is linked to its object unasked";
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(GetEngine().GetTweens().Count(), 0u);
}

TEST_F(TransformTweenTest, ACallbackThatDestroysTheObjectOutrightStopsTheRestOfTheSequence) {
    bool completed = false;
    // Shorter than a frame, so the whole sequence would be over within the frame of the destruction.
    Tween::NewSequence()
        .AppendCallback([this] { GetWorld().DestroyImmediate(object); })
        .Join(Tween::Move(transform, {5, 5, 5}, 0.001f))
        .OnComplete([&] { completed = true; });

    Step();
    EXPECT_FALSE(completed);
    EXPECT_EQ(GetEngine().GetTweens().Count(), 0u);
}

TEST_F(TransformTweenTest, CompletingATweenWhoseObjectIsGoneKillsItInstead) {
    bool completed = false;
    const TweenHandle tween = Tween::Scale(transform, 3.0f, 1.0f).OnComplete([&] { completed = true; });
    GetWorld().DestroyImmediate(object);

    // No update runs between the destruction and this call, so the outcome can't depend on a later
    // update noticing that the object is gone.
    tween.Complete();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace Veltra
