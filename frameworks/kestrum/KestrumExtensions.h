#pragma once
// Helpers of the Kestrum framework over canvases, directions, renderers, colliders, animators,
// lists and graphics.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "frameworks/kestrum/KestrumTypes.h"

namespace engine {
class Animator;
class Camera;
class Canvas;
class Graphic;
class PolygonCollider2D;
class Renderer;
class Sprite;
}  // namespace engine

namespace game::kestrum::KestrumExtensions {

/// ((x − 0.5) × canvas width, (y − 0.5) × canvas height, 0), from the canvas's rectangle.
[[nodiscard]] engine::Vector3 ViewportToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 viewport);
[[nodiscard]] engine::Vector3 ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 screen);
/// Through the camera's viewport (null: the main camera), mapped into the camera's viewport
/// rectangle when `useNormalizeViewPort`.
[[nodiscard]] engine::Vector3 WorldToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 world,
                                                    const engine::Camera* camera = nullptr,
                                                    bool useNormalizeViewPort = false);

/// Both on the same axis (both horizontal or both vertical, equal ones included).
[[nodiscard]] bool IsOpposite(Direction a, Direction b);
/// Up and Down swap, Right and Left swap; of several flags the lowest counts.
[[nodiscard]] Direction Opposite(Direction direction);

/// The drawing position of the renderer's sorting layer.
[[nodiscard]] int32_t GetSortingLayer(const engine::Renderer& renderer);
/// One path per physics outline of the sprite, point by point; nothing when either is null.
void UpdateShapeToSprite(engine::PolygonCollider2D* collider, const engine::Sprite* sprite);
/// The same with the sprite of the sprite renderer on the collider's object.
void TryUpdateShapeToAttachedSprite(engine::PolygonCollider2D* collider);

/// Whether the animator (null: no) has a parameter of that name, or of that name hash.
[[nodiscard]] bool HasParameter(const engine::Animator* animator, std::string_view name);
[[nodiscard]] bool HasParameter(const engine::Animator* animator, int32_t nameHash);

/// In place: for i from 0 to count − 2, j drawn from [i, count − 1] and elements i and j swap.
template <typename T>
void Shuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        const auto j = static_cast<size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(list.size())));
        std::swap(list[i], list[j]);
    }
}

/// Sets the graphic's alpha, keeping its red, green and blue; returns the graphic.
engine::Graphic& ChangeAlpha(engine::Graphic& graphic, float alpha);

}  // namespace game::kestrum::KestrumExtensions
