/*
 * Duplicates a run of quads in the draw list, then shifts and recolours the duplicates in place.
 */
#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::AddCopies(UIDrawList& list, size_t begin, size_t end, Vector2 offset) const {
    // Copies go in front in the list, so they draw first: behind the graphic.
    const size_t count = end - begin;
    list.quads.insert(list.quads.begin() + static_cast<std::ptrdiff_t>(begin), count, UIQuad{});
    for (size_t i = 0; i < count; ++i) {
        // The insert pushed the originals up by count: with begin 0 and three quads, quad 3 is the
        // source of copy 0. References are taken only now, because the insert can reallocate the
        // list.
        const UIQuad& source = list.quads[begin + count + i];
        UIQuad& copy = list.quads[begin + i];
        copy = source;
        for (Vector2& corner : copy.corners) corner += offset;
        copy.color = {effectColor.r, effectColor.g, effectColor.b,
                      useGraphicAlpha ? effectColor.a * source.color.a : effectColor.a};
        if (source.clipCount > 0) {
            copy.clipBegin = static_cast<uint32_t>(list.clips.size());
            for (uint32_t c = 0; c < source.clipCount; ++c) {
                // The copy needs clip shapes moved along with it. The shape is held by value
                // because push_back can reallocate clips.
                QuadCorners shape = list.clips[source.clipBegin + c];
                for (Vector2& corner : shape) corner += offset;
                list.clips.push_back(shape);
            }
        }
    }
}

void Shadow::ModifyDrawList(UIDrawList& list) const {
    AddCopies(list, 0, list.quads.size(), effectDistance);
}

}  // namespace engine
