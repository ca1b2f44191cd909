#pragma once
// Tweens of user-interface components: graphic colours (images, texts, UI skeletons), canvas
// groups, image fills, shadow and outline colours, and rectangle layout. The target is the
// component (the RectTransform for layout). Seconds; positions and sizes in canvas units.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Shadow;
}  // namespace engine

namespace engine::tween {

Tween Tint(Graphic* graphic, Color end, float seconds);
/// The colour's alpha (0..1) alone.
Tween Fade(Graphic* graphic, float alpha, float seconds);
Tween Fade(CanvasGroup* group, float alpha, float seconds);
/// The filled share, 0..1 (the image clamps it).
Tween FillAmount(Image* image, float end, float seconds);
/// effectColor of a shadow or an outline.
Tween Tint(Shadow* effect, Color end, float seconds);

Tween SizeDelta(RectTransform* rect, Vector2 end, float seconds);
Tween AnchoredPosition(RectTransform* rect, Vector2 end, float seconds);
Tween AnchoredPositionX(RectTransform* rect, float x, float seconds);
Tween AnchoredPositionY(RectTransform* rect, float y, float seconds);
Tween AnchorMin(RectTransform* rect, Vector2 end, float seconds);
Tween AnchorMax(RectTransform* rect, Vector2 end, float seconds);

}  // namespace engine::tween
