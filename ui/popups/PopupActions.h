#pragma once
// Ways out of a level that several popups share.

#include <cstdint>

#include "engine/task/Task.h"

namespace game::popup_actions {

/// Closes every popup, shows the menu banner and loads "Menu" through the loading screen.
void ReturnHomeAction();
/// Closes the top popup, waits for it, then plays `level` (which closes what is left).
engine::Task<> CloseThenPlayLevel(int32_t level);
/// After a win has paid: the GamePlay banner, the popup closed, and the level after `level` when
/// the chapter has one, otherwise home.
void LeaveAfterWin(int32_t level);

}  // namespace game::popup_actions
