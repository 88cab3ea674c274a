// Local and world values through a hierarchy.

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

// Each axis gets its own check, so a failure names the component that is off. The tolerance is
// absolute: 1e-4 leaves room for the float rounding that a 90 degree turn brings.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Fixture with a parent that is moved, turned and scaled, and a child one unit along its local Z.
// The references are initialised in declaration order, so parent must stay declared before child,
// whose creation takes its address.
class TransformTest : public Testing::EngineFixture {
protected:
    TransformTest() : parent(MainScene().CreateObject("Parent")), child(GetWorld().CreateObject("Child", &parent)) {
        parent.GetTransform().SetPosition({10, 0, 0});
        parent.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
        parent.GetTransform().SetLocalScale({2, 2, 2});
        child.GetTransform().SetLocalPosition({0, 0, 1});
    }
    SceneObject& parent;
    SceneObject& child;
};

TEST_F(TransformTest, WorldPositionComposesParentScaleRotationAndPosition) {
    // (0,0,1) scaled by 2, turned 90 degrees about Y to +X, moved by 10.
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});
    // The child has no turn of its own, so its forward (0,0,1) takes only the parent's. Its length
    // stays 1 although the parent scales by 2.
    ExpectNear(child.GetTransform().Forward(), {1, 0, 0});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, SettingWorldValuesUnderAParentRoundTrips) {
    // The local value has to undo the parent: (3,4,5) less (10,0,0) is (-7,4,5), turned back it is
    // (-5,4,-7), and halved it is (-2.5,2,-3.5).
    child.GetTransform().SetPosition({3, 4, 5});
    ExpectNear(child.GetTransform().Position(), {3, 4, 5});
    child.GetTransform().SetRotation(Quaternion::Euler(30, 0, 0));
    ExpectNear(child.GetTransform().EulerAngles(), {30, 0, 0});
}

TEST_F(TransformTest, PointConversionsAreInverse) {
    const Vector3 local{1, 2, 3};
    // The child's own offset comes in first: (1,2,3) becomes (1,2,4), scaled (2,4,8), turned
    // (8,4,-2), moved (18,4,-2).
    const Vector3 world = child.GetTransform().TransformPoint(local);
    ExpectNear(child.GetTransform().InverseTransformPoint(world), local);
    // A direction takes the turn but neither the scale nor the offset, hence (1,0,0) and not
    // (2,0,0).
    const Vector3 direction = child.GetTransform().TransformDirection({0, 0, 1});
    ExpectNear(direction, {1, 0, 0});
    ExpectNear(child.GetTransform().InverseTransformDirection(direction), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceByDefault) {
    const Vector3 before = child.GetTransform().Position();
    child.SetParent(nullptr);
    EXPECT_EQ(child.Parent(), nullptr);
    ExpectNear(child.GetTransform().Position(), before);
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
    EXPECT_EQ(parent.ChildCount(), 0u);
    // Without a parent the child becomes a root of the main scene, beside Parent.
    EXPECT_EQ(MainScene().RootCount(), 2u);

    // Without keeping the world place, the local values stay: (12,0,0) is scaled
    // to 24, turned from +X to -Z, and moved by the parent's 10 along X.
    child.SetParent(&parent, false);
    ExpectNear(child.GetTransform().LocalPosition(), before);
    ExpectNear(child.GetTransform().Position(), {10, 0, -24});
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsTheTarget) {
    SceneObject& eye = MainScene().CreateObject("Eye");
    eye.GetTransform().SetPosition({0, 0, -10});
    // LookAt takes a point, not a direction. From (0,0,-10) to (0,10,0) is (0,10,10), about
    // (0,0.707,0.707) once normalized.
    eye.GetTransform().LookAt({0, 10, 0});
    const Vector3 forward = eye.GetTransform().Forward();
    ExpectNear(forward, Vector3{0, 10, 10}.Normalized());
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
    Testing::LogCapture log;
    // This would close a loop of parents. The call is refused, Parent stays a root, and one
    // warning names both objects.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(
        log.Count(LogType::Warning, "SceneObject 'Parent' cannot be parented under itself or its own child 'Child'."),
        1);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeMoved) {
    SceneObject& second = GetWorld().CreateObject("Second", &parent);
    SceneObject& third = GetWorld().CreateObject("Third", &parent);
    EXPECT_EQ(third.SiblingIndex(), 2u);
    // Child, Second and Third start at 0, 1 and 2. Moving Third to the front shifts the other two
    // back by one and keeps their order.
    third.SetSiblingIndex(0);
    EXPECT_EQ(&parent.GetChild(0), &third);
    EXPECT_EQ(&parent.GetChild(1), &child);
    EXPECT_EQ(&parent.GetChild(2), &second);
    EXPECT_EQ(parent.Find("Second"), &second);
    GetWorld().CreateObject("Deep", &second);
    EXPECT_NE(parent.Find("Second/Deep"), nullptr);
    EXPECT_EQ(parent.Find("Second/Nope"), nullptr);
}

TEST_F(TransformTest, LayersOutsideTheRangeAreRefused) {
    Testing::LogCapture log;
    parent.SetLayer(31);
    EXPECT_EQ(parent.Layer(), 31);
    // Both values lie just outside 0 to 31. A refused call keeps the earlier layer and logs one
    // warning, so two are expected.
    parent.SetLayer(32);
    parent.SetLayer(-1);
    EXPECT_EQ(parent.Layer(), 31);
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 2u);
}

}  // namespace
}  // namespace Veltra

namespace Veltra {
namespace {

TEST_F(TransformTest, TheHierarchyVersionGrowsWithAnyChangeAlongTheChain) {
    const std::uint64_t start = child.GetTransform().HierarchyVersion();
    EXPECT_EQ(child.GetTransform().HierarchyVersion(), start) << "reading changes nothing";

    parent.GetTransform().SetPosition({1, 2, 3});
    const std::uint64_t afterParentMoved = child.GetTransform().HierarchyVersion();
    EXPECT_GT(afterParentMoved, start);

    SceneObject& other = MainScene().CreateObject("Other");
    // Other is new, yet the version must not fall back when the chain changes, or a reader that
    // kept the old number could miss the change. The checks ask for growth, not for a fixed step.
    child.SetParent(&other, false);
    EXPECT_GT(child.GetTransform().HierarchyVersion(), afterParentMoved);
}

}  // namespace
}  // namespace Veltra
