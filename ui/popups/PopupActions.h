#pragma once
// Ways out of a level that several popups share.

namespace game::popup_actions {

/// Closes every popup, shows the menu banner and loads "Menu" through the loading screen.
void ReturnHomeAction();
/// The next level of the chapter when the map has one, otherwise home.
void PlayNextLevelOrHome();

}  // namespace game::popup_actions
