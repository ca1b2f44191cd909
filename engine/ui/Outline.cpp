#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyDrawList(UIDrawList& list) const {
    const size_t original = list.quads.size();
    const Vector2 d = effectDistance;
    // Each pass inserts in front of the original quads, which move back by one copy's length.
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    for (const Vector2& offset : offsets)
        AddCopies(list, list.quads.size() - original, list.quads.size(), offset);
}

}  // namespace engine
