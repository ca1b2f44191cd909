#pragma once
// The home room camera's two zoom sizes, authored at the reference aspect 9:21 and fitted to the
// screen so that the room shows the same width everywhere.

namespace game {

struct CameraZoomConfig {
    /// The wide size at 9:21, in world units of half height.
    float zoomStart = 0;
    /// The close size at 9:21.
    float zoomEnd = 0;

    // Each needs a main camera and the loaded "StaticSO".
    /// zoomStart fitted to the screen.
    [[nodiscard]] float GetZoomStart() const;
    /// zoomEnd fitted to the screen, at least 8.
    [[nodiscard]] float GetZoomEnd() const;
    /// 1.3 times the fitted zoomEnd, at least 10: the home screen's view over the room.
    [[nodiscard]] float GetZoomEndOnMenu() const;

    static constexpr float kMinZoomEnd = 8;
    static constexpr float kMinZoomEndOnMenu = 10;
};

}  // namespace game
