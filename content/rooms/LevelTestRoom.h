#pragma once
// "LevelTest": a small room outside the level map that runs the whole level flow. A tap on an
// object places it on its spot; once every object is placed the room wins. It can also run out
// of time (a short time limit can be set) and be lost from the time-out popup.

#include <cstdint>
#include <map>
#include <vector>

#include "core/level/LevelRoomBase.h"
#include "engine/core/Statics.h"
#include "engine/events/PointerEvents.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

namespace game::content {

class LevelTestRoom;

/// One object of the room; a tap (a click on its collider) places it.
class LevelTestItem : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    /// The object's identifier in the level-lose report.
    int32_t id = 0;
    ItemSize size = ItemSize::Small;
    /// World point of its spot.
    engine::Vector3 target;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<LevelTestRoom> room;
    bool isPlaced = false;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

class LevelTestRoom : public LevelRoomBase {
public:
    /// Seconds on the clock of the test room: its level is not in the map.
    static inline int32_t timeLimitSeconds = 120;
    /// The test room's place in the current level: chapter 1, a level number the map lacks.
    static constexpr int32_t kChapter = 1;
    static constexpr int32_t kLevel = -1;

    std::vector<engine::Ref<LevelTestItem>> items;

    /// Places the item when the room allows interaction; the last one wins the level.
    void Place(LevelTestItem* item);
    [[nodiscard]] int32_t PlacedCount() const;

    void LoadingState() override;
    /// The Hint places the first object still waiting.
    void UsingBoosterMoveTarget() override;
    float LastTimeItemSuccess() override { return lastTimeItemSuccess_; }
    std::map<ItemSize, int32_t> ReturnItemsFailed() override;
    std::vector<int32_t> GetAllItemsStuck() override;

private:
    engine::Routine Intro();
    engine::Routine EndSequence();
    void PlaceNow(LevelTestItem* item);

    float lastTimeItemSuccess_ = 0;

    static inline engine::StaticReset timeLimitSecondsReset{timeLimitSeconds};
};

/// The scene "LevelTest": a camera, a floor, four objects in a row and their spots above them.
void BuildTestRoomScene();

/// Starts the test room as PlayLevel starts a level: the current level becomes the test room's,
/// every popup closes and the room loads behind the loading screen. Needs the first scene's
/// managers.
void PlayTestRoom();

}  // namespace game::content
