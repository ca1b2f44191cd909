#pragma once
// Guide shapes for the authoring tool's scene view. This build has no authoring tool, so shapes
// are kept only while a GizmoCapture lives (tests) and are dropped otherwise; they never change
// play. The colour and the matrix are class-wide state, reset with every App. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

/// One shape as drawn, in the space of `matrix`, with the colour and matrix of that moment.
struct GizmoShape {
    enum class Kind : uint8_t { WireCube, Cube, Sphere, Line };
    Kind kind = Kind::Line;
    /// Cubes and spheres: the centre; lines: the start.
    Vector3 a;
    /// Cubes: the size; lines: the end; spheres: unused.
    Vector3 b;
    float radius = 0.0f;
    Color color;
    Matrix4x4 matrix;
};

class Gizmos {
public:
    /// White until set.
    [[nodiscard]] static Color color();
    static void SetColor(Color value);
    /// Local to world of the shapes drawn next; identity until set.
    [[nodiscard]] static Matrix4x4 matrix();
    static void SetMatrix(const Matrix4x4& value);

    static void DrawWireCube(Vector3 center, Vector3 size);
    static void DrawCube(Vector3 center, Vector3 size);
    static void DrawSphere(Vector3 center, float radius);
    static void DrawLine(Vector3 from, Vector3 to);

private:
    static void Keep(GizmoShape::Kind kind, Vector3 a, Vector3 b, float radius);
};

/// Keeps every shape drawn while it lives. Captures nest; the innermost one receives the shapes.
class GizmoCapture {
public:
    GizmoCapture();
    ~GizmoCapture();
    GizmoCapture(const GizmoCapture&) = delete;
    GizmoCapture& operator=(const GizmoCapture&) = delete;

    [[nodiscard]] const std::vector<GizmoShape>& Shapes() const { return shapes_; }

private:
    friend class Gizmos;
    std::vector<GizmoShape> shapes_;
    GizmoCapture* outer_;
};

}  // namespace engine
