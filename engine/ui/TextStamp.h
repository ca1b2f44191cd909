#pragma once
// Writes text into an image, as a picture made at run time carries its label.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class RgbaImage;

/// Lays `text` out in `rect` (image pixels, origin bottom-left; one pixel per unit whatever
/// settings.pixelsPerUnit says) and draws it over the image in `color`; colour tags apply.
void StampText(RgbaImage& image, const std::string& text, TextSettings settings, const Rect& rect,
               Color color);

}  // namespace engine
