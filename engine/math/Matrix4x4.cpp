/*
 * Builds, combines, inverts and takes apart 4x4 transforms. Translate, Scale and LookAt go through
 * TRS, which starts from Rotate; determinant and inverse share the same 2x2 minors; rotation
 * relies on lossyScale to normalise the axes. Access by (row, col) is range-checked, while direct
 * use of m is not and must respect the column-major layout.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {
namespace {

// The 2x2 sub-determinants of the top two rows (s) and the bottom two rows (c), from which both
// the determinant and the inverse follow.
struct Minors {
    // The suffixes 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23, in both sets.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    // Laplace expansion along the top two rows: each s is multiplied by the c of the two columns
    // it leaves out. For Scale(2, 3, 4) only s0 * c5 = 6 * 4 remains, giving 24.
    [[nodiscard]] float determinant() const {
        return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    }
};

Minors MinorsOf(const Matrix4x4& a) {
    // Aggregate initialisation, so the order must match the member declarations: s0 to s5, then c0
    // to c5.
    return {a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1), a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2),
            a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3), a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2),
            a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3), a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3),
            a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1), a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2),
            a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3), a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2),
            a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3), a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)};
}

}  // namespace

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling the columns of the rotation equals multiplying by the scale matrix on the right,
        // so scale acts first, along the object's own axes. Scaling rows instead would stretch
        // along the outer axes.
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::identity(), Vector3::one());
}

// Expects a unit quaternion; the terms subtracted from 1 assume length 1, and nothing here
// normalises q. A 90-degree turn about z has z = w = 0.7071, so column 0 becomes (0, 1, 0): x
// turns to y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r(0, 1) = 2.0f * (x * y - w * z);
    r(0, 2) = 2.0f * (x * z + w * y);
    r(1, 0) = 2.0f * (x * y + w * z);
    r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r(1, 2) = 2.0f * (y * z - w * x);
    r(2, 0) = 2.0f * (x * z - w * y);
    r(2, 1) = 2.0f * (y * z + w * x);
    r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::zero(), Quaternion::identity(), scale);
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    // Maps each range linearly onto -1 to 1, leaving w at 1. With left 0 and right 10, x is scaled
    // by 0.2 and shifted by -1, so 10 lands on 1. The ends of a range must differ, since their
    // difference is a divisor.
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // At 90 degrees this is 1, so a point as high as it is distant lands on the top edge.
    const float cotangent = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = cotangent / aspect;
    r(1, 1) = cotangent;
    r(2, 2) = -(zFar + zNear) / (zFar - zNear);
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    // Copies -z into w, so the later divide shrinks things with distance; r starts as zero,
    // leaving (3, 3) at 0 as this needs. With zNear 1 and zFar 3, z = -3 gives clip z 3 and w 3,
    // hence depth 1, and z = -1 gives -1 and 1, hence depth -1.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // +z faces the target here, whereas the projections look down -z, so the inverse of this
    // matrix alone is not a view matrix for them.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::inverse() const {
    const Minors n = MinorsOf(*this);
    const Matrix4x4& a = *this;
    const float det = n.determinant();
    // The test is for exact zero, so a nearly singular matrix is still inverted and gets very
    // large elements. A NaN or infinite determinant also yields the zero matrix.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    const float k = 1.0f / det;
    Matrix4x4 r;
    // The adjugate divided by the determinant: each element is a 3x3 cofactor, already transposed
    // and assembled from the shared minors. Columns 0 and 1 use the c set, columns 2 and 3 the s
    // set. For Scale(2, 3, 4) this element is 3 * 4 / 24 = 0.5.
    r(0, 0) = (a(1, 1) * n.c5 - a(1, 2) * n.c4 + a(1, 3) * n.c3) * k;
    r(0, 1) = (-a(0, 1) * n.c5 + a(0, 2) * n.c4 - a(0, 3) * n.c3) * k;
    r(0, 2) = (a(3, 1) * n.s5 - a(3, 2) * n.s4 + a(3, 3) * n.s3) * k;
    r(0, 3) = (-a(2, 1) * n.s5 + a(2, 2) * n.s4 - a(2, 3) * n.s3) * k;
    r(1, 0) = (-a(1, 0) * n.c5 + a(1, 2) * n.c2 - a(1, 3) * n.c1) * k;
    r(1, 1) = (a(0, 0) * n.c5 - a(0, 2) * n.c2 + a(0, 3) * n.c1) * k;
    r(1, 2) = (-a(3, 0) * n.s5 + a(3, 2) * n.s2 - a(3, 3) * n.s1) * k;
    r(1, 3) = (a(2, 0) * n.s5 - a(2, 2) * n.s2 + a(2, 3) * n.s1) * k;
    r(2, 0) = (a(1, 0) * n.c4 - a(1, 1) * n.c2 + a(1, 3) * n.c0) * k;
    r(2, 1) = (-a(0, 0) * n.c4 + a(0, 1) * n.c2 - a(0, 3) * n.c0) * k;
    r(2, 2) = (a(3, 0) * n.s4 - a(3, 1) * n.s2 + a(3, 3) * n.s0) * k;
    r(2, 3) = (-a(2, 0) * n.s4 + a(2, 1) * n.s2 - a(2, 3) * n.s0) * k;
    r(3, 0) = (-a(1, 0) * n.c3 + a(1, 1) * n.c1 - a(1, 2) * n.c0) * k;
    r(3, 1) = (a(0, 0) * n.c3 - a(0, 1) * n.c1 + a(0, 2) * n.c0) * k;
    r(3, 2) = (-a(3, 0) * n.s3 + a(3, 1) * n.s1 - a(3, 2) * n.s0) * k;
    r(3, 3) = (a(2, 0) * n.s3 - a(2, 1) * n.s1 + a(2, 2) * n.s0) * k;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

float Matrix4x4::determinant() const {
    return MinorsOf(*this).determinant();
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
    // With a Perspective matrix, w is 0 for points in the plane z = 0 through the eye, and the
    // divide then gives no finite position.
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Column 3 is left out, so translation does not affect directions.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Vector4 Matrix4x4::GetColumn(int index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

// A bad index throws at the first write, before any element has changed.
void Matrix4x4::SetColumn(int index, Vector4 column) {
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 x = GetColumn(0), y = GetColumn(1), z = GetColumn(2);
    // A mirror shows as a negative determinant of the 3x3 part; it is given to x.
    const float sign = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f ? -1.0f : 1.0f;
    // Which axis was mirrored cannot be recovered: Scale(1, -1, 1) reads as (-1, 1, 1), and
    // rotation() supplies the half turn about z that makes up the difference. Mirroring two axes
    // leaves the determinant positive and shows purely as rotation.
    return {sign * x.magnitude(), y.magnitude(), z.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    const Vector3 scale = lossyScale();
    // Only y and z are divided by below, so a zero x scale still yields a rotation. Leaving x out
    // also keeps a mirror's sign from disturbing the result.
    if (scale.y == 0.0f || scale.z == 0.0f) return Quaternion::identity();
    const Vector3 up = Vector3(GetColumn(1)) / scale.y;
    const Vector3 forward = Vector3(GetColumn(2)) / scale.z;
    return Quaternion::LookRotation(forward, up);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Row of a times column of b, so a * b applies b first. The sums go into a separate r,
            // which lets a and b be the same matrix.
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + row] * b.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
            a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
            a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
            a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

}  // namespace engine
