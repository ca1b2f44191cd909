/*
 * Pairs a getter and a setter of the renderer's colour, or of its alpha, with an end value and a
 * duration and lets ComponentTween build the tween.
 */
#include "engine/tween/RenderTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTweens.h"

namespace engine::tween {

Tween Tint(SpriteRenderer* renderer, Color end, float seconds) {
    return detail::ComponentTween<Color>(
        renderer, [](SpriteRenderer& r) { return r.color; },
        [](SpriteRenderer& r, Color c) { r.color = c; }, end, seconds);
}

// Writes only the alpha, so r, g and b keep what other code sets during the fade.
Tween Fade(SpriteRenderer* renderer, float alpha, float seconds) {
    return detail::ComponentTween<float>(
        renderer, [](SpriteRenderer& r) { return r.color.a; },
        [](SpriteRenderer& r, float a) { r.color.a = a; }, alpha, seconds);
}

}  // namespace engine::tween
