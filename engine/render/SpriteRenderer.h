#pragma once
// Draws a sprite at its object's transform, tinted by `color`.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaskInteraction.h"

namespace engine {

/// Simple draws the sprite at its own size; Sliced and Tiled draw it at `size`. Sliced keeps the
/// sprite's borders unscaled; Tiled is drawn stretched like Sliced (the game's art does not
/// repeat).
enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::white();
    /// Mirrors about the sprite's pivot.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Local units; used by the Sliced and Tiled modes.
    Vector2 size{1, 1};
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    /// The sprite's bounds (or the drawn size) through the transform; a point when no sprite.
    [[nodiscard]] Bounds bounds() const override;
    void Draw(RenderContext& context) override;

private:
    // The drawn rectangle in local units, before flips.
    [[nodiscard]] Rect LocalRect(const Sprite& s) const;
    // Outline colour and thickness in texture pixels when the material draws one.
    [[nodiscard]] bool Outline(Color& color, float& thickness) const;
};

}  // namespace engine
