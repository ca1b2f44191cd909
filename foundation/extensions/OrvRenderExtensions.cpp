/*
 * Changes colours of graphics, sprites and particle systems, copies renderer and image settings,
 * and tweens a line's width. The particle setters share ForSystems, which decides whether one
 * system or its hierarchy is visited. SetAlpha for sprites and SetStartColorAlpha work through the
 * shared scratch colours, which keep the last value written.
 */
#include "foundation/extensions/OrvRenderExtensions.h"

#include "engine/object/GameObject.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/OrvTransformExtensions.h"
#include "foundation/util/OrvColorUtils.h"

namespace game::OrvExtensionMethods {
namespace {

template <typename F>
void ForSystems(engine::ParticleSystem* system, bool withChildren, F&& act) {
    if (!withChildren) {
        act(system);
        return;
    }
    // The false argument leaves inactive systems out.
    for (engine::ParticleSystem* s : system->GetComponentsInChildren<engine::ParticleSystem>(false)) act(s);
}

}  // namespace

void SetAlpha(engine::Graphic* graphic, float alpha) {
    engine::Color c = graphic->color;
    graphic->color = {c.r, c.g, c.b, alpha};
}

void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    tmpColor = renderer->color;
    tmpColor.a = alpha;
    renderer->color = tmpColor;
}

void CopyFrom(engine::SpriteRenderer* renderer, const engine::SpriteRenderer* from) {
    renderer->sprite = from->sprite;
    renderer->color = from->color;
    renderer->flipX = from->flipX;
    renderer->flipY = from->flipY;
    // The shared material is assigned, so both renderers refer to the same material.
    renderer->SetSharedMaterial(from->sharedMaterial());
    renderer->drawMode = from->drawMode;
    renderer->SetSortingLayerID(from->sortingLayerID());
    renderer->sortingOrder = from->sortingOrder;
    renderer->maskInteraction = from->maskInteraction;
}

void CopyFrom(engine::Image* image, const engine::Image* from) {
    image->sprite = from->sprite;
    image->color = from->color;
    // Only the size delta is taken from the rectangle; the target's anchors and position stay as
    // they were.
    image->rectTransform()->SetSizeDelta(from->rectTransform()->sizeDelta());
    image->raycastTarget = from->raycastTarget;
    image->type = from->type;
    image->fillMethod = from->fillMethod;
    image->fillOrigin = from->fillOrigin;
    image->SetFillAmount(from->fillAmount());
    image->preserveAspect = from->preserveAspect;
}

engine::SpriteRenderer* Clone(engine::SpriteRenderer* renderer, engine::Transform* intoParent) {
    auto* copy = engine::GameObject::Create(renderer->name())->AddComponent<engine::SpriteRenderer>();
    CopyFrom(copy, renderer);
    // The order matters: the new object is first zeroed under the original so that it coincides
    // with it, and only then moved to intoParent with its world pose kept. Moved there directly,
    // it would stay where it was created. Without intoParent the copy remains a child of the
    // original.
    copy->transform()->SetParent(renderer->transform(), true);
    ZeroToParent(copy->transform());
    if (intoParent) copy->transform()->SetParent(intoParent, true);
    return copy;
}

engine::Tween DOWidthMultiplier(engine::LineRenderer* line, float endValue, float duration) {
    // The getter and setter run after this function has returned, so they hold a Ref of their own.
    engine::Ref<engine::LineRenderer> target = line;
    return engine::tween::To<float>([target] { return target->widthMultiplier; },
                                    [target](float v) { target->widthMultiplier = v; }, endValue, duration)
        .SetTarget(line);
}

void SetStartColor(engine::ParticleSystem* system, engine::Color colour, bool withChildren) {
    ForSystems(system, withChildren, [&](engine::ParticleSystem* s) { s->main().startColor = colour; });
}

void SetStartColorAlpha(engine::ParticleSystem* system, float alpha) {
    _color = system->main().startColor.color;
    _color.a = alpha;
    // The default for withChildren applies, so child systems keep their alpha.
    SetStartColor(system, _color);
}

void TintColor(engine::ParticleSystem* system, engine::Color colour, bool withChildren) {
    ForSystems(system, withChildren, [&](engine::ParticleSystem* s) {
        // The result becomes the new start colour, so a second call tints the already tinted
        // colour.
        s->main().startColor = OrvColorUtils::TintColor(s->main().startColor.color, colour);
    });
}

}  // namespace game::OrvExtensionMethods
