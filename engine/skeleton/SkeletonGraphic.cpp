/*
 * Feeds the posed skeleton's attachment quads to the UI draw list, adding nothing while no
 * skeleton is built.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/skeleton/AttachmentQuads.h"

namespace engine {

void SkeletonGraphic::PopulateDrawList(UIDrawList& list) const {
    const skeleton::Skeleton* posed = builtSkeleton();
    if (!posed) return;
    skeleton::ForEachAttachmentQuad(*posed, color, [&](const QuadCorners& corners, Color tint) {
        list.AddQuad(corners, tint);
    });
}

}  // namespace engine
