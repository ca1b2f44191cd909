#pragma once
// Fading: a sprite's or an interface graphic's alpha driven by a curve over a repeating cycle
// (fractional phase), the colour's red, green and blue kept. Disabling leaves the last alpha.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace game {

/// On the game clock. Finds its sprite renderer and reads the colour at every enable.
class LoopAnimSpriteRendererFade : public engine::Behaviour {
public:
    /// Seconds per cycle.
    float cycleDuration = 1;
    engine::AnimationCurve alphaCurve;
    /// Seconds added to the clock; a negative value is replaced at enable by a draw in
    /// 0..cycleDuration, kept for later enables.
    float timeOffset = 0;

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Color _color;

    void OnEnable() override;
    void Update() override;
};

/// On the game clock unless isUseUnscaledTime; no time offset. Finds its graphic and reads the
/// colour once, when created.
class LoopAnimUIFade : public engine::Behaviour {
public:
    float cycleDuration = 1;
    engine::AnimationCurve alphaCurve;
    bool isUseUnscaledTime = false;

    engine::Ref<engine::Graphic> _graphic;
    engine::Color _color;

    void Awake() override;
    void Update() override;
};

}  // namespace game
