#pragma once
// A place of a Bexo room that takes one object: it parents the object, gives it the place's
// sorting order and, once the object has settled, readies further places. Places that start not
// ready and are readied by others are how a room orders its places.

#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "frameworks/bexo/BexoUnit.h"

namespace game {

class BexoRoomItemBase;

class RoomHolder : public BexoUnit {
public:
    /// The sorting order a joined object takes.
    int32_t itemLayer = -1;
    /// Made ready once an object has settled here.
    std::vector<engine::Ref<RoomHolder>> activeRoomHolders;
    /// Objects whose Hint eligibility is counted again at that moment.
    std::vector<engine::Ref<BexoRoomItemBase>> itemsCanUseBooster;
    /// An object may join; cleared when one joins or flies here by Hint.
    bool isReady = true;

    /// Takes the object: parented keeping its world pose, then 0.15 s to the holder's origin;
    /// `callback` (may be empty) runs after the holders are readied and the counts updated.
    virtual void OnItemJoin(BexoRoomItemBase* item, engine::Action<> callback = nullptr);
};

}  // namespace game
