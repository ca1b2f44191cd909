#pragma once
// A 4x4 transform acting on column vectors (M * v), stored column-major. Projections follow the
// usual convention: view space looks down -z and clip depth runs from -1 (near) to 1 (far).

#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    /// Column-major: element (row, col) is m[col * 4 + row]. Zero by default.
    float m[16] = {};

    float& operator()(int row, int col) { return m[Index(row, col)]; }
    float operator()(int row, int col) const { return m[Index(row, col)]; }

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }
    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    /// fieldOfView: vertical, degrees; aspect: width / height.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    /// Object-to-world matrix of an object at from whose +z faces to (identity rotation when
    /// from == to).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    /// The zero matrix when this one is singular.
    [[nodiscard]] Matrix4x4 inverse() const;
    [[nodiscard]] Matrix4x4 transpose() const;
    [[nodiscard]] float determinant() const;

    /// Full transform with the perspective divide.
    [[nodiscard]] Vector3 MultiplyPoint(Vector3 point) const;
    /// Affine transform (the bottom row is ignored).
    [[nodiscard]] Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// Rotation and scale only.
    [[nodiscard]] Vector3 MultiplyVector(Vector3 vector) const;

    /// index 0..3; any other throws std::out_of_range.
    [[nodiscard]] Vector4 GetColumn(int index) const;
    void SetColumn(int index, Vector4 column);
    [[nodiscard]] Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
    /// The rotation of a TRS matrix (scale divided out).
    [[nodiscard]] Quaternion rotation() const;
    /// Column lengths; x is negative when the matrix mirrors.
    [[nodiscard]] Vector3 lossyScale() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);

private:
    static int Index(int row, int col) {
        if (row < 0 || row > 3 || col < 0 || col > 3)
            throw std::out_of_range("Matrix4x4 index out of range");
        return col * 4 + row;
    }
};

}  // namespace engine
