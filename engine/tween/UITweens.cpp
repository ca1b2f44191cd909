/*
 * Builds the tweens of user-interface components, each from a getter, a setter and an end value.
 * detail::ComponentTween joins them: it throws on a null component, packs the value into a Vector4
 * and makes the component the tween's target. The current value is read when the tween starts, not
 * when it is created, so changes made in between count. The lambdas capture nothing and receive
 * the component on each call.
 */
#include "engine/tween/UITweens.h"

#include "engine/tween/ValueTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine::tween {

// The end replaces all four channels, alpha included, so a Fade running on the same graphic writes
// to the same alpha.
Tween Tint(Graphic* graphic, Color end, float seconds) {
    return detail::ComponentTween<Color>(
        graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; }, end,
        seconds);
}

// Goes through alpha() and SetAlpha, so the tween itself carries no red, green or blue.
Tween Fade(Graphic* graphic, float alpha, float seconds) {
    return detail::ComponentTween<float>(
        graphic, [](Graphic& g) { return g.alpha(); }, [](Graphic& g, float a) { g.SetAlpha(a); },
        alpha, seconds);
}

Tween Fade(CanvasGroup* group, float alpha, float seconds) {
    return detail::ComponentTween<float>(
        group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; },
        alpha, seconds);
}

Tween FillAmount(Image* image, float end, float seconds) {
    return detail::ComponentTween<float>(
        image, [](Image& i) { return i.fillAmount(); },
        [](Image& i, float f) { i.SetFillAmount(f); }, end, seconds);
}

Tween Tint(Shadow* effect, Color end, float seconds) {
    return detail::ComponentTween<Color>(
        effect, [](Shadow& s) { return s.effectColor; },
        [](Shadow& s, Color c) { s.effectColor = c; }, end, seconds);
}

Tween SizeDelta(RectTransform* rect, Vector2 end, float seconds) {
    return detail::ComponentTween<Vector2>(
        rect, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, seconds);
}

Tween AnchoredPosition(RectTransform* rect, Vector2 end, float seconds) {
    return detail::ComponentTween<Vector2>(
        rect, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, seconds);
}

Tween AnchoredPositionX(RectTransform* rect, float x, float seconds) {
    return detail::ComponentTween<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float v) {
            // y is read afresh at each write rather than remembered from the start, so an
            // AnchoredPositionY tween can run on the same rectangle at the same time.
            r.SetAnchoredPosition({v, r.anchoredPosition().y});
        },
        x, seconds);
}

Tween AnchoredPositionY(RectTransform* rect, float y, float seconds) {
    return detail::ComponentTween<float>(
        rect, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float v) {
            // The counterpart for y: x keeps whatever value it has at that moment.
            r.SetAnchoredPosition({r.anchoredPosition().x, v});
        },
        y, seconds);
}

Tween AnchorMin(RectTransform* rect, Vector2 end, float seconds) {
    return detail::ComponentTween<Vector2>(
        rect, [](RectTransform& r) { return r.anchorMin(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchorMin(v); }, end, seconds);
}

Tween AnchorMax(RectTransform* rect, Vector2 end, float seconds) {
    return detail::ComponentTween<Vector2>(
        rect, [](RectTransform& r) { return r.anchorMax(); },
        [](RectTransform& r, Vector2 v) { r.SetAnchorMax(v); }, end, seconds);
}

}  // namespace engine::tween
