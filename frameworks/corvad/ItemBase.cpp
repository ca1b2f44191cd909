/*
 * Gives shelf objects their default feedback and runs the hover cycle. Unpacking or a failed drop
 * starts a delayed hover, a pick cancels the wait, and a successful placing stops the object's
 * routines.
 */
#include "frameworks/corvad/ItemBase.h"

#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/audio/AudioManager.h"
#include "frameworks/corvad/ItemHaptics.h"

namespace game {

namespace {
void PlayClip(const engine::Ref<engine::AudioClip>& clip) { AudioManager::PlaySFX(std::vector{clip}); }
}  // namespace

void ItemBase::ItemUnpack(engine::Vector2 /*point*/) { hoverRoutine = StartCoroutine(ItemHovering()); }

void ItemBase::BeginDrag(const std::vector<std::any>& /*args*/) {
    corvad::PlayItemHaptic(0.08f, 0.5f, 0.02f);
    PlayClip(sfxPick);
    // A bob that has already begun is the subclass's to stop; here only the wait ends.
    if (hoverRoutine) StopCoroutine(hoverRoutine);
}

void ItemBase::Dragging(engine::Vector3 /*movement*/, float /*seconds*/) {}

void ItemBase::SetItemSuccessSlot() {
    // A hover still in its wait would otherwise start bobbing the object after it has been placed.
    StopAllCoroutines();
    corvad::PlayPulse(0.1f, 1);
    PlayClip(sfxDrop);
    engine::tween::Rotate(transform(), engine::Vector3{0, 0, 0}, 0.5f);
}

void ItemBase::SetItemFailedSlot() {
    engine::tween::Rotate(transform(), engine::Vector3{0, 0, engine::Random::Range(-30.0f, 30.0f)}, 0.5f);
    hoverRoutine = StartCoroutine(ItemHovering());
}

engine::Routine ItemBase::ItemHovering() {
    co_await engine::Seconds(5);
    engine::Transform* t = transform();
    // The routine ends once this endless tween is started, so stopping the routine later does not
    // stop the bob. An object at y = 2 swings between 2 and 2.1.
    engine::tween::MoveY(t, t->position().y + 0.1f, 1)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
