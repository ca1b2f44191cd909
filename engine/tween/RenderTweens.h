#pragma once
// Tweens of sprite renderers: colour and alpha. The target is the renderer. Seconds.

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

namespace engine::tween {

/// The whole colour, alpha included.
Tween Tint(SpriteRenderer* renderer, Color end, float seconds);
/// The colour's alpha (0..1) alone.
Tween Fade(SpriteRenderer* renderer, float alpha, float seconds);

}  // namespace engine::tween
