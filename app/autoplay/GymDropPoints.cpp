/*
 * Matches the item's type by casts and gives two separate answers: the return value says whether
 * the type is handled here, `drop` whether it has a place now. True with an empty `drop` means no
 * place at present.
 */
#include "app/autoplay/GymDropPoints.h"

#include "levels/items/HDumbbell534.h"
#include "levels/items/HGymTowel534.h"
#include "levels/items/HStair534.h"

namespace game::autoplay {

bool GymDropPoint(HRoomItemBase& item, std::optional<engine::Vector3>& drop) {
    // Cleared first so that a point from an earlier call cannot survive.
    drop.reset();
    if (auto* stair = dynamic_cast<HStair534*>(&item)) {
        if (stair->IsFloorReady() && stair->GetPlaceHolder()) drop = stair->GetPlaceHolder()->GetPosition();
        return true;
    }
    if (auto* dumbbell = dynamic_cast<HDumbbell534*>(&item)) {
        if (HSlotItemSort* board = dumbbell->GetNearestEmpySlot()) drop = board->Tf()->position();
        return true;
    }
    if (auto* towel = dynamic_cast<HGymTowel534*>(&item)) {
        // The table is only a condition; the seat taken is the first empty one in the order of
        // slots.
        if (!towel->GetTheNearestTable()) return true;
        for (const auto& seat : towel->slots)
            if (seat && seat->IsEmpty()) {
                drop = seat->Tf()->position();
                break;
            }
        return true;
    }
    return false;
}

}  // namespace game::autoplay
