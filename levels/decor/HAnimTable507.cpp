/*
 * The end of a piece's snap triggers a check of the whole list, and the first time it passes, a
 * coroutine swaps the pieces for the skeleton. The coroutine joins four skins into one, then plays
 * the entrance and the loop on track 0.
 */
#include "levels/decor/HAnimTable507.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/common/Sounds.h"

namespace game {

void HAnimTable507::SetUpItems() {
    for (const auto& item : items)
        if (item) item->OnEndSnap.Add(engine::Action<HRoomItemBase*>::Bind(this, &HAnimTable507::OnFinishItem));
}

void HAnimTable507::OnFinishItem(HRoomItemBase* /*item*/) {
    // Unset pieces count as placed, so an empty slot in the list does not block the assembly.
    const bool allPlaced = std::all_of(items.begin(), items.end(),
                                       [](const engine::Ref<HRoomItem507>& piece) { return !piece || piece->IsCorrect(); });
    if (assembled_ || !allPlaced) return;
    // Set before the coroutine starts, so that a later snap cannot start a second assembly.
    assembled_ = true;
    StartCoroutine(IEAssemble());
}

engine::Routine HAnimTable507::IEAssemble() {
    PlayOneShot(sfxAppear.get());
    // Without a skeleton the sound has played and IsAssembled is true, but the pieces stay in
    // view.
    if (!skeAnim) co_return;
    skeAnim->gameObject()->SetActive(true);
    for (const auto& item : items)
        if (item) item->gameObject()->SetActive(false);
    engine::skeleton::Skeleton* skeleton = skeAnim->Skeleton();
    const engine::skeleton::SkeletonData& data = skeleton->data();
    engine::skeleton::Skin merged("newSkin");
    bool complete = true;
    for (const std::string* name : {&skinChair1, &skinChair2, &skinTable, &skinCurtain}) {
        const engine::skeleton::Skin* part = data.FindSkin(*name);
        if (part) {
            merged.AddSkin(*part);
            continue;
        }
        // The loop goes on after a miss, so each missing skin gets its own log line.
        engine::Log::Error("HAnimTable507: the skeleton has no skin " + *name);
        complete = false;
    }
    // A missing skin is an authoring fault: the table then keeps the skin it has.
    if (complete) {
        skeleton->SetSkin(&merged);
        // Resets the slots so that they take their attachments from the new skin.
        skeleton->SetSlotsToSetupPose();
    }
    engine::skeleton::TrackEntry* appear = SetTrack0(skeAnim.get(), animAppear, false);
    // Waits on the track entry itself, not on a computed time; with no entry the loop is set at
    // once.
    if (appear) co_await *appear;
    SetTrack0(skeAnim.get(), animLoop, true);
}

}  // namespace game
