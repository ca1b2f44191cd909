/*
 * Rewrites the alpha of a stored colour every frame, so a colour set elsewhere is overwritten
 * until the stored one is read again.
 */
#include "toolkit/anim/LoopAnimFade.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "toolkit/anim/LoopAnimClock.h"

namespace game {

void LoopAnimSpriteRendererFade::OnEnable() {
    _renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    _color = _renderer->color;
    if (timeOffset < 0) timeOffset = engine::Random::Range(0.0f, cycleDuration);
}

void LoopAnimSpriteRendererFade::Update() {
    engine::Color color = _color;
    // With offset 0.25 and a 2 s cycle, clock 2.75 gives 3 / 2 = 1.5, so phase 0.5.
    color.a = alphaCurve.Evaluate(LoopAnimClock::FractionalPhase(engine::Time::time(), timeOffset, cycleDuration));
    _renderer->color = color;
}

void LoopAnimUIFade::Awake() {
    _graphic = gameObject()->GetComponent<engine::Graphic>();
    _color = _graphic->color;
}

void LoopAnimUIFade::Update() {
    engine::Color color = _color;
    // Now() takes true for the game clock, hence the negated flag.
    color.a =
        alphaCurve.Evaluate(LoopAnimClock::FractionalPhase(LoopAnimClock::Now(!isUseUnscaledTime), 0, cycleDuration));
    _graphic->color = color;
}

}  // namespace game
