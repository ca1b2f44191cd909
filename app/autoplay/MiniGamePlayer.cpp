#include "app/autoplay/MiniGamePlayer.h"

#include <optional>
#include <vector>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/render/PaintBrush.h"
#include "engine/render/PaintSurface.h"
#include "levels/minigames/HBroomController533.h"
#include "levels/minigames/ThrowablePiece.h"

namespace game::autoplay {
namespace {

/// Share of the view kept clear at each edge.
constexpr float kMargin = 0.04f;
constexpr int kDragSteps = 20;
constexpr int kHoldFrames = 25;
/// Frames per leg of a sweep, and the rows a stroke makes across the dirt.
constexpr int kSweepSteps = 12;

bool Takes(const engine::GameObject* go, const engine::Collider2D* collider) {
    return go->activeInHierarchy() && collider && collider->enabled();
}

/// A press point on the collider that reaches its own object, seen.
std::optional<engine::Vector2> PressOn(const engine::Collider2D& collider) {
    for (const engine::Vector3& point : PressPoints(collider.bounds())) {
        if (!InView(point, kMargin)) continue;
        const engine::Vector2 screen = ScreenOf(point);
        if (TouchedAt(screen).object == collider.gameObject()) return screen;
    }
    return std::nullopt;
}

}  // namespace

bool MiniGamePlayer::Next(PlayContext& context) {
    for (ThrowablePiece* piece : engine::GameObject::FindObjectsOfType<ThrowablePiece>())
        if (!piece->IsDone() && !piece->isBlocked && Takes(piece->gameObject(), piece->coll2d.get()) &&
            Throw(context, *piece))
            return true;
    for (HBroomController533* broom : engine::GameObject::FindObjectsOfType<HBroomController533>())
        if (!broom->isBlocked && !broom->isDisappear && Takes(broom->gameObject(), broom->coll2d.get()) &&
            Sweep(context, *broom))
            return true;
    return false;
}

bool MiniGamePlayer::Throw(PlayContext& context, ThrowablePiece& piece) {
    const engine::Vector3 target = piece.ThrowPoint();
    const std::optional<engine::Vector2> press = PressOn(*piece.coll2d);
    if (!press || !InView(target, kMargin)) return false;
    // The piece rides above the finger by its grab offset and its lift.
    const engine::Vector3 grab = piece.transform()->position() - WorldOf(*press) + piece.offSetVector;
    context.input.Drag(DragPath(*press, ScreenOf(target - grab), kDragSteps, kHoldFrames));
    return true;
}

bool MiniGamePlayer::Sweep(PlayContext& context, HBroomController533& broom) {
    engine::PaintSurface* dirt = broom.cleanCounters.get();
    engine::PaintBrush* brush = broom.hitBetween.get();
    const std::optional<engine::Vector2> press = PressOn(*broom.coll2d);
    if (!dirt || !brush || !press) return false;
    engine::Vector3 left;
    if (!dirt->NearestCovered(brush->transform()->position(), left)) return false;
    // The broom keeps its offset from the finger; the bristles sit that much further off.
    const engine::Vector3 reach = brush->transform()->position() - WorldOf(*press);
    // Back and forth across the dirt's rows, starting at the row of the dirt nearest the bristles.
    const engine::Vector3 centre = dirt->transform()->position();
    const float halfWidth = dirt->size.x / 2;
    const float halfHeight = dirt->size.y / 2;
    const float row = brush->radius;
    std::vector<engine::Vector3> stops{left};
    bool toRight = left.x < centre.x;
    for (float y = centre.y + halfHeight - row / 2; y > centre.y - halfHeight; y -= row) {
        stops.push_back({toRight ? centre.x - halfWidth : centre.x + halfWidth, y, 0});
        stops.push_back({toRight ? centre.x + halfWidth : centre.x - halfWidth, y, 0});
        toRight = !toRight;
    }
    std::vector<engine::Vector2> path{*press};
    engine::Vector2 at = *press;
    for (const engine::Vector3& stop : stops) {
        const engine::Vector2 next = ScreenOf(stop - reach);
        std::vector<engine::Vector2> leg = DragPath(at, next, kSweepSteps, 0);
        path.insert(path.end(), leg.begin() + 1, leg.end());
        at = next;
    }
    for (int i = 0; i < kHoldFrames; ++i) path.push_back(at);
    context.input.Drag(path);
    return true;
}

}  // namespace game::autoplay
