/*
 * Flies one star to the counter in two overlapping stages. Init shrinks the star and converts the
 * start point, then launches the task without waiting; the task places and shows the star, grows
 * it, and sends its parent along a curve. Landing refreshes the counter through CanvasLevel and
 * destroys the flight's object.
 */
#include "core/display/StarFlyController.h"

#include <array>

#include "core/display/CanvasLevel.h"
#include "engine/app/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void StarFlyController::Init(engine::Vector3 v3Start, engine::Vector3 v3Target) {
    rectStar->SetLocalScale({0.1f, 0.1f, 0.1f});
    const engine::Vector2 start = ConverPostToAnchorPos({v3Start.x, v3Start.y});
    FlyOutAndUpAsync({start.x, start.y, 0}, v3Target).Forget();
}

engine::Task<> StarFlyController::FlyOutAndUpAsync(engine::Vector3 v3Start, engine::Vector3 v3Target) {
    co_await engine::BindTo(this);
    starFlyParent->SetAnchoredPosition({v3Start.x, v3Start.y});
    starFlyParent->gameObject()->SetActive(true);
    rectStar->gameObject()->SetActive(true);
    parStarFly->SetActive(true);
    engine::tween::Scale(rectStar.get(), 1.5f, 0.5f);
    // Growing takes 0.5 seconds but the wait is 200 ms, so the star sets off while still growing.
    co_await engine::Delay(200);

    // Read after the anchored position is set, which gives the start in the same world space as
    // the target.
    const engine::Vector3 p0 = starFlyParent->position();
    // Bends the path at its middle: from (0, 0) to (100, 200) with a rise of 10, it passes through
    // (50, 110).
    const float rise = static_cast<float>(engine::Random::Range(-30, 30));
    // The path starts where the element stands (p0) and runs through p1 to p2.
    const std::array<engine::Vector3, 2> through{
        engine::Vector3{(p0.x + v3Target.x) / 2, (p0.y + v3Target.y) / 2 + rise, 0},
        engine::Vector3{v3Target.x, v3Target.y, 0}};
    engine::GameObject* flight = gameObject();
    engine::tween::Path(starFlyParent.get(), through, 0.6f, engine::PathMode::Full3D, 10)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([flight = engine::Ref<engine::GameObject>(flight)] {
            if (CanvasLevel::ins) CanvasLevel::ins->UpdateStarNumber();
            if (flight) engine::Object::Destroy(flight.get());
        });
}

engine::Vector2 StarFlyController::ConverPostToAnchorPos(engine::Vector2 position) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 eye = camera->transform()->position();
    const float halfHeight = camera->orthographicSize;
    const auto halfWidthPixels = static_cast<float>(engine::Screen::width() / 2);
    const auto halfHeightPixels = static_cast<float>(engine::Screen::height() / 2);
    // With the camera at the origin, size 5, aspect 0.5 and a 1000 by 2000 screen, the point
    // (1.25, 2.5) gives (250, 500).
    return {(position.x - eye.x) / (halfHeight * camera->aspect()) * halfWidthPixels,
            (position.y - eye.y) / halfHeight * halfHeightPixels};
}

}  // namespace game
