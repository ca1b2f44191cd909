#include "app/autoplay/MiniGamePlayer.h"

#include <optional>
#include <vector>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Screen.h"
#include "engine/math/Bounds.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintBrush.h"
#include "engine/render/PaintSurface.h"
#include "levels/minigames/HBroomController533.h"

namespace game::autoplay {
namespace {

/// Share of the view kept clear at each edge.
constexpr float kMargin = 0.04f;
constexpr int kHoldFrames = 25;
/// Frames per leg of a sweep, slow enough for the broom to keep up with the finger.
constexpr int kSweepSteps = 30;
/// Below this share of dirt the broom goes spot by spot instead of row by row.
constexpr float kSpotShare = 0.3f;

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

bool MiniGamePlayer::Next(PlayContext& context, const Pan& pan) {
    for (HBroomController533* broom : engine::GameObject::FindObjectsOfType<HBroomController533>())
        if (!broom->isBlocked && !broom->isDisappear && Takes(broom->gameObject(), broom->coll2d.get()) &&
            Sweep(context, *broom, pan))
            return true;
    return false;
}

bool MiniGamePlayer::BringIntoView(engine::Vector3 at, const Pan& pan) {
    if (InView(at, kMargin)) return false;
    const engine::Vector3 camera = engine::Camera::main()->transform()->position();
    return pan({at.x - camera.x, at.y - camera.y});
}

bool MiniGamePlayer::Sweep(PlayContext& context, HBroomController533& broom, const Pan& pan) {
    engine::PaintSurface* dirt = broom.cleanCounters.get();
    engine::PaintBrush* brush = broom.hitBetween.get();
    if (!dirt || !brush) return false;
    engine::Vector3 left;
    if (!dirt->NearestCovered(brush->transform()->position(), left)) return false;
    if (BringIntoView(broom.transform()->position(), pan) || BringIntoView(left, pan)) return true;
    const std::optional<engine::Vector2> press = PressOn(*broom.coll2d);
    if (!press) return false;
    // The broom keeps its offset from the finger; the bristles sit that much further off.
    const engine::Vector3 reach = brush->transform()->position() - WorldOf(*press);
    // To the dirt nearest the bristles, held there while the broom catches up; while much is
    // left, then back and forth across the rows.
    std::vector<engine::Vector3> stops{left, left};
    if (dirt->alphaShare() > kSpotShare) {
        const engine::Vector3 centre = dirt->transform()->position();
        const float halfWidth = dirt->size.x / 2;
        const float halfHeight = dirt->size.y / 2;
        const float row = brush->radius;
        bool toRight = left.x < centre.x;
        for (float y = centre.y + halfHeight - row / 2; y > centre.y - halfHeight; y -= row) {
            stops.push_back({toRight ? centre.x - halfWidth : centre.x + halfWidth, y, 0});
            stops.push_back({toRight ? centre.x + halfWidth : centre.x - halfWidth, y, 0});
            toRight = !toRight;
        }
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
