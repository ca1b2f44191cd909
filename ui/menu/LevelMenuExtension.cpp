/*
 * Flies the stars just earned to the menu's chest, one after another. ShowStarForChest reads the
 * count and starts each flight through FlyOne, which waits only for the star object to load; tween
 * callbacks then carry the star on, so several can be in the air. Each arrival goes through Land,
 * which adds one to the chest display, and a final refresh follows the last flight.
 */
#include "ui/menu/LevelMenuExtension.h"

#include <algorithm>
#include <array>

#include "core/levelmap/LevelManager.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/assets/HAddressable.h"
#include "ui/menu/MenuCanvas.h"

namespace game {

namespace {
constexpr const char* kStarKey = "VFXStarToChestMenu";

void Land(const engine::Ref<engine::GameObject>& star) {
    if (MenuCanvas::ins) MenuCanvas::ins->uiChestStar.AddMoreOne();
    if (!star) return;
    // The first child's particles stop emitting on arrival, and the star stays 0.1 s longer before
    // it is destroyed.
    if (star->transform()->childCount() > 0)
        if (auto* trail = star->transform()->GetChild(0)->GetComponent<engine::ParticleSystem>())
            trail->emission().enabled = false;
    engine::Object::Destroy(star.get(), 0.1f);
}
}  // namespace

// The menu's own chest position comes first, flattened to z 0, then the assigned target, and last
// the caller's fallback.
engine::Vector3 LevelMenuExtension::ChestPoint(engine::Vector3 fallback) const {
    if (MenuCanvas::ins) {
        const engine::Vector2 chest = MenuCanvas::ins->GetChestPositionConvert();
        return {chest.x, chest.y, 0};
    }
    return transChestTarget ? transChestTarget->position() : fallback;
}

engine::Routine LevelMenuExtension::ShowStarForChest() {
    co_await engine::Seconds(0.3f);
    // Read once: the chest clears it while the stars are still flying.
    const int32_t stars = LevelManager::ins ? LevelManager::ins->starTempAddByMultiLevel : 0;
    if (stars <= 0) co_return;
    for (int32_t i = 0; i < stars; ++i) {
        co_await FlyOne();
        co_await engine::Seconds(0.1f);
    }
    // FlyOne returns as the flight starts, and a flight lasts about 0.7 s (0.2 growing, 0.5 on the
    // path). With the 0.1 s pause above, the refresh comes about 0.8 s after the last start, so it
    // follows the landing.
    co_await engine::Seconds(0.7f);
    if (MenuCanvas::ins) MenuCanvas::ins->uiChestStar.RefreshUI();
}

engine::Routine LevelMenuExtension::FlyOne() {
    engine::Task<engine::Ref<engine::GameObject>> load = HAddressable::Instance(kStarKey, transform(), false);
    co_await load;
    const engine::Ref<engine::GameObject> star = load.GetResult();
    if (!star) co_return;
    engine::Transform* t = star->transform();
    // With no appear points, or an empty entry picked, the star starts where it was created.
    if (!transPointAppears.empty()) {
        const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(transPointAppears.size())));
        if (const engine::Transform* point = transPointAppears[pick].get()) t->SetPosition(point->position());
    }
    engine::tween::MoveY(t, t->position().y + 1.5f, 0.2f);
    // The callbacks run after this routine has ended, so they hold Refs and test them before use.
    const engine::Ref<LevelMenuExtension> self = this;
    engine::tween::Scale(t, 1.5f, 0.2f).OnComplete([self, star] {
        if (!self || !star) return;
        engine::Transform* moving = star->transform();
        engine::tween::Scale(moving, 1.0f, 0.2f);
        const engine::Vector3 from = moving->position();
        // The chest is located when the path begins, not when the star is loaded, so a chest that
        // moved meanwhile is still met.
        const engine::Vector3 chest = self->ChestPoint(from);
        const float rise = engine::Random::Range(-1.5f, 1.5f);
        // The first point lies halfway across, at the higher of the two heights plus the random
        // rise: from (0, 0) to (4, 6) with rise 1 the star passes (2, 7) and ends at (4, 6).
        const std::array<engine::Vector3, 2> through{
            engine::Vector3{(from.x + chest.x) / 2, std::max(from.y, chest.y) + rise, 0}, engine::Vector3{chest.x, chest.y, 0}};
        engine::tween::Path(moving, through, 0.5f, engine::PathMode::Full3D, 10)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([star] { Land(star); });
    });
}

}  // namespace game
