/*
 * Drives the room's animated and shadowed pieces. A pot places its shadow whenever its sort-done
 * event fires, and the box adds a particle effect and a sound to its base appearance. The
 * decorations run a coroutine that plays the drop, waits out its length and picks an idle, with
 * each animation change going through PlayAnim.
 */
#include "frameworks/bexo/santorini/SantoriniParts.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/audio/AudioManager.h"
#include "frameworks/bexo/BexoCache.h"

namespace game::santorini {

void ItemPlantShelf::OnInit(const std::string& outlineShaderName) {
    Item::OnInit(outlineShaderName);
    OnSortDone.AddListener(engine::Action<>::Bind(this, &ItemPlantShelf::PlaceShadow));
}

void ItemPlantShelf::PlaceShadow() {
    // A pot at order -12 gets its shadow at -20; at exactly -10 the test fails and the shadow gets
    // -9.
    if (shadow) shadow->sortingOrder = SortingOrder() < -10 ? -20 : -9;
}

void SpawnBox::OnAppear() {
    BexoRoomSpineBox::OnAppear();
    if (appearVfx) appearVfx->PlayEffect(TF()->position());
    if (appearSfx) AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{appearSfx});
}

void DropThenIdle::PlayAnim(const std::string& anim, bool loop) {
    if (anim == currentAnim || !skeleton || !skeleton->AnimationState()) return;
    skeleton->AnimationState()->SetAnimation(0, anim, loop);
    currentAnim = anim;
}

void DropThenIdle::PlayIdle() { PlayAnim(engine::Random::value() < 0.5f ? animIdle1 : animIdle2, true); }

engine::Routine DropThenIdle::IEDropThenIdle() {
    PlayAnim(animDrop, false);
    const engine::skeleton::Animation* drop =
        skeleton && skeleton->AnimationState() ? skeleton->AnimationState()->data().FindAnimation(animDrop) : nullptr;
    // Without a skeleton or a drop animation the wait is 0, so the idle is requested without a
    // drop to wait for.
    co_await BexoCache::GetWFS(drop ? drop->duration : 0);
    PlayIdle();
}

void ItemSpine::OnAnimOn() {
    gameObject()->SetActive(true);
    if (isHaveAnimDrop)
        StartCoroutine(IEDropThenIdle());
    else
        PlayIdle();
}

void Shiba::OnAnimOn() { StartCoroutine(IEDropThenIdle()); }

}  // namespace game::santorini
