#include "app/autoplay/ZarimLevelDrops.h"

#include "levels/items/HCarpet504.h"

namespace game::autoplay {

LevelDrop LevelDropPoint(HRoomItemBase& item) {
    auto* carpet = dynamic_cast<HCarpet504*>(&item);
    if (!carpet) return {};
    // The free slot nearest the table that will take the cloth, so that the two agree.
    const HTable504* table = carpet->GetTheNearestTable();
    if (!table) return {true, std::nullopt};
    const engine::Vector3 tableAt = table->transform()->position();
    std::optional<engine::Vector3> best;
    for (const auto& slot : carpet->slots) {
        if (!slot || !slot->IsEmpty()) continue;
        const engine::Vector3 at = slot->Tf()->position();
        if (!best || engine::Vector3::Distance(at, tableAt) < engine::Vector3::Distance(*best, tableAt)) best = at;
    }
    return {true, best};
}

}  // namespace game::autoplay
