// Ray casts: the nearest hit, layer masks, length, what is out of the
// simulation, and layer changes that take effect at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "PhysicsFixture.h"
#include "platform/math/MathMatchers.h"

namespace Veltra {
namespace {

using Testing::BodyKind;
using Testing::IsNearVector;

// Casts rays along +x at a row of three unit boxes, or at one box of a chosen shape, and checks
// which object is reported and where. A test that uses the row calls MakeRow first, then casts
// with AlongX and turns the optional hit into a plain string with NameOf, so a miss compares as
// "none". The pointer near_ is null until MakeRow has run. Between building and casting, the tests
// change one thing about the first box, some with a Step before the ray and some on purpose
// without one.
constexpr int WallLayer = 8;
// The shift is done on an unsigned value so that layer 31 is well defined too. Bit(8) is 256; the
// layer must lie in 0 to 31, since a shift by 32 is undefined.
constexpr std::int32_t Bit(int layer) { return static_cast<std::int32_t>(1u << layer); }

class RaycastTest : public Testing::PhysicsFixture {
protected:
    // Unit boxes centred at x = 3, 6 and 9 on the x axis, the first on the wall layer.
    void MakeRow() {
        // Kinematic, so the box stays at y = 0 in the tests that step before casting.
        near_ = &MakeBox("Near", {3.0f, 0.0f, 0.0f}, BodyKind::Kinematic);
        near_->SetLayer(WallLayer);
        MakeBox("Middle", {6.0f, 0.0f, 0.0f}, BodyKind::Static);
        // The one dynamic box of the row: without gravity switched off it would drop out of the
        // ray's path in tests that step.
        MakeBox("Far", {9.0f, 0.0f, 0.0f}, BodyKind::Dynamic).GetComponent<Rigidbody>()->SetUseGravity(false);
    }
    // The ray starts at the origin and runs level with the box centres, so each box is met at its
    // centre x minus 0.5: 2.5, 5.5 and 8.5.
    std::optional<RaycastHit> AlongX(float maxDistance = 100.0f, std::int32_t mask = PhysicsWorld::AllLayers) {
        return Physics().Raycast(Vector3::Zero(), Vector3::Right(), maxDistance, mask);
    }
    static std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->sceneObject->Name() : "none"; }

    SceneObject* near_ = nullptr;
};

// The first box is centred at x = 3 with half a unit on either side, so the ray meets its face at
// 2.5. The normal points back towards the ray's origin, hence Left.
TEST_F(RaycastTest, HitsTheNearestColliderWithItsSurfaceDetails) {
    MakeRow();
    const std::optional<RaycastHit> hit = AlongX();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->sceneObject, near_);
    EXPECT_EQ(hit->transform, &near_->GetTransform());
    EXPECT_EQ(hit->collider.Get(), near_->GetComponent<BoxCollider>());
    EXPECT_EQ(hit->rigidbody, near_->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3f);
    EXPECT_THAT(hit->point, IsNearVector(Vector3{2.5f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_THAT(hit->normal, IsNearVector(Vector3::Left(), 1e-3f));
}

struct MaskCase {
    std::string name;
    float maxDistance;
    std::int32_t mask;
    // "none" stands for a miss, matching what NameOf returns for an empty optional.
    std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const MaskCase& testCase, std::ostream* out) { *out << testCase.name; }

class RaycastMaskTest : public RaycastTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastMaskTest, HitsTheNearestColliderInTheMaskWithinTheLength) {
    MakeRow();
    EXPECT_EQ(NameOf(AlongX(GetParam().maxDistance, GetParam().mask)), GetParam().expected);
}

// The lengths bracket the faces: 2.4 stops short of 2.5 and 2.6 passes it. With Bit(0) the first
// box is filtered out, so the ray goes through it to the second at 5.5, which 5.4 does not reach.
// The last argument names the tests after their cases, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RaycastMaskTest,
                         ::testing::Values(MaskCase{"AllLayers", 100.0f, PhysicsWorld::AllLayers, "Near"},
                                           MaskCase{"WallLayerOnly", 100.0f, Bit(WallLayer), "Near"},
                                           MaskCase{"DefaultLayerOnly", 100.0f, Bit(0), "Middle"},
                                           MaskCase{"OtherLayerOnly", 100.0f, Bit(5), "none"},
                                           MaskCase{"EmptyMask", 100.0f, 0, "none"},
                                           MaskCase{"ShortOfTheFirst", 2.4f, PhysicsWorld::AllLayers, "none"},
                                           MaskCase{"JustReachingTheFirst", 2.6f, PhysicsWorld::AllLayers, "Near"},
                                           MaskCase{"ShortOfTheSecondInMask", 5.4f, Bit(0), "none"},
                                           MaskCase{"NoLength", 0.0f, PhysicsWorld::AllLayers, "none"}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RaycastTest, LayerChangeMakesTheNextRayCastMissAtOnce) {
    MakeRow();
    ASSERT_EQ(NameOf(AlongX(100.0f, Bit(WallLayer))), "Near");

    // The two rays after this check both sides of the change: the old layer's mask must lose the
    // box and the new layer's mask must find it.
    near_->SetLayer(WallLayer + 1);  // no step in between
    EXPECT_EQ(NameOf(AlongX(100.0f, Bit(WallLayer))), "none");
    EXPECT_EQ(NameOf(AlongX(100.0f, Bit(WallLayer + 1))), "Near");
}

TEST_F(RaycastTest, RefusedLayerLeavesTheFilterAsItWas) {
    MakeRow();
    // Layers run from 0 to 31, one for each bit of the mask, so 32 has no bit. The box must still
    // answer to the mask of layer 8.
    near_->SetLayer(32);
    EXPECT_EQ(NameOf(AlongX(100.0f, Bit(WallLayer))), "Near");
}

// Ways of taking the first box out of the ray's way: the ray then hits the second.
struct OutOfTheWayCase {
    std::string name;
    std::function<void(SceneObject&)> apply;
    // True for changes that need a step before rays see them, here destruction and a moved
    // transform. The cases with false must work on the very next ray.
    bool afterAFrame;
};

void PrintTo(const OutOfTheWayCase& testCase, std::ostream* out) { *out << testCase.name; }

class RaycastOutOfTheWayTest : public RaycastTest, public ::testing::WithParamInterface<OutOfTheWayCase> {};

TEST_P(RaycastOutOfTheWayTest, RayPassesWhatIsNotASolidColliderInTheSimulation) {
    MakeRow();
    GetParam().apply(*near_);
    if (GetParam().afterAFrame) Step();
    // Expecting the second box, not merely a different answer from "Near", shows that the ray
    // carries on through the first box's place.
    EXPECT_EQ(NameOf(AlongX()), "Middle");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastOutOfTheWayTest,
    ::testing::Values(
        OutOfTheWayCase{"DisabledCollider", [](SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); },
                        false},
        OutOfTheWayCase{"DisabledBody", [](SceneObject& o) { o.GetComponent<Rigidbody>()->SetEnabled(false); }, false},
        OutOfTheWayCase{"InactiveObject", [](SceneObject& o) { o.SetActive(false); }, false},
        OutOfTheWayCase{"Trigger", [](SceneObject& o) { o.GetComponent<BoxCollider>()->SetTrigger(true); }, false},
        OutOfTheWayCase{"DestroyedObject", [](SceneObject& o) { Object::Destroy(o); }, true},
        OutOfTheWayCase{"DestroyedCollider", [](SceneObject& o) { Object::Destroy(*o.GetComponent<BoxCollider>()); },
                        true},
        OutOfTheWayCase{"MovedAway",
                        [](SceneObject& o) {
                            // At y = 5 the box spans 4.5 to 5.5, well clear of the ray at y = 0.
                            o.GetTransform().SetPosition({3.0f, 5.0f, 0.0f});
                        },
                        true}),
    [](const auto& testCase) { return testCase.param.name; });

TEST_F(RaycastTest, ReenabledColliderIsHitAgain) {
    MakeRow();
    near_->SetActive(false);
    // Asserted so that the final hit proves a return to the simulation, not a box that had stayed
    // in it.
    ASSERT_EQ(NameOf(AlongX()), "Middle");
    near_->SetActive(true);
    EXPECT_EQ(NameOf(AlongX()), "Near");
}

TEST_F(RaycastTest, ScaleAndCentreShapeTheBox) {
    // A unit box scaled by 2 and lifted by its centre (0, 1, 0): it spans
    // x in [4, 6] and y in [1, 3].
    SceneObject& box = MakeBox("Box", {5.0f, 0.0f, 0.0f}, BodyKind::Static);
    box.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // The centre is in local space and is scaled with the box: 1 * 2 lifts it by 2, and the half
    // height of 1 gives y from 1 to 3.
    ColliderOf(box).SetCenter({0.0f, 1.0f, 0.0f});
    Step();

    // This ray runs at y = 0, below the lifted box; the next runs at y = 2 through its middle and
    // meets the face at x = 4.
    EXPECT_FALSE(Physics().Raycast(Vector3::Zero(), Vector3::Right()));
    const std::optional<RaycastHit> hit = Physics().Raycast({0.0f, 2.0f, 0.0f}, Vector3::Right());
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
}

TEST_F(RaycastTest, ResizedBoxIsHitAtItsNewFaceAtOnce) {
    SceneObject& box = MakeBox("Box", {5.0f, 0.0f, 0.0f}, BodyKind::Static);
    // Half of the new length is 2, so the near face moves from 4.5 to 5 - 2 = 3. No step follows,
    // so the resize itself must reach the ray cast.
    ColliderOf(box).SetSize({4.0f, 1.0f, 1.0f});
    const std::optional<RaycastHit> hit = AlongX();
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
    EXPECT_EQ(ColliderOf(box).Size(), (Vector3{4.0f, 1.0f, 1.0f}));
}

TEST_F(RaycastTest, UnsetBoxIsAUnitCube) {
    SceneObject& object = MainScene().CreateObject("Plain");
    object.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // No size, centre or rigid body is set, so the defaults alone must give a collider that rays
    // hit, with its face at 5 - 0.5 = 4.5.
    const BoxCollider& box = object.AddComponent<BoxCollider>();
    EXPECT_EQ(box.Size(), Vector3::One());
    EXPECT_EQ(box.Center(), Vector3::Zero());
    const std::optional<RaycastHit> hit = AlongX();
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
}

TEST_F(RaycastTest, ZeroDirectionHitsNothing) {
    // The row is there so that the miss can only come from the zero direction, not from an empty
    // world.
    MakeRow();
    EXPECT_FALSE(Physics().Raycast(Vector3::Zero(), Vector3::Zero()));
}

TEST_F(RaycastTest, RayFollowsAFallingBody) {
    SceneObject& cube = MakeBox("Cube", {3.0f, 0.0f, 0.0f});
    Step(30);
    const float y = PositionOf(cube).y;
    // Below -1 the cube's top is under -0.5, so the ray at y = 0 must miss it while the one at the
    // cube's own height hits.
    ASSERT_LT(y, -1.0f);
    EXPECT_EQ(NameOf(Physics().Raycast({0.0f, y, 0.0f}, Vector3::Right())), "Cube");
    EXPECT_EQ(NameOf(AlongX()), "none");
}

}  // namespace
}  // namespace Veltra
