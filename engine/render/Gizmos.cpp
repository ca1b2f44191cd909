/*
 * Records the shapes drawn through the static calls into the innermost living GizmoCapture, and
 * drops them when there is none. The colour, the matrix and the capture pointer sit in one shared
 * state, built on first use and without a lock.
 */
#include "engine/render/Gizmos.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {

struct GizmoState {
    Color color = Color::white();
    Matrix4x4 matrix = Matrix4x4::identity();
    GizmoCapture* capture = nullptr;
};

GizmoState& State() {
    static GizmoState state = [] {
        // A capture outlives no App; only the colour and the matrix go back to their defaults.
        Statics::Register([] {
            GizmoState& s = State();
            s.color = Color::white();
            s.matrix = Matrix4x4::identity();
        });
        return GizmoState{};
    }();
    return state;
}

}  // namespace

void Gizmos::Keep(GizmoShape::Kind kind, Vector3 a, Vector3 b, float radius) {
    GizmoState& s = State();
    // The colour and matrix in force now go in with the shape, so both must be set before the draw
    // call. `b` carries a cube's size or a line's end.
    if (s.capture) s.capture->shapes_.push_back({kind, a, b, radius, s.color, s.matrix});
}

Color Gizmos::color() {
    return State().color;
}
void Gizmos::SetColor(Color value) {
    State().color = value;
}
Matrix4x4 Gizmos::matrix() {
    return State().matrix;
}
void Gizmos::SetMatrix(const Matrix4x4& value) {
    State().matrix = value;
}

void Gizmos::DrawWireCube(Vector3 center, Vector3 size) {
    Keep(GizmoShape::Kind::WireCube, center, size, 0);
}
void Gizmos::DrawCube(Vector3 center, Vector3 size) {
    Keep(GizmoShape::Kind::Cube, center, size, 0);
}
void Gizmos::DrawSphere(Vector3 center, float radius) {
    Keep(GizmoShape::Kind::Sphere, center, {}, radius);
}
void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    Keep(GizmoShape::Kind::Line, from, to, 0);
}

// Captures nest like a stack: a new one takes the shapes until its destructor puts the outer one
// back, so they must be destroyed in the reverse order of their creation.
GizmoCapture::GizmoCapture() : outer_(State().capture) {
    State().capture = this;
}
GizmoCapture::~GizmoCapture() {
    State().capture = outer_;
}

}  // namespace engine
