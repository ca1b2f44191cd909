#pragma once
// One entry of the home room's add-on list: the animal's control, its stored name and the level
// whose pass earns it.

#include <cstdint>

#include "engine/object/Ref.h"
#include "frameworks/home/ItemAddmoreControll.h"
#include "frameworks/home/Level495Data.h"

namespace game {

struct ItemAddMoreConfig {
    engine::Ref<ItemAddmoreControll> itemAddmoreControll;
    Level495ItemAddMoreName itemName = Level495ItemAddMoreName::Horse;
    /// A level identifier of the level map.
    int32_t levelRequired = 0;

    void Init() {
        if (itemAddmoreControll) itemAddmoreControll->Init();
    }
    void Appear() {
        if (itemAddmoreControll) itemAddmoreControll->Appear();
    }
    void Actived() {
        if (itemAddmoreControll) itemAddmoreControll->Actived();
    }
};

}  // namespace game
