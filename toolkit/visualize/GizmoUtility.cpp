/*
 * Draws guide shapes by setting global gizmo state, colour and matrix, and then issuing primitive
 * draws. Most coloured forms open a scope object that saves the colour, call their plain form, and
 * restore the colour on return; points local to a transform do the same with the matrix. The
 * scopes nest, so a coloured local point restores both. The plane and angle shapes set the colour
 * directly and leave it set.
 */
#include "toolkit/visualize/GizmoUtility.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Gizmos.h"

namespace game::GizmoUtility {
namespace {

using engine::Color;
using engine::Gizmos;
using engine::Vector3;

constexpr float kPointRadius = 0.1f;

/// Puts the gizmo colour back when it goes out of scope.
class ColorScope {
public:
    // The old colour is saved in the initialiser list, which runs before the body changes it.
    explicit ColorScope(Color color) : previous_(Gizmos::color()) { Gizmos::SetColor(color); }
    ~ColorScope() { Gizmos::SetColor(previous_); }
    // Not copyable: each copy would restore the colour in its own destructor, and a late one could
    // undo a newer setting.
    ColorScope(const ColorScope&) = delete;
    ColorScope& operator=(const ColorScope&) = delete;

private:
    Color previous_;
};

/// Puts the gizmo matrix back when it goes out of scope.
class MatrixScope {
public:
    explicit MatrixScope(const engine::Matrix4x4& matrix) : previous_(Gizmos::matrix()) {
        Gizmos::SetMatrix(matrix);
    }
    ~MatrixScope() { Gizmos::SetMatrix(previous_); }
    MatrixScope(const MatrixScope&) = delete;
    MatrixScope& operator=(const MatrixScope&) = delete;

private:
    engine::Matrix4x4 previous_;
};

Vector3 Ray10(float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return {10 * std::cos(radians), 10 * std::sin(radians), 0};
}

}  // namespace

void DrawPoint(Vector3 position) {
    Gizmos::DrawSphere(position, kPointRadius);
}

void DrawPoint(Vector3 position, Color color) {
    // The scope needs a name: an unnamed temporary would die at the end of this statement and
    // restore the colour before the draw.
    ColorScope scope(color);
    DrawPoint(position);
}

void DrawLocalPoint(const engine::Transform& spaceTransform, Vector3 position) {
    // The point is local to the transform, so it is drawn through local-to-world.
    MatrixScope scope(spaceTransform.localToWorldMatrix());
    DrawPoint(position);
}

void DrawLocalPoint(const engine::Transform& spaceTransform, Vector3 position, Color color) {
    ColorScope scope(color);
    DrawLocalPoint(spaceTransform, position);
}

void DrawLineToPoint(Vector3 startPosition, Vector3 position) {
    DrawPoint(position);
    Gizmos::DrawLine(startPosition, position);
}

void DrawLineToPoint(Vector3 startPosition, Vector3 position, Color color) {
    ColorScope scope(color);
    DrawLineToPoint(startPosition, position);
}

void DrawRect(const engine::Rect& rect) {
    // The cube is placed by its centre, the rectangle by its corner, hence the half sizes: x 2 and
    // width 4 give centre x 4.
    Gizmos::DrawWireCube({rect.x + rect.width / 2, rect.y + rect.height / 2, 0},
                         {rect.width, rect.height, 1});
}

void DrawRect(const engine::Rect& rect, Color color) {
    ColorScope scope(color);
    DrawRect(rect);
}

void DrawPlane(const engine::Plane& plane, Vector3 center, Color color) {
    // The rotation turns local z onto the normal, so the slab's 0.1 side becomes its thickness and
    // its 10 × 10 faces lie in the plane's direction.
    const auto placement = engine::Matrix4x4::TRS(
        center, engine::Quaternion::LookRotation(plane.normal, Vector3::up()), Vector3::one());
    MatrixScope scope(placement);
    Gizmos::SetColor(color);
    Gizmos::DrawCube(Vector3::zero(), {10, 10, 0.1f});
}

void DrawAngleRangeWithAnchor(float anchor, float range, Color color) {
    Gizmos::SetColor(color);
    // The range is split evenly about the anchor: anchor 90 and range 60 give rays at 60, 90 and
    // 120 degrees.
    const Vector3 middle = Ray10(anchor);
    const Vector3 low = Ray10(anchor - range / 2);
    const Vector3 high = Ray10(anchor + range / 2);
    Gizmos::DrawLine(Vector3::zero(), middle);
    Gizmos::DrawLine(Vector3::zero(), low);
    Gizmos::DrawLine(Vector3::zero(), high);
    Gizmos::DrawLine(low, middle);
    Gizmos::DrawLine(high, middle);
}

}  // namespace game::GizmoUtility
