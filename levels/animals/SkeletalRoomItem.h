#pragma once
// What the skeletal animals of the Zarim rooms add to their room's item type: the skeleton's
// mesh renderer, whose sorting order follows the sprite's. On a pick and at the start of a Hint
// flight both take the next value of the shared top order (the mesh first); placed, both take
// their place's order. The counter is never lowered.

#include <cstdint>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "frameworks/zarim/HRoomItemBase.h"

namespace game {

/// Sets the animation on track 0; null when there is no skeleton.
engine::skeleton::TrackEntry* SetTrack0(engine::SkeletonAnimation* skeleton,
                                        const std::string& anim, bool loop);
/// Seconds of the animation now on track 0; 0 when there is none.
[[nodiscard]] float Track0Duration(engine::SkeletonAnimation* skeleton);
/// Sets the animation on track 0 unless it is `curAnim`, the one last asked for, which it then
/// becomes; a repeat is ignored even when that animation has ended since.
void PlayAnimOnce(engine::SkeletonAnimation* skeleton, std::string& curAnim,
                  const std::string& anim, bool loop);

template <typename Base>
class SkeletalRoomItem : public Base {
public:
    /// Draws the skeleton.
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void OnHandleChangeLayer() override {
        ++HRoomItemBase::layer;
        TakeOrder(HRoomItemBase::layer);
    }
    void OnStartUsedBooster() override {
        Base::OnStartUsedBooster();
        OnHandleChangeLayer();
    }

protected:
    /// The mesh first, then the sprite to the same value.
    void TakeOrder(int32_t order) {
        if (meshRenderer) meshRenderer->sortingOrder = order;
        this->sprite->sortingOrder = order;
    }
    /// Both renderers at the order of the place the item went to.
    void TakePlaceOrder() {
        if (this->curPlaceHolder) TakeOrder(this->curPlaceHolder->GetLayer());
    }
    /// The framework's drop rule: the nearest place, strictly within reach, the prerequisite
    /// placed; a refused drop gets OnFailedSnap.
    bool AcceptStandardDrop() {
        return this->Accept([this] { return this->InReach(this->GetPlaceHolder()); });
    }
    /// The framework's snap with the mesh at the place's order too.
    void SnapWithMesh(engine::Action<> onArrive = nullptr, engine::Action<> afterArrive = nullptr) {
        if (meshRenderer) meshRenderer->sortingOrder = this->curPlaceHolder->GetLayer();
        this->SnapTo(this->curPlaceHolder.get(), std::move(onArrive), std::move(afterArrive));
    }
};

}  // namespace game
