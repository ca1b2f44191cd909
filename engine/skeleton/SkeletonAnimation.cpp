/*
 * Ties a built skeleton to the MeshRenderer of the same object. Each new pose refreshes the
 * renderer's bounds, and the renderer's drawer callback later fills the attachment quads of that
 * pose. Both paths start from the built skeleton and do nothing while there is none.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/skeleton/AttachmentQuads.h"

namespace engine {

void SkeletonAnimation::EngineAwake() {
    MeshRenderer* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    meshRenderer_ = renderer;
    // The renderer may outlive this component, so the drawer holds a Ref, not a pointer.
    renderer->drawer = [self = Ref<SkeletonAnimation>(this)](RenderContext& context) {
        if (const SkeletonAnimation* animation = self.get()) animation->Draw(context);
    };
    SkeletonComponent::EngineAwake();
    // The base awake builds the skeleton and reports its pose, but not when an earlier Skeleton()
    // or AnimationState() call already built it. That earlier report found no renderer, so the
    // bounds are computed again here.
    OnSkeletonPosed();
}

void SkeletonAnimation::EngineDestroy() {
    if (MeshRenderer* renderer = meshRenderer_.get()) renderer->drawer = nullptr;
    SkeletonComponent::EngineDestroy();
}

void SkeletonAnimation::OnSkeletonPosed() {
    MeshRenderer* renderer = meshRenderer_.get();
    const skeleton::Skeleton* posed = builtSkeleton();
    if (!renderer || !posed) return;
    Bounds bounds;
    bool first = true;
    skeleton::ForEachAttachmentQuad(*posed, Color::white(), [&](const QuadCorners& corners, Color) {
        for (const Vector2& corner : corners) {
            const Vector3 point{corner.x, corner.y, 0};
            // The first corner replaces the default bounds, so the origin is not drawn in: corners
            // from x 2 to 4 give 2 to 4, not 0 to 4.
            if (first)
                bounds = Bounds(point, Vector3::zero());
            else
                bounds.Encapsulate(point);
            first = false;
        }
    });
    renderer->localBounds = bounds;
}

void SkeletonAnimation::Draw(RenderContext& context) const {
    const skeleton::Skeleton* posed = builtSkeleton();
    if (!posed) return;
    const Matrix4x4 toPixel = context.worldToPixel * transform()->localToWorldMatrix();
    const RasterState state = context.StateFor(SpriteMaskInteraction::None);
    skeleton::ForEachAttachmentQuad(
        *posed, Color::white(), [&](const QuadCorners& corners, Color color) {
            if (!(color.a > 0)) return;
            QuadCorners pixels;
            // One corner that fails to project drops its whole quad; the return leaves only the
            // lambda.
            for (size_t i = 0; i < corners.size(); ++i)
                if (!context.Project(toPixel, {corners[i].x, corners[i].y, 0}, pixels[i])) return;
            FillQuad(context.target, pixels, color, state);
        });
}

}  // namespace engine
