/*
 * Casts the item to each known type in turn, and the first match decides which furniture is
 * examined. The result pairs that furniture's object with the bounds of an enabled collider as
 * read during the call, so ask again once the furniture has moved.
 */
#include "app/autoplay/ContainerGates.h"

#include "engine/object/GameObject.h"
#include "levels/containers/HItemInsideFridge471.h"
#include "levels/containers/MirrorItems.h"
#include "levels/containers/WardrobeItems.h"

namespace game::autoplay {
namespace {

template <typename Furniture>
std::optional<Gate> FirstTapArea(Furniture* furniture) {
    if (!furniture || furniture->isBlock) return std::nullopt;
    // Null and disabled colliders are passed over; the first enabled one in list order gives the
    // area.
    for (const auto& coll : furniture->colls)
        if (coll && coll->enabled()) return Gate{furniture->gameObject(), coll->bounds()};
    return std::nullopt;
}

}  // namespace

std::optional<Gate> GateToTap(HRoomItemBase& item) {
    if (auto* inside = dynamic_cast<HItemInsideWardrobe*>(&item)) {
        HDoorControl* door = inside->doorControl.get();
        if (!door || door->isBlock || inside->IsGateOpen() || !door->collClose || !door->collClose->enabled())
            return std::nullopt;
        return Gate{door->gameObject(), door->collClose->bounds()};
    }
    if (auto* inside = dynamic_cast<HItemInsideFridge471*>(&item))
        return inside->IsGateOpen() ? std::nullopt : FirstTapArea(inside->doorControl.get());
    // Box and glass both lead to a mirrorFrame; each one's own IsGateOpen decides whether a tap is
    // needed.
    if (auto* box = dynamic_cast<HIndividualBox*>(&item))
        return box->IsGateOpen() ? std::nullopt : FirstTapArea(box->mirrorFrame.get());
    if (auto* glass = dynamic_cast<HMirrorGlass*>(&item))
        return glass->IsGateOpen() ? std::nullopt : FirstTapArea(glass->mirrorFrame.get());
    return std::nullopt;
}

}  // namespace game::autoplay
