#pragma once
// What the tap-toggled furniture shares: its two pictures, its tap areas, the test
// that a pointer-up was a tap and not the end of a pan, and the test that its items are all in
// (AllPlaced).

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Collider2D.h"
#include "frameworks/shared/PlacedItems.h"
#include "frameworks/zarim/HCameraControl.h"
#include "frameworks/zarim/HRoomItemBase.h"

namespace game {

/// Shows exactly one of the two pictures.
void ShowPicture(bool open, engine::GameObject* openObj, engine::GameObject* closeObj);
void SetTapAreas(const std::vector<engine::Ref<engine::Collider2D>>& colls, bool enabled);
/// A pointer-up toggles only when not locked and when the camera did not pan under the finger.
[[nodiscard]] bool IsTap(bool isBlock, const HCameraControl* cam);

/// Subscribes (or, when leaving, unsubscribes) a handler to every listed item's OnFinish,
/// after the handlers already there.
template <typename Item>
void ListenToFinish(const std::vector<engine::Ref<Item>>& items,
                    const engine::Action<HRoomItemBase*>& handler, bool listen) {
    for (const auto& item : items) {
        if (!item) continue;
        if (listen)
            item->OnFinish.Add(handler);
        else
            item->OnFinish.Remove(handler);
    }
}

}  // namespace game
