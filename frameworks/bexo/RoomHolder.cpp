/*
 * Seats an object in its place with two short tweens, and passes readiness on to the next holders
 * only when the move has finished.
 */
#include "frameworks/bexo/RoomHolder.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"
#include "frameworks/bexo/BexoRoomItemBase.h"

namespace game {

void RoomHolder::OnItemJoin(BexoRoomItemBase* item, engine::Action<> callback) {
    // Cleared at once rather than on arrival, so the place already counts as taken during the 0.15
    // s flight.
    isReady = false;
    item->SetSortingOrder(itemLayer);
    engine::Transform* moved = item->TF();
    // Keeping the world pose lets the local tweens start from where the object is seen now.
    moved->SetParent(TF(), true);
    engine::tween::LocalRotate(moved, engine::Quaternion::identity(), 0.15f);
    // The object is this holder's child now, so the move dies with the holder.
    engine::tween::LocalMove(moved, {0, 0, 0}, 0.15f).OnComplete([this, callback] {
        for (const auto& holder : activeRoomHolders)
            if (holder) holder->isReady = true;
        if (BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get())
            for (const auto& other : itemsCanUseBooster)
                if (other) level->OnItemFailed(other.get(), other->IsCanBeUsedBooster() ? 1 : 0);
        if (callback) callback.Invoke();
    });
}

}  // namespace game
