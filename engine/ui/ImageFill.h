#pragma once
// The shapes a filled image covers, in the unit square of its rectangle ((0, 0) bottom left):
// a strip for the axis fills, up to four convex wedges for the radial ones. A radial fill's
// angle is linear in the amount within each quarter (or half) of the square it sweeps.

#include <vector>

#include "engine/render/Raster.h"
#include "engine/ui/Image.h"

namespace engine {

/// Appends the covered shapes (none for an amount of 0 or less). Corners may repeat, so every
/// shape has four.
void AppendFillShapes(Image::FillMethod method, int origin, bool clockwise, float amount,
                      std::vector<QuadCorners>& shapes);

}  // namespace engine
