/*
 * Puts one piece straight into its start or end pose, or lets a delayed coroutine tween it into
 * place. Appear keeps the coroutine's handle because the routine runs on a shared host, and Clean
 * needs that handle to stop it.
 */
#include "frameworks/home/ItemRewardChapterConfig.h"

#include <vector>

#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"

namespace game {

namespace {
// On the main-loop host, so it outlives the object that began it; its control stops it.
engine::Routine DropIn(engine::Ref<engine::GameObject> piece, engine::Ref<engine::AudioClip> landing,
                       engine::Vector3 drop, engine::Vector3 scale) {
    co_await engine::Seconds(ItemRewardChapterConfig::kShowDelay);
    // Tested after the wait because the piece can be destroyed during it.
    if (!piece) co_return;
    piece->SetActive(true);
    engine::Transform* t = piece->transform();
    engine::tween::LocalMove(t, drop, ItemRewardChapterConfig::kDropSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([landing] { AudioManager::PlaySFX(std::vector{landing}); });
    engine::tween::Scale(t, scale, ItemRewardChapterConfig::kDropSeconds);
}
}  // namespace

void ItemRewardChapterConfig::Init() {
    if (!item) return;
    item->SetActive(false);
    item->transform()->SetLocalPosition(v3Start);
    item->transform()->SetLocalScale(v3ScaleStart);
}

void ItemRewardChapterConfig::Appear() {
    if (vfxAppear) vfxAppear->Play();
    AudioManager::PlaySFX(sfxAppear.get(), 0.25f);
    // The drop begins from whatever pose the piece holds, so Init has to have placed it at v3Start
    // beforehand.
    appearRoutine = HEvent::CallStartCoroutine(DropIn(item, sfxDrop, v3Drop, v3ScaleEnd));
}

void ItemRewardChapterConfig::Active() {
    if (!item) return;
    item->SetActive(true);
    item->transform()->SetLocalPosition(v3Drop);
    item->transform()->SetLocalScale(v3ScaleEnd);
}

void ItemRewardChapterConfig::Clean() {
    if (appearRoutine && HEvent::host()) HEvent::host()->StopCoroutineOnHost(appearRoutine);
    // Once the wait is over the motion lives in two tweens, so stopping the routine alone would
    // not end it.
    if (item) engine::tween::KillTweensOf(item->transform());
}

}  // namespace game
