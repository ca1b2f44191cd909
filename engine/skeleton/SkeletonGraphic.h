#pragma once
// A skeleton drawn inside the user interface, in its rectangle's local space (one skeleton unit
// per UI unit), tinted by the graphic's `color` on top of the skeleton's.

#include "engine/skeleton/SkeletonComponent.h"
#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonGraphic final : public SkeletonComponent<SkeletonGraphic, Graphic> {
public:
    void PopulateDrawList(UIDrawList& list) const override;
};

}  // namespace engine
