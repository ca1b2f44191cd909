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
/// A win popup stands anywhere in the popup stack, also while it opens or closes.
[[nodiscard]] bool WinPopupOpen();
[[nodiscard]] bool LosePopupShown();

/// The home room stands behind the home screen and the menu's camera has risen over it: it holds
/// once the camera stood still for a frame, so call it once a frame.
class MenuUp {
public:
    bool operator()();

private:
    float lastY_ = 0;
};

/// The chapter the commands play.
inline constexpr int32_t kPlayedChapter = 1;

/// The levels of the played chapter's list on the active map: 1 up to the first number it lacks.
[[nodiscard]] int32_t ChapterLevels();
/// How many of levels 1..`levels` of the played chapter are won.
[[nodiscard]] int32_t ChapterLevelsWon(int32_t levels);
/// The first of levels 1..`levels` of the played chapter not yet won; 0 when every one is.
[[nodiscard]] int32_t FirstLevelNotWon(int32_t levels);

/// Holds once `level` of the played chapter is won and its win popup has been answered (its
/// gold claimed, the next level or the menu asked for). Call once a frame.
class WonAndClaimed {
public:
    explicit WonAndClaimed(int32_t level) : level_(level) {}
    bool operator()();

private:
    int32_t level_;
    bool shown_ = false;
};

/// "chapter 1: won W of L levels, stars S, gold G, played P s in R s wall": `stars` earned in the
/// run, the wallet's gold, `played` simulated and `wall` real seconds.
[[nodiscard]] std::string ChapterSummaryLine(int32_t won, int32_t levels, int32_t stars, double played, double wall);

/// Why the running room is lost ("gave up"), or empty while it is not.
[[nodiscard]] std::string RoomLost();

/// "level NAME: won, stars S, gold G, time T s" (or "lost (why)") for the running room; `stars`
/// is what it earned.
[[nodiscard]] std::string RoomResultLine(const std::string& scene, const std::string& lost, int32_t stars);

/// The line for a --scene that `command` ("play", "window") cannot play; an unknown scene's line
/// lists the scenes there are.
[[nodiscard]] std::string SceneNotPlayable(const std::string& command, const std::string& scene);

}  // namespace game
