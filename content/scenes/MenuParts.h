#pragma once
// The parts of the home screen "Menu": the level list with its cells and the five widgets, each
// built into the menu's canvas and wired to the MenuCanvas.

namespace engine {
class RectTransform;
}

namespace game {
class MenuCanvas;
}

namespace game::content {

/// Level cells authored in the list; a longer level map gets more from the cell template.
inline constexpr int kAuthoredLevelCells = 20;

/// The scroll view over the middle of the screen, its cells and the cell template.
void BuildLevelList(MenuCanvas& menu, engine::RectTransform* canvas);
/// The top bar (avatar, gold, stars, settings), the star chest, the shop and remove-ads buttons.
void BuildMenuWidgets(MenuCanvas& menu, engine::RectTransform* canvas);

}  // namespace game::content
