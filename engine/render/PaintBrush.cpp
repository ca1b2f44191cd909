/*
 * Erases the surface under a moving object: a circle on a stroke's first frame, then segments from
 * the previous position.
 */
#include "engine/render/PaintBrush.h"

#include "engine/object/Transform.h"

namespace engine {

void PaintBrush::LateUpdate() {
    const Vector3 at = transform()->position();
    if (surface) {
        if (inStroke_)
            surface->EraseSegment(last_, at, radius);
        else
            surface->EraseCircle(at, radius);
    }
    last_ = at;
    inStroke_ = true;
}

}  // namespace engine
