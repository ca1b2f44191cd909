#include "app/autoplay/HomeScreenPlayer.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "app/autoplay/Screen.h"
#include "core/data/GameData.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/MenuCanvas.h"
#include "ui/popups/DialogCanvas.h"

namespace game::autoplay {

namespace {

/// Screen pixels a drag of the list moves at most.
constexpr float kLongestDrag = 400;
/// Frames of a drag of the list: moving, then held still before the finger lifts, so that the
/// list does not fling on past the cell (a fling overshoots more than the drag itself, and the
/// next drag back would overshoot again).
constexpr int kDragFrames = 12;
constexpr int kHoldFrames = 30;

// The cell of the level to play: the first one open and not yet passed.
const LevelButton* NextLevelCell(const ScrollLevel& list) {
    for (const engine::Ref<LevelButton>& cell : list.levelButtons) {
        if (!cell || !cell->isButtonReady || !cell->gameObject()->activeInHierarchy()) continue;
        if (GameData::isUnlockLevel(cell->chapter, cell->level) && !GameData::isPassLevel(cell->chapter, cell->level))
            return cell.get();
    }
    return nullptr;
}

// The list's viewport on the screen: its bottom and top edges in pixels.
std::pair<float, float> ViewportSpan(const ScrollLevel& list) {
    const engine::RectTransform* view = list.rectViewPort ? list.rectViewPort.get() : list.scrollRect->viewRect();
    std::array<engine::Vector3, 4> corners{};
    view->GetWorldCorners(corners);
    return {InterfaceToScreen(view, corners[0]).y, InterfaceToScreen(view, corners[1]).y};
}

}  // namespace

bool HomeScreenPlayer::Next(engine::InputDriver& input) {
    MenuCanvas* menu = MenuCanvas::ins.get();
    const DialogCanvas* host = DialogCanvas::Instance.get();
    if (!menu || !menu->scrollLevel || !menu->scrollLevel->scrollRect || !host) return false;
    if (!host->isDialogClear() || host->isBlockBack || (host->imgBG && host->imgBG->gameObject()->activeSelf())) return false;

    const UIChestStar& chest = menu->uiChestStar;
    if (chest.chestNoti && chest.chestNoti->activeInHierarchy() && CanPress(chest.btnChest.get())) {
        input.Tap(ScreenOfInterface(chest.btnChest->transform()));
        return true;
    }

    const ScrollLevel& list = *menu->scrollLevel;
    const LevelButton* cell = NextLevelCell(list);
    if (!cell || list.scrollRect->velocity().y != 0) return false;
    const engine::Vector2 at = ScreenOfInterface(cell->transform());
    const auto [bottom, top] = ViewportSpan(list);
    const float middle = (bottom + top) / 2;
    if (at.y < bottom || at.y > top || !CanPress(cell->GetComponent<engine::Button>())) {
        // Drag the list so that the cell comes towards the middle of the view.
        const float shift = std::clamp(middle - at.y, -kLongestDrag, kLongestDrag);
        const engine::Vector2 from{ScreenOfInterface(list.scrollRect->transform()).x, middle};
        const engine::Vector2 to{from.x, from.y + shift};
        std::vector<engine::Vector2> path{from};
        for (int i = 1; i <= kDragFrames; ++i)
            path.push_back(engine::Vector2::Lerp(from, to, static_cast<float>(i) / kDragFrames));
        path.insert(path.end(), kHoldFrames, to);
        input.Drag(path);
        return true;
    }
    input.Tap(at);
    return true;
}

}  // namespace game::autoplay
