#pragma once
// The home screen's level list: fills its cells for the levels of the map, one every 100 ms,
// unlocks at most one level the map left locked after the furthest passed one, and scrolls to
// the player's progress. A map longer than the authored cells gets cells made from `cellPrefab`,
// laid out as the authored cells continue.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menu/LevelButton.h"

namespace game {

class ScrollLevel : public engine::Behaviour {
public:
    /// Where the list's content stops, by the number of levels unlocked in a row: canvas units.
    static constexpr std::array<float, 15> kScrollTargets{14,   14,   14,   14,   14,   306,  306, 640,
                                                          1260, 3032, 1600, 3032, 2121, 3032, 2570};
    /// The target beyond the table.
    static constexpr float kScrollTargetBeyond = 3032;

    /// One per cell, in level order.
    std::vector<engine::Ref<LevelButton>> levelButtons;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rectViewPort;
    /// A cell like the authored ones, for levels beyond them.
    engine::Prefab cellPrefab;

    /// Starts filling the cells of the chapter and scrolls to the progress at once.
    void Init(int32_t chapter);

    /// The content's stopping point for `unlocked` levels in a row.
    [[nodiscard]] static float ScrollTarget(int32_t unlocked);

private:
    engine::Task<> Fill(int32_t chapter);
    void Scroll();
    /// Cells for `count` levels; made ones stand where the layout continues.
    void EnsureCells(int32_t count);
};

}  // namespace game
