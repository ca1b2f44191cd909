#pragma once
// What the commands watch for as the game runs: the loading screen, the scenes, the home room
// behind the menu, a room's end; and the lines that report them.

#include <cstdint>
#include <ostream>
#include <string>

namespace game {

class Leve495;

/// Seconds with two decimals, as every milestone line writes them.
[[nodiscard]] std::string Seconds(double seconds);

[[nodiscard]] bool LoadingScreenShown();
[[nodiscard]] bool SceneLoaded(const char* name);
/// The running home room, or null.
[[nodiscard]] const Leve495* HomeRoom();
/// The home room has loaded and ended its intro, or stands behind the home screen already.
[[nodiscard]] bool HomeRoomStands();
/// The win popup of a room is open and done opening.
[[nodiscard]] bool WinPopupShown();
[[nodiscard]] bool LosePopupShown();

/// The home room stands behind the home screen and the menu's camera has risen over it: it holds
/// once the camera stood still for a frame, so call it once a frame.
class MenuUp {
public:
    bool operator()();

private:
    float lastY_ = 0;
};

/// Why the running room is lost ("gave up"), or empty while it is not.
[[nodiscard]] std::string RoomLost();

/// "level NAME: won, stars S, gold G, time T s" (or "lost (why)") for the running room; `stars`
/// is what it earned.
[[nodiscard]] std::string RoomResultLine(const std::string& scene, const std::string& lost, int32_t stars);

/// The line for a --scene that `command` ("play", "window") cannot play; an unknown scene's line
/// lists the scenes there are.
[[nodiscard]] std::string SceneNotPlayable(const std::string& command, const std::string& scene);

}  // namespace game
