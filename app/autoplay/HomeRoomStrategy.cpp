#include "app/autoplay/HomeRoomStrategy.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/Screen.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/GameStatic.h"
#include "core/statics/Static.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "frameworks/home/BoxUnpackControll.h"
#include "frameworks/home/BoxUnpackManager.h"
#include "frameworks/home/Leve495.h"
#include "frameworks/home/Level495Item.h"
#include "frameworks/home/TutorialControll.h"

namespace game::autoplay {

namespace {
bool TutorialRuns() { return LevelManager::ins && LevelManager::ins->isLevelTutorial && TutorialControll::instance; }

bool IsStep(const engine::GameObject* object) {
    return TutorialControll::instance && TutorialControll::instance->isCheckItemWithStep(object->name());
}
}  // namespace

bool HomeRoomStrategy::Plays(const LevelRoomBase& room) const { return dynamic_cast<const Leve495*>(&room) != nullptr; }

SlotBase* HomeRoomStrategy::TargetOf(const Leve495& room, const Level495Item& item) {
    for (const auto& slot : room.slotBases) {
        if (!slot || !slot->isSlotReady || !slot->slotConfig.isNameTrue(item.itemName)) continue;
        // Empty, or held by an object it does not count, which gives way.
        if (!slot->slotConfig.gobItemFill || !slot->isSlotTrue()) return slot.get();
    }
    return nullptr;
}

bool HomeRoomStrategy::BoxGives(const BoxUnpackControll& box) {
    return box.gameObject()->activeInHierarchy() && box.isBoxCanUnpack && !box.isBoxOpening && box.itemTotalOnBox > 0 &&
           BoxUnpackManager::GetTotalItem() > 0;
}

std::vector<Level495Item*> HomeRoomStrategy::Placeable(const Leve495& room) {
    std::vector<Level495Item*> found;
    if (!BoxUnpackManager::instance) return found;
    for (const auto& object : BoxUnpackManager::instance->itemUnpacks) {
        auto* item = object ? object->GetComponent<Level495Item>() : nullptr;
        if (item && item->itemJumpFunc.isAvailble && !item->isItemTrue && TargetOf(room, *item)) found.push_back(item);
    }
    return found;
}

void HomeRoomStrategy::Next(PlayContext& context) {
    if (pause_ > 0) {
        --pause_;
        return;
    }
    const auto& room = static_cast<const Leve495&>(context.room);
    if (room.isBackdrop()) return;
    auto* box = room.gobBoxUnpack ? room.gobBoxUnpack->GetComponent<BoxUnpackControll>() : nullptr;
    std::vector<Level495Item*> ready = Placeable(room);
    if (TutorialRuns()) {
        // Only the step's object answers: the box at a tap step, one object at a drag step.
        std::erase_if(ready, [](const Level495Item* item) { return !IsStep(item->gameObject()); });
        if (box && IsStep(box->gameObject())) ready.clear();
        else if (box) box = nullptr;
    }
    if (!ready.empty()) {
        const Level495Item* item = ready[static_cast<size_t>(context.choices.Index(static_cast<int>(ready.size())))];
        DragToSlot(context, *item, *TargetOf(room, *item));
    } else if (box && BoxGives(*box)) {
        context.input.Tap(ScreenOf(box->transform()->position()));
    } else {
        return;  // objects on their way out of the box or onto a slot
    }
    pause_ = kPauseFrames;
}

void HomeRoomStrategy::DragToSlot(PlayContext& context, const Level495Item& item, const SlotBase& slot) {
    const engine::Vector3 start = item.transform()->position();
    const engine::Vector3 aim = slot.transform()->position();
    // The pick lifts the object by its size's drag height (kept below the view's top), and the
    // first quick movement lands that lift at once: the finger travels the rest.
    float lifted = start.y;
    if (Static::gameStatic) {
        const GameStatic& tuning = *Static::gameStatic;
        lifted = engine::Mathf::Clamp(start.y + tuning.itemStatic.GetJumpDrag(item.itemSize).y, -tuning.cameraBorder[1],
                                      tuning.cameraBorder[1] - 0.2f);
    }
    const engine::Vector2 travel{aim.x - start.x, aim.y - lifted};
    std::vector<engine::Vector2> path{ScreenOf(start)};
    const float length = std::sqrt(travel.x * travel.x + travel.y * travel.y);
    engine::Vector3 finger = start;
    if (length < 2 * kStep) {
        // Too short to start a drag in one go: a step aside first, then back over the slot.
        finger.x += kStep * (start.x > 0 ? -1.0f : 1.0f);
        path.push_back(ScreenOf(finger));
    }
    const engine::Vector3 end{start.x + travel.x, start.y + travel.y, 0};
    const int steps = std::max(1, static_cast<int>(length / kStep));
    const engine::Vector3 from = finger;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        path.push_back(ScreenOf({from.x + (end.x - from.x) * t, from.y + (end.y - from.y) * t, 0}));
    }
    context.input.Drag(path);
}

}  // namespace game::autoplay
