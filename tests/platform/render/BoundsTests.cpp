// Axis-aligned boxes: growing around points and following a matrix.

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/math/MathMatchers.h"
#include "platform/render/Bounds.h"

namespace Veltra {
namespace {

using Testing::IsNearVector;

// Checks boxes given by a centre and a full size, and how they grow and follow a matrix. Each test
// builds its own box, so no state is shared. Values that floats hold exactly are compared with ==,
// while results of a matrix get a small tolerance. Here half of (2, 4, 6) is (1, 2, 3), so the
// corners are (0, 0, 0) and (2, 4, 6).
TEST(BoundsTest, MinAndMaxLieHalfTheSizeAroundTheCentre) {
    const Bounds box{{1, 2, 3}, {2, 4, 6}};
    EXPECT_EQ(box.Min(), (Vector3{0, 0, 0}));
    EXPECT_EQ(box.Max(), (Vector3{2, 4, 6}));
    EXPECT_EQ(Bounds::FromMinMax({0, 0, 0}, {2, 4, 6}), box);
}

TEST(BoundsTest, EncapsulateGrowsOnlyTowardsThePoint) {
    Bounds box{{0, 0, 0}, {2, 2, 2}};
    // The box spans -1 to 1, so only the high x side moves; the centre shifts to x = 1.
    box.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(box.Min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(box.Max(), (Vector3{3, 1, 1}));

    box.Encapsulate(Vector3{0, 0, 0});  // already inside: no change
    EXPECT_EQ(box.Max(), (Vector3{3, 1, 1}));

    // This box spans y from 4.5 to 5.5 and is narrower in x, so only the top rises.
    box.Encapsulate(Bounds{{0, 5, 0}, {1, 1, 1}});
    EXPECT_EQ(box.Max(), (Vector3{3, 5.5f, 1}));
    EXPECT_EQ(box.Min(), (Vector3{-1, -1, -1}));
}

TEST(BoundsTest, ContainsCountsTheSurfaceAsInside) {
    const Bounds box{{0, 0, 0}, {2, 2, 2}};
    EXPECT_TRUE(box.Contains({1, 1, 1}));
    EXPECT_TRUE(box.Contains({0, 0, 0}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
}

TEST(BoundsTest, TransformedFollowsMoveAndScale) {
    const Bounds box{{1, 0, 0}, {1, 1, 1}};
    // The centre is scaled before it is moved: 1 * 2 + 0 = 2 in x.
    const Bounds moved = box.Transformed(Matrix4x4::TRS({0, 10, 0}, Quaternion::Identity(), {2, 3, -1}));
    EXPECT_THAT(moved.center, IsNearVector(Vector3{2, 10, 0}, 1e-5f));
    // A mirroring scale must not give a negative size.
    EXPECT_THAT(moved.size, IsNearVector(Vector3{2, 3, 1}, 1e-5f));
}

TEST(BoundsTest, TransformedHoldsTheCornersOfARotatedBox) {
    const Bounds unit{{0, 0, 0}, {1, 1, 1}};
    // A corner lies sqrt(0.5) from the z axis, so at 45 degrees the square reaches sqrt(2) across
    // while its depth stays 1.
    const Bounds turned = unit.Transformed(Matrix4x4::Rotate(Quaternion::Euler(0, 0, 45)));
    EXPECT_THAT(turned.size, IsNearVector(Vector3{std::sqrt(2.0f), std::sqrt(2.0f), 1}, 1e-5f));
    EXPECT_THAT(turned.center, IsNearVector(Vector3::Zero(), 1e-6f));
}

}  // namespace
}  // namespace Veltra
