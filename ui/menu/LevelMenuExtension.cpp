#include "ui/menu/LevelMenuExtension.h"

#include <algorithm>
#include <array>

#include "core/levelmap/LevelManager.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/assets/HAddressable.h"

namespace game {

namespace {
constexpr const char* kStarKey = "VFXStarToChestMenu";

void FlyToChest(engine::Ref<engine::GameObject> star, engine::Ref<engine::Transform> target) {
    if (!star) return;
    engine::Transform* t = star->transform();
    engine::tween::Scale(t, 1.0f, 0.2f);
    const engine::Vector3 from = t->position();
    const engine::Vector3 chest = target ? target->position() : from;
    const float r = engine::Random::Range(-1.5f, 1.5f);
    const std::array<engine::Vector3, 2> through{
        engine::Vector3{(from.x + chest.x) / 2, std::max(from.y, chest.y) + r, 0}, engine::Vector3{chest.x, chest.y, 0}};
    engine::tween::Path(t, through, 0.5f, engine::PathMode::Full3D, 10)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([star] {
            if (!star) return;
            if (star->transform()->childCount() > 0)
                if (auto* trail = star->transform()->GetChild(0)->GetComponent<engine::ParticleSystem>())
                    trail->emission().enabled = false;
            engine::Object::Destroy(star.get(), 0.1f);
        });
}
}  // namespace

engine::Routine LevelMenuExtension::ShowStarForChest() {
    co_await engine::Seconds(0.3f);
    const int32_t stars = LevelManager::ins ? LevelManager::ins->starTempAddByMultiLevel : 0;
    // The count is read once: the chest clears it while stars are still flying.
    for (int32_t i = 0; i < stars; ++i) {
        co_await FlyOne();
        co_await engine::Seconds(0.1f);
    }
}

engine::Routine LevelMenuExtension::FlyOne() {
    engine::Task<engine::Ref<engine::GameObject>> load = HAddressable::Instance(kStarKey, transform(), false);
    co_await load;
    engine::Ref<engine::GameObject> star = load.GetResult();
    if (!star || transPointAppears.empty()) co_return;
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(transPointAppears.size())));
    if (const engine::Transform* point = transPointAppears[pick].get()) star->transform()->SetPosition(point->position());
    engine::Transform* t = star->transform();
    engine::tween::MoveY(t, t->position().y + 1.5f, 0.2f);
    engine::tween::Scale(t, 1.5f, 0.2f).OnComplete([star, target = transChestTarget] { FlyToChest(star, target); });
}

}  // namespace game
