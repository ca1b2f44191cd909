#pragma once
// Clips the graphics below it to its rectangle (as drawn on screen, so a rotated mask clips to
// the screen-aligned box around it), for drawing and for the UI ray cast alike.

#include "engine/object/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
