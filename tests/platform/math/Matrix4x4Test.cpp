/*
 * Checks the matrix layout, its agreement with Quaternion, inversion, and the view and projection
 * builders. The TRS tests share one table and compare the built matrix with the same transform
 * worked out by hand and with a product of simple matrices. Further tables feed matrices that have
 * no usable inverse and Perspective arguments that must be refused. Results that pass through
 * rotation or inversion are compared within a tolerance, since float rounding makes exact equality
 * unreliable there.
 */
#include "platform/math/Matrix4x4.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MathMatchers.h"
#include "support/LogCapture.h"

namespace Veltra {
namespace {

using Testing::IsNearMatrix;
using Testing::IsNearVector;

// Element (row, col) is m[col * 4 + row], so the x translation at (0, 3) is m[12]. Code that hands
// m[] on as a raw array depends on this order.
TEST(Matrix4x4Test, StoresColumnMajorWithTranslationInTheLastColumn) {
    const Matrix4x4 m = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(m.m[12], 1.0f);
    EXPECT_EQ(m.m[13], 2.0f);
    EXPECT_EQ(m.m[14], 3.0f);
    EXPECT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m(3, 0), 0.0f);
    EXPECT_EQ(m.GetColumn(3), (Vector4{1.0f, 2.0f, 3.0f, 1.0f}));
    // Row 2 produces z, so its last component is the z translation.
    EXPECT_EQ(m.GetRow(2), (Vector4{0.0f, 0.0f, 1.0f, 3.0f}));
    // A default-constructed matrix is all zeros, not the identity.
    EXPECT_EQ(Matrix4x4{}, Matrix4x4::Zero());
}

TEST(Matrix4x4Test, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m;
    // Sixteen different values, so that an element left in the wrong place cannot match by chance.
    for (int i = 0; i < 16; ++i) m.m[i] = static_cast<float>(i);
    const Matrix4x4 t = m.Transpose();
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) EXPECT_EQ(t(row, col), m(col, row));
    }
}

TEST(Matrix4x4Test, RotateTurnsVectorsLikeTheQuaternion) {
    const Quaternion q = Quaternion::Euler(30.0f, -50.0f, 120.0f);
    const Matrix4x4 m = Matrix4x4::Rotate(q);
    for (Vector3 v : {Vector3::Right(), Vector3::Up(), Vector3::Forward(), Vector3{1.0f, -2.0f, 0.5f}}) {
        // The three axes pin down the three columns of the rotation; the fourth vector mixes them.
        EXPECT_THAT(m.MultiplyVector(v), IsNearVector(q * v, 1e-5f));
    }
}

// ---- TRS --------------------------------------------------------------------

struct TrsCase {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The cases build up from the identity to uneven scales. The last one has a negative x scale, so
// it mirrors and its determinant is negative: -1 * 1 * 4 = -4.
const TrsCase TrsCases[] = {
    {Vector3::Zero(), Quaternion::Identity(), Vector3::One()},
    {{1.0f, 2.0f, 3.0f}, Quaternion::Identity(), Vector3::One()},
    {{-4.0f, 0.5f, 10.0f}, Quaternion::AngleAxis(90.0f, Vector3::Up()), {2.0f, 2.0f, 2.0f}},
    {{0.0f, -3.0f, 7.0f}, Quaternion::Euler(25.0f, 140.0f, -60.0f), {0.5f, 3.0f, 1.25f}},
    {{100.0f, 20.0f, -5.0f}, Quaternion::Euler(-80.0f, 10.0f, 200.0f), {-1.0f, 1.0f, 4.0f}},
};

class Matrix4x4TrsTest : public testing::TestWithParam<TrsCase> {
protected:
    Matrix4x4 Trs() const {
        const TrsCase& c = GetParam();
        return Matrix4x4::TRS(c.position, c.rotation, c.scale);
    }
};

TEST_P(Matrix4x4TrsTest, TimesItsInverseIsIdentity) {
    const Matrix4x4 trs = Trs();
    // Coordinates near 100 are rounded in steps of about 7.6e-6, so the limit here has to be
    // looser than for pure rotations.
    EXPECT_THAT(trs * trs.Inverse(), IsNearMatrix(Matrix4x4::Identity(), 1e-4f));
    EXPECT_THAT(trs.Inverse() * trs, IsNearMatrix(Matrix4x4::Identity(), 1e-4f));
}

TEST_P(Matrix4x4TrsTest, MovesAPointLikeScalingRotatingAndTranslatingByHand) {
    const TrsCase& c = GetParam();
    const Matrix4x4 trs = Trs();
    for (Vector3 p : {Vector3::Zero(), Vector3{1.0f, -2.0f, 3.0f}, Vector3{-0.5f, 4.0f, 0.25f}}) {
        // Scale comes first, then rotation, then translation. In the third case (1, -2, 3) scales
        // to (2, -4, 6), the 90 degree yaw turns that into (6, -4, -2), and adding the position
        // gives (2, -3.5, 8).
        const Vector3 byHand = c.position + c.rotation * Vector3::Scale(c.scale, p);
        EXPECT_THAT(trs.MultiplyPoint(p), IsNearVector(byHand, 1e-4f));
        EXPECT_THAT(trs.MultiplyPoint3x4(p), IsNearVector(byHand, 1e-4f));
        // MultiplyVector treats its input as a direction, so the translation must not show up in
        // the result.
        EXPECT_THAT(trs.MultiplyVector(p), IsNearVector(byHand - c.position, 1e-4f));
    }
}

TEST_P(Matrix4x4TrsTest, EqualsTranslateTimesRotateTimesScale) {
    const TrsCase& c = GetParam();
    // The rightmost factor acts on a point first, so this product scales, rotates and then
    // translates.
    const Matrix4x4 composed =
        Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(c.rotation) * Matrix4x4::Scale(c.scale);
    EXPECT_THAT(Trs(), IsNearMatrix(composed, 1e-5f));
}

INSTANTIATE_TEST_SUITE_P(Cases, Matrix4x4TrsTest, testing::ValuesIn(TrsCases));

// ---- Inverse ----------------------------------------------------------------

TEST(Matrix4x4Test, InvertsAGeneralMatrix) {
    Matrix4x4 m;
    // Listed in storage order, so each run of four is a column. The bottom row is (0, 0.25, 1, 2)
    // and not (0, 0, 0, 1), so an inverse that only handles affine matrices would fail here.
    const float values[16] = {2.0f, 0.5f,  -1.0f, 0.0f, 1.0f, 3.0f, 0.0f, 0.25f,
                              0.0f, -2.0f, 4.0f,  1.0f, 1.5f, 0.0f, 1.0f, 2.0f};
    for (int i = 0; i < 16; ++i) m.m[i] = values[i];
    EXPECT_THAT(m * m.Inverse(), IsNearMatrix(Matrix4x4::Identity(), 1e-5f));
    EXPECT_THAT(m.Inverse().Inverse(), IsNearMatrix(m, 1e-4f));
    // A projection also has a bottom row that is not (0, 0, 0, 1), because it has to put the depth
    // into w.
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.5f, 0.1f, 100.0f);
    EXPECT_THAT(projection * projection.Inverse(), IsNearMatrix(Matrix4x4::Identity(), 1e-4f));
}

TEST(Matrix4x4Test, DeterminantOfScaleIsTheProductOfItsFactors) {
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, -4.0f}).Determinant(), -24.0f);
    const Matrix4x4 trs =
        Matrix4x4::TRS({5.0f, 6.0f, 7.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 1.0f, 0.5f});
    // Rotation has determinant 1 and translation adds nothing, which leaves the scale factors: 2 *
    // 1 * 0.5 = 1.
    EXPECT_NEAR(trs.Determinant(), 1.0f, 1e-5f);
}

class Matrix4x4SingularTest : public testing::TestWithParam<Matrix4x4> {};

// Inverse reports failure through its return value: a caller can detect it by comparing with
// Zero().
TEST_P(Matrix4x4SingularTest, HasTheZeroMatrixAsInverse) { EXPECT_EQ(GetParam().Inverse(), Matrix4x4::Zero()); }

// Copying row 0 over row 1 makes two rows equal, so the determinant is 0 up to rounding although
// no row is zero.
Matrix4x4 WithRepeatedRow() {
    Matrix4x4 m = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 30.0f, 0.0f), Vector3::One());
    for (int col = 0; col < 4; ++col) m(1, col) = m(0, col);
    return m;
}

// The determinant here is not zero but not finite either, so a test against zero alone would miss
// it.
Matrix4x4 WithInfinity() {
    Matrix4x4 m = Matrix4x4::Identity();
    m(0, 0) = std::numeric_limits<float>::infinity();
    return m;
}

INSTANTIATE_TEST_SUITE_P(Cases, Matrix4x4SingularTest,
                         testing::Values(Matrix4x4::Zero(), Matrix4x4::Scale({1.0f, 0.0f, 1.0f}), WithRepeatedRow(),
                                         WithInfinity()));

// ---- Points and projections ---------------------------------------------------

TEST(Matrix4x4Test, MultiplyPointDividesByWAndLeavesWZeroUndivided) {
    Matrix4x4 halve = Matrix4x4::Identity();
    // The point comes out with w = 2, so MultiplyPoint halves it, while MultiplyPoint3x4 ignores
    // the bottom row and leaves it as it is.
    halve(3, 3) = 2.0f;
    EXPECT_EQ(halve.MultiplyPoint({2.0f, 4.0f, 6.0f}), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(halve.MultiplyPoint3x4({2.0f, 4.0f, 6.0f}), (Vector3{2.0f, 4.0f, 6.0f}));
    Matrix4x4 flat = Matrix4x4::Identity();
    // Now w is 0, and dividing by it would give infinities; x, y and z are returned as they stand.
    flat(3, 3) = 0.0f;
    EXPECT_EQ(flat.MultiplyPoint({2.0f, 4.0f, 6.0f}), (Vector3{2.0f, 4.0f, 6.0f}));
}

// World forward is +Z but view space looks down -Z, so a target 10 units ahead ends up at z = -10.
TEST(Matrix4x4Test, LookAtPutsTheEyeAtTheOriginLookingDownNegativeZ) {
    const Vector3 eye{3.0f, 4.0f, -10.0f};
    const Vector3 target{3.0f, 4.0f, 0.0f};
    const Matrix4x4 view = Matrix4x4::LookAt(eye, target);
    EXPECT_THAT(view.MultiplyPoint(eye), IsNearVector(Vector3::Zero(), 1e-5f));
    EXPECT_THAT(view.MultiplyPoint(target), IsNearVector(Vector3{0.0f, 0.0f, -10.0f}, 1e-5f));
    // Looking along +Z, world right and up stay right and up on screen: no mirror.
    EXPECT_THAT(view.MultiplyVector(Vector3::Right()), IsNearVector(Vector3::Right(), 1e-5f));
    EXPECT_THAT(view.MultiplyVector(Vector3::Up()), IsNearVector(Vector3::Up(), 1e-5f));
}

TEST(Matrix4x4Test, LookAtFromAnAngleFollowsTheCameraAxes) {
    const Vector3 eye{10.0f, 0.0f, 0.0f};
    const Matrix4x4 view = Matrix4x4::LookAt(eye, Vector3::Zero(), Vector3::Up());
    // Looking along -X: the camera's right is world +Z.
    EXPECT_THAT(view.MultiplyPoint({0.0f, 0.0f, 1.0f}), IsNearVector(Vector3{1.0f, 0.0f, -10.0f}, 1e-5f));
    // Two units above the world origin is 2 up in view space and still 10 in front of the eye.
    EXPECT_THAT(view.MultiplyPoint({0.0f, 2.0f, 0.0f}), IsNearVector(Vector3{0.0f, 2.0f, -10.0f}, 1e-5f));
    // The camera's own transform looks along its local +Z. Multiplying it by the view cancels
    // position and rotation and leaves only the flip of z.
    EXPECT_THAT(view * Matrix4x4::TRS(eye, Quaternion::LookRotation(-eye), Vector3::One()),
                IsNearMatrix(Matrix4x4::Scale({1.0f, 1.0f, -1.0f}), 1e-5f));
}

TEST(Matrix4x4Test, PerspectiveMapsTheViewVolumeToOpenGlClipSpace) {
    const float nearPlane = 0.5f;
    const float farPlane = 50.0f;
    const float aspect = 2.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(90.0f, aspect, nearPlane, farPlane);
    const Matrix4x4 viewProjection = projection * Matrix4x4::LookAt(Vector3::Zero(), Vector3::Forward());
    // The near plane maps to depth -1 and the far plane to 1, but not evenly between: with these
    // planes a point only 1 unit away is already at about 0.01, the middle of the range.
    EXPECT_THAT(viewProjection.MultiplyPoint({0.0f, 0.0f, nearPlane}), IsNearVector(Vector3{0.0f, 0.0f, -1.0f}, 1e-5f));
    EXPECT_THAT(viewProjection.MultiplyPoint({0.0f, 0.0f, farPlane}), IsNearVector(Vector3{0.0f, 0.0f, 1.0f}, 1e-4f));
    // At 90 degrees the view's top edge at distance d is d above the axis; its right edge d * aspect.
    const Vector3 topRight = viewProjection.MultiplyPoint({8.0f, 4.0f, 4.0f});
    EXPECT_NEAR(topRight.x, 1.0f, 1e-5f);
    EXPECT_NEAR(topRight.y, 1.0f, 1e-5f);
    // Behind the camera, w is negative: clipped by OpenGL.
    EXPECT_LT(viewProjection.Multiply({0.0f, 0.0f, -1.0f, 1.0f}).w, 0.0f);
}

struct BadPerspective {
    float fov;
    float aspect;
    float nearPlane;
    float farPlane;
};

class Matrix4x4BadPerspectiveTest : public testing::TestWithParam<BadPerspective> {};

// Bad arguments must not produce a matrix with infinities or NaN in it. ElementsAre also requires
// exactly one warning, so logging the same problem twice would fail.
TEST_P(Matrix4x4BadPerspectiveTest, LogsAWarningAndGivesIdentity) {
    const BadPerspective& c = GetParam();
    // Created before the call, so that the warning logged during it can be read afterwards.
    Testing::LogCapture log;
    EXPECT_EQ(Matrix4x4::Perspective(c.fov, c.aspect, c.nearPlane, c.farPlane), Matrix4x4::Identity());
    EXPECT_THAT(log.Messages(LogType::Warning),
                testing::ElementsAre(testing::StartsWith("Matrix4x4: Perspective needs")));
}

// Each case breaks one condition: the field of view lies strictly between 0 and 180, the aspect is
// not 0, the near plane is above 0 and the far plane is beyond it. NaN needs its own case because
// a check written as far <= near is false for it and would let it through.
INSTANTIATE_TEST_SUITE_P(Cases, Matrix4x4BadPerspectiveTest,
                         testing::Values(BadPerspective{0.0f, 1.0f, 0.1f, 10.0f},
                                         BadPerspective{180.0f, 1.0f, 0.1f, 10.0f},
                                         BadPerspective{60.0f, 0.0f, 0.1f, 10.0f},
                                         BadPerspective{60.0f, 1.0f, 0.0f, 10.0f},
                                         BadPerspective{60.0f, 1.0f, 10.0f, 10.0f},
                                         BadPerspective{60.0f, 1.0f, 0.1f, std::numeric_limits<float>::quiet_NaN()}));

}  // namespace
}  // namespace Veltra
