#pragma once
// The base of components that rewrite what the graphic on their object draws (shadows,
// outlines). Effects run in component order after the graphic has filled its list.

#include "engine/object/Behaviour.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class GraphicEffect : public Behaviour {
public:
    /// Rewrites the graphic's quads (local space, graphic colours) in place.
    virtual void ModifyDrawList(UIDrawList& list) const = 0;
};

}  // namespace engine
