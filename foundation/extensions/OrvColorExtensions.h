#pragma once
// Colour helpers of the general helper library: hexadecimal texts and random colours.

#include <string>

#include "engine/math/Color.h"

namespace game::OrvExtensionMethods {

/// Six upper-case digits RRGGBB from channel × 254 (so white is "FEFEFE"); alpha is not written.
[[nodiscard]] std::string ToHex(engine::Color colour);
/// The colour of the six hexadecimal digits at positions 0 to 5, alpha 1; a digit that is not
/// hexadecimal counts as -1. The text needs at least six characters.
[[nodiscard]] engine::Color ToColor(const std::string& text);
/// One of r, g, b (drawn in [0, 3)) drawn between min and max, the other two between 0 and max,
/// drawn in the order r, g, b; alpha kept.
[[nodiscard]] engine::Color Random(engine::Color colour, float min = 0, float max = 1);

}  // namespace game::OrvExtensionMethods
