/*
 * Plays a test room one tap per call: it gathers the items not yet placed, lets `context.choices`
 * pick one and taps the screen point over that item's position.
 */
#include "app/autoplay/TestRoomStrategy.h"

#include <vector>

#include "app/autoplay/Screen.h"
#include "content/rooms/LevelTestRoom.h"

namespace game::autoplay {

bool TestRoomStrategy::Plays(const LevelRoomBase& room) const {
    return dynamic_cast<const content::LevelTestRoom*>(&room) != nullptr;
}

void TestRoomStrategy::Next(PlayContext& context) {
    // The unchecked cast is valid only for a room that `Plays` accepted.
    const auto& room = static_cast<const content::LevelTestRoom&>(context.room);
    std::vector<const content::LevelTestItem*> waiting;
    for (const auto& item : room.items)
        if (item && !item->isPlaced) waiting.push_back(item.get());
    if (waiting.empty()) return;
    const content::LevelTestItem* item = waiting[static_cast<size_t>(context.choices.Index(static_cast<int>(waiting.size())))];
    context.input.Tap(ScreenOf(item->transform()->position()));
}

}  // namespace game::autoplay
