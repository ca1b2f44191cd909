#pragma once
// Renderer, image and particle helpers of the general helper library.

#include "engine/core/Statics.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace game::OrvExtensionMethods {

/// Scratch colours of the two colour setters below (main thread only).
inline engine::Color tmpColor{0, 0, 0, 0};
inline engine::Color _color{0, 0, 0, 0};
inline engine::StaticReset tmpColorReset{tmpColor};
inline engine::StaticReset colorReset{_color};

/// Writes alpha into the colour as it is (no clamping).
void SetAlpha(engine::Graphic* graphic, float alpha);
void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
/// Sprite, colour, flips, shared material, draw mode, sorting layer and order, mask interaction.
void CopyFrom(engine::SpriteRenderer* renderer, const engine::SpriteRenderer* from);
/// Sprite, colour, size, raycast target, type, fill method, origin and amount, preserve aspect.
void CopyFrom(engine::Image* image, const engine::Image* from);
/// A new renderer copied from this one, zeroed onto it as a child, then moved under intoParent
/// (world pose kept) when given.
engine::SpriteRenderer* Clone(engine::SpriteRenderer* renderer, engine::Transform* intoParent = nullptr);
/// Tweens the width multiplier to endValue over duration seconds (default ease, game time).
engine::Tween DOWidthMultiplier(engine::LineRenderer* line, float endValue, float duration);

/// The constant start colour; with withChildren that of every active system in the hierarchy.
void SetStartColor(engine::ParticleSystem* system, engine::Color colour, bool withChildren = false);
void SetStartColorAlpha(engine::ParticleSystem* system, float alpha);
/// The start colour tinted toward colour (OrvUtils' TintColor), each system from its own.
void TintColor(engine::ParticleSystem* system, engine::Color colour, bool withChildren = false);

}  // namespace game::OrvExtensionMethods
