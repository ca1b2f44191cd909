/*
 * Covers building, combining, inverting and decomposing 4x4 matrices, and the projection and
 * look-at constructors. Matrices act on column vectors, so in a product the right-hand factor
 * applies first, and translation sits in the last column. Much of the checking goes through
 * transformed points, which ties the constructors to MultiplyPoint, MultiplyVector and the
 * inverse.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/math/MathFormat.h"

namespace engine {
namespace {

void ExpectMatrixNear(const Matrix4x4& actual, const Matrix4x4& expected) {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(actual(row, col), expected(row, col), 1e-5f)
                << "(" << row << ", " << col << ")";
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(1.0f, 2.0f, 3.0f));
    // An element is stored at row + 4 * column, so index 12 is row 0 of column 3, the x
    // translation. The call operator takes the row first.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t(1, 3), 2.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_THROW((void)t(4, 0), std::out_of_range);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslatesAndInvertsBack) {
    const Vector3 position(3.0f, -1.0f, 2.0f);
    const Quaternion rotation = Quaternion::Euler(30.0f, 45.0f, 10.0f);
    const Vector3 scale(2.0f, 0.5f, 3.0f);
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 point(1.0f, 2.0f, -1.0f);
    EXPECT_EQ(trs.MultiplyPoint3x4(point), position + rotation * Vector3::Scale(scale, point));
    EXPECT_EQ(trs.MultiplyPoint(point), trs.MultiplyPoint3x4(point));
    // A direction ignores the translation, so position is absent here.
    EXPECT_EQ(trs.MultiplyVector(point), rotation * Vector3::Scale(scale, point));
    ExpectMatrixNear(trs.inverse() * trs, Matrix4x4::identity());
    ExpectMatrixNear(trs * trs.inverse(), Matrix4x4::identity());
    EXPECT_EQ(trs.inverse().MultiplyPoint(trs.MultiplyPoint(point)), point);
    // A rotation has determinant 1 and translation does not count, so the result is the product of
    // the scales: 2 * 0.5 * 3 = 3.
    EXPECT_NEAR(trs.determinant(), 3.0f, 1e-5f);
    ExpectMatrixNear(trs.transpose().transpose(), trs);
    EXPECT_EQ(trs.transpose()(0, 3), trs(3, 0));
    // A matrix that cannot be inverted yields the zero matrix, not an exception or infinities. One
    // flattened axis is enough, as the next check shows.
    EXPECT_EQ(Matrix4x4::zero().inverse().determinant(), 0.0f);
    ExpectMatrixNear(Matrix4x4::Scale(Vector3(1.0f, 0.0f, 1.0f)).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, DecomposesPositionRotationAndScale) {
    const Quaternion rotation = Quaternion::Euler(-20.0f, 100.0f, 35.0f);
    // The second scale mirrors x, which makes the determinant negative. The sign must come back on
    // x, since another axis would also change the recovered rotation.
    for (const Vector3 scale : {Vector3(2.0f, 0.5f, 3.0f), Vector3(-2.0f, 0.5f, 3.0f)}) {
        const Matrix4x4 trs = Matrix4x4::TRS(Vector3(1.0f, 2.0f, 3.0f), rotation, scale);
        EXPECT_EQ(trs.GetPosition(), Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(trs.lossyScale(), scale);
        // q and -q describe the same rotation, so the sign of the dot product is ignored.
        EXPECT_GT(std::fabs(Quaternion::Dot(trs.rotation(), rotation)), 1.0f - 1e-5f) << scale;
    }
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoClipSpace) {
    // The view looks along -z, so the near plane at z = -0.5 maps to depth -1 and the far plane at
    // z = -100 to 1. Halfway, -50.25, gives 0.
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 0.5f, 100.0f);
    EXPECT_EQ(ortho.MultiplyPoint(Vector3(4.0f, 2.0f, -0.5f)), Vector3(1.0f, 1.0f, -1.0f));
    EXPECT_EQ(ortho.MultiplyPoint(Vector3(-4.0f, -2.0f, -100.0f)), Vector3(-1.0f, -1.0f, 1.0f));
    EXPECT_EQ(ortho.MultiplyPoint(Vector3(2.0f, -1.0f, -50.25f)), Vector3(0.5f, -0.5f, 0.0f));
}

TEST(Matrix4x4, PerspectiveDividesByDepth) {
    const Matrix4x4 perspective = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
    EXPECT_EQ(perspective.MultiplyPoint(Vector3(0.0f, 0.0f, -1.0f)), Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(perspective.MultiplyPoint(Vector3(0.0f, 0.0f, -10.0f)), Vector3(0.0f, 0.0f, 1.0f));
    // At depth 5 the 90-degree view spans +-5 vertically and +-10 horizontally.
    const Vector3 edge = perspective.MultiplyPoint(Vector3(10.0f, 5.0f, -5.0f));
    EXPECT_NEAR(edge.x, 1.0f, 1e-5f);
    EXPECT_NEAR(edge.y, 1.0f, 1e-5f);
    const Vector3 half = perspective.MultiplyPoint(Vector3(5.0f, -2.5f, -5.0f));
    EXPECT_NEAR(half.x, 0.5f, 1e-5f);
    EXPECT_NEAR(half.y, -0.5f, 1e-5f);
    const Vector4 clip = perspective * Vector4(0.0f, 0.0f, -5.0f, 1.0f);
    // w receives -z, here 5, and this is the value MultiplyPoint divides by.
    EXPECT_EQ(clip.w, 5.0f);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    const Vector3 from(1.0f, 2.0f, 3.0f);
    const Vector3 to(4.0f, 2.0f, 7.0f);
    const Matrix4x4 look = Matrix4x4::LookAt(from, to, Vector3::up());
    EXPECT_EQ(look.GetPosition(), from);
    // The offset to the target is (3, 0, 4) with length 5, so forward becomes (0.6, 0, 0.8) and 5
    // units along it reach the target.
    EXPECT_EQ(look.MultiplyVector(Vector3::forward()), Vector3(0.6f, 0.0f, 0.8f));
    EXPECT_EQ(look.MultiplyPoint(Vector3(0.0f, 0.0f, 5.0f)), to);
}

TEST(Matrix4x4, ColumnsAndProducts) {
    Matrix4x4 m = Matrix4x4::identity();
    m.SetColumn(3, Vector4(5.0f, 6.0f, 7.0f, 1.0f));
    EXPECT_EQ(m.GetPosition(), Vector3(5.0f, 6.0f, 7.0f));
    const Matrix4x4 rotate = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // The right-hand matrix applies first: rotate, then translate.
    EXPECT_EQ((m * rotate).MultiplyPoint(Vector3::forward()), Vector3(6.0f, 6.0f, 7.0f));
    // Here the translation happens first and is then turned: 90 degrees about y sends (5, 6, 7) to
    // (7, 6, -5).
    EXPECT_EQ((rotate * m).MultiplyPoint(Vector3::zero()), Vector3(7.0f, 6.0f, -5.0f));
}

}  // namespace
}  // namespace engine
