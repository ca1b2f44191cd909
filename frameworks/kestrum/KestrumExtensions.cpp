/*
 * Stateless helpers, the largest group of which maps positions onto a canvas. Screen and world
 * positions are first brought to viewport form, then scaled by ViewportToCanvasPosition, whose
 * origin is the canvas centre. The others compare direction flags, copy a sprite's outlines to a
 * collider and query or adjust components.
 */
#include "frameworks/kestrum/KestrumExtensions.h"

#include <bit>

#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace game::kestrum::KestrumExtensions {
namespace {

// Each mask joins the two directions of one axis, so a single bit test tells whether a direction
// lies on it.
constexpr int32_t kHorizontal = static_cast<int32_t>(Direction::Left) | static_cast<int32_t>(Direction::Right);
constexpr int32_t kVertical = static_cast<int32_t>(Direction::Up) | static_cast<int32_t>(Direction::Down);

engine::Vector2 CanvasSize(const engine::Canvas& canvas) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(canvas.transform());
    // A canvas without a rectangle counts as size zero, which puts every converted position at the
    // origin.
    if (!rect) return engine::Vector2::zero();
    return {rect->rect().width, rect->rect().height};
}

}  // namespace

engine::Vector3 ViewportToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 viewport) {
    const engine::Vector2 size = CanvasSize(canvas);
    // On a 1080 by 1920 canvas, viewport (0.75, 0.5) becomes (270, 0, 0).
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0};
}

engine::Vector3 ScreenToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 screen) {
    return ViewportToCanvasPosition(canvas, {screen.x / static_cast<float>(engine::Screen::width()),
                                             screen.y / static_cast<float>(engine::Screen::height()), 0});
}

engine::Vector3 WorldToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 world, const engine::Camera* camera,
                                      bool useNormalizeViewPort) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return engine::Vector3::zero();
    engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    if (useNormalizeViewPort) {
        const engine::Rect r = camera->rect;
        // With a camera rectangle starting at x 0.1 and 0.8 wide, viewport x 0 becomes 0.1 and x 1
        // becomes 0.9.
        viewport.x = viewport.x * r.width + r.x;
        viewport.y = viewport.y * r.height + r.y;
    }
    return ViewportToCanvasPosition(canvas, viewport);
}

bool IsOpposite(Direction a, Direction b) {
    const auto x = static_cast<int32_t>(a);
    const auto y = static_cast<int32_t>(b);
    // Any shared axis is enough when several flags are set: Up with Left against Right is true
    // through the horizontal pair.
    return ((x & kHorizontal) != 0 && (y & kHorizontal) != 0) || ((x & kVertical) != 0 && (y & kVertical) != 0);
}

Direction Opposite(Direction direction) {
    const int bit = std::countr_zero(static_cast<uint32_t>(direction));
    // Partners sit two bits apart, and the remainder wraps around: bit 1 goes to bit 3, and bit 3
    // goes to 5 % 4 = 1. At least one flag must be set, since the lowest set bit picks the answer.
    return static_cast<Direction>(1 << ((bit + 2) % 4));
}

int32_t GetSortingLayer(const engine::Renderer& renderer) {
    return engine::SortingLayer::GetLayerValueFromID(renderer.sortingLayerID());
}

void UpdateShapeToSprite(engine::PolygonCollider2D* collider, const engine::Sprite* sprite) {
    if (!collider || !sprite) return;
    const int count = sprite->GetPhysicsShapeCount();
    // Sizing comes first so that each index below exists; a sprite without outlines leaves the
    // collider with no paths.
    collider->SetPathCount(count);
    std::vector<engine::Vector2> points;
    for (int i = 0; i < count; ++i) {
        sprite->GetPhysicsShape(i, points);
        collider->SetPath(i, points);
    }
}

void TryUpdateShapeToAttachedSprite(engine::PolygonCollider2D* collider) {
    if (!collider) return;
    const auto* renderer = collider->gameObject()->GetComponent<engine::SpriteRenderer>();
    // The sprite may be null here, as UpdateShapeToSprite checks it.
    if (renderer) UpdateShapeToSprite(collider, renderer->sprite.get());
}

bool HasParameter(const engine::Animator* animator, std::string_view name) {
    if (!animator) return false;
    for (const engine::AnimatorControllerParameter& parameter : animator->parameters())
        if (parameter.name == name) return true;
    return false;
}

// For callers that already hold the hash; it scans the parameters in the same way without
// comparing text.
bool HasParameter(const engine::Animator* animator, int32_t nameHash) {
    if (!animator) return false;
    for (const engine::AnimatorControllerParameter& parameter : animator->parameters())
        if (parameter.nameHash() == nameHash) return true;
    return false;
}

engine::Graphic& ChangeAlpha(engine::Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
    return graphic;
}

}  // namespace game::kestrum::KestrumExtensions
