#pragma once
// An outline around a 3D object's picture, switched on and off with the component: a colour and
// a width in screen pixels. Mesh drawers on the same object (BoxMesh) draw it around what they
// draw; the rasterizer has no other 3D outline.

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class OutlineEffect : public Behaviour {
public:
    Color outlineColor = Color::white();
    /// Screen pixels around the silhouette; 0 or less draws nothing.
    float outlineWidth = 2.0f;
};

}  // namespace engine
