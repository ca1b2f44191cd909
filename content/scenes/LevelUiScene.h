#pragma once
// The shared scene "Level": the in-level display that every level controller adds beside its room.

namespace game::content {

/// Builds the display with every part hidden until the room's first ReadyPlay, the clock text
/// transparent and the progress fill in a fill mode.
void BuildLevelUiScene();

}  // namespace game::content
