/*
 * Draws from the engine's shared random source; equal bounds give that value.
 */
#include "foundation/extensions/FloatRange.h"

#include "engine/math/Random.h"

namespace game {

float FloatRange::GetRandomWithin() const { return engine::Random::Range(min, max); }

}  // namespace game
