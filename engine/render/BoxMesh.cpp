/*
 * Projects the eight corners of a box to pixels, drops the faces that point away or fail to
 * project, and fills the rest as flat quads. EngineAwake hooks Draw into the MeshRenderer as its
 * drawer and EngineDestroy unhooks it, so drawing happens when the renderer calls back. Draw reads
 * center, size and color afresh on each call, while the renderer's bounds follow them only through
 * UpdateBounds.
 */
#include "engine/render/BoxMesh.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <array>

#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

struct Face {
    std::array<int, 4> corners;  // into the corner list below
    Vector3 normal;
};

// Corner i has x from bit 0, y from bit 1, z from bit 2 (set: the positive side).
constexpr std::array<Face, 6> kFaces{{
    {{0, 2, 6, 4}, {-1, 0, 0}},
    {{1, 5, 7, 3}, {1, 0, 0}},
    {{0, 4, 5, 1}, {0, -1, 0}},
    {{2, 3, 7, 6}, {0, 1, 0}},
    {{0, 1, 3, 2}, {0, 0, -1}},
    {{4, 6, 7, 5}, {0, 0, 1}},
}};

// Towards the light: from above, a little from the front left.
const Vector3 kLight = Vector3{-0.35f, 1.0f, -0.45f}.normalized();

constexpr std::array<std::array<float, 2>, 8> kOutlineOffsets{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace

void BoxMesh::EngineAwake() {
    MeshRenderer* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer_ = renderer;
    // The renderer may outlive this component, so the drawer holds a Ref, not a pointer.
    renderer->drawer = [self = Ref<BoxMesh>(this)](RenderContext& context) {
        if (const BoxMesh* box = self.get()) box->Draw(context);
    };
    // Has to come after renderer_ is assigned, as it does nothing while that is empty.
    UpdateBounds();
}

void BoxMesh::EngineDestroy() {
    if (MeshRenderer* renderer = renderer_.get()) renderer->drawer = nullptr;
}

void BoxMesh::UpdateBounds() {
    if (MeshRenderer* renderer = renderer_.get()) renderer->localBounds = Bounds(center, size);
}

void BoxMesh::Draw(RenderContext& context) const {
    // The negated comparison also skips a NaN alpha, along with zero and negative ones.
    if (!(color.a > 0.0f)) return;
    const Transform* t = transform();
    const Matrix4x4 toWorld = t->localToWorldMatrix();
    const Matrix4x4 toPixel = context.worldToPixel * toWorld;
    const Transform* eye = context.camera.transform();
    const Vector3 eyeAt = eye->position();
    const Vector3 view = eye->forward();
    const Vector3 half = size * 0.5f;

    std::array<Vector3, 8> world{};
    std::array<Vector2, 8> pixel{};
    std::array<bool, 8> projected{};
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101: with center 0 and size 2 on each axis it lies at (1, -1, 1).
        const Vector3 local{center.x + ((i & 1) ? half.x : -half.x),
                            center.y + ((i & 2) ? half.y : -half.y),
                            center.z + ((i & 4) ? half.z : -half.z)};
        world[static_cast<size_t>(i)] = toWorld.MultiplyPoint3x4(local);
        // A single corner that fails to project rules out the three faces that share it.
        projected[static_cast<size_t>(i)] =
            context.Project(toPixel, local, pixel[static_cast<size_t>(i)]);
    }

    // Front faces of a convex box never overlap on screen, so their order does not matter.
    std::array<QuadCorners, 6> quads{};
    std::array<Color, 6> shades{};
    int shown = 0;
    for (const Face& face : kFaces) {
        const Vector3 normal = t->TransformDirection(face.normal).normalized();
        Vector3 middle = Vector3::zero();
        bool inFront = true;
        QuadCorners quad{};
        for (size_t k = 0; k < 4; ++k) {
            const auto corner = static_cast<size_t>(face.corners[k]);
            middle = middle + world[corner] * 0.25f;
            inFront = inFront && projected[corner];
            quad[k] = pixel[corner];
        }
        // Orthographic view lines are parallel, so the camera's forward serves for each face; in
        // perspective the line runs from the eye to the face's centre, summed above as four
        // quarters. A negative dot product with the normal means the face looks at the camera; at
        // zero it is edge-on and has no area to fill.
        const Vector3 towardsFace = context.camera.orthographic ? view : middle - eyeAt;
        if (!inFront || Vector3::Dot(normal, towardsFace) >= 0) continue;
        // The factor runs from 0.6 to 1. The top of an unrotated box has a dot product of about
        // 0.87 and gets about 0.95; a face turned away from the light stays at 0.6.
        const float light = 0.6f + 0.4f * std::max(0.0f, Vector3::Dot(normal, kLight));
        // Kept faces are packed at the front of both arrays, so the loops below need only the
        // first `shown` entries.
        quads[static_cast<size_t>(shown)] = quad;
        shades[static_cast<size_t>(shown)] = {color.r * light, color.g * light, color.b * light,
                                              color.a};
        ++shown;
    }

    const RasterState state = context.StateFor(SpriteMaskInteraction::None);
    const auto* outline = gameObject()->GetComponent<OutlineEffect>();
    if (outline && outline->isActiveAndEnabled() && outline->outlineWidth > 0) {
        const float w = outline->outlineWidth;
        // The shifted copies of all faces are drawn before any face itself, so opaque fills cover
        // their inner parts and only a rim around the silhouette stays. In a single loop, one
        // face's outline would paint over a neighbour already filled. With a width of 2 the
        // diagonal copies move 2 pixels along both axes.
        for (int f = 0; f < shown; ++f)
            for (const auto& offset : kOutlineOffsets) {
                QuadCorners moved = quads[static_cast<size_t>(f)];
                for (Vector2& corner : moved)
                    corner = {corner.x + offset[0] * w, corner.y + offset[1] * w};
                FillQuad(context.target, moved, outline->outlineColor, state);
            }
    }
    for (int f = 0; f < shown; ++f)
        FillQuad(context.target, quads[static_cast<size_t>(f)], shades[static_cast<size_t>(f)],
                 state);
}

}  // namespace engine
