#pragma once
// The placeholder picture of a posed skeleton: one rectangle per slot whose attachment is shown
// and has a size, centred on the slot's bone, in slot (draw) order, in skeleton space.

#include "engine/math/Color.h"
#include "engine/render/Raster.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

/// Calls emit(const QuadCorners& corners, Color color) for each rectangle; color is the slot's
/// colour times the skeleton's times tint. Needs current world transforms.
template <typename Emit>
void ForEachAttachmentQuad(const Skeleton& skeleton, Color tint, Emit&& emit) {
    const Color skeletonTint = skeleton.color * tint;
    for (const Slot& slot : skeleton.slots()) {
        const SkinAttachment* attachment = slot.attachment();
        if (!attachment || attachment->width <= 0 || attachment->height <= 0) continue;
        const float hw = attachment->width * 0.5f, hh = attachment->height * 0.5f;
        const Bone& bone = slot.bone();
        const QuadCorners corners{bone.LocalToWorld({-hw, -hh}), bone.LocalToWorld({-hw, hh}),
                                  bone.LocalToWorld({hw, hh}), bone.LocalToWorld({hw, -hh})};
        emit(corners, slot.color * skeletonTint);
    }
}

}  // namespace engine::skeleton
