#pragma once
// Touches, mouse and keys of the current frame, read by game code. The state is filled in the
// Input step of the frame from the InputDriver's script (tests, the autoplayer) or a device.

#include <array>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class InputDriver;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Screen pixels from the bottom left.
    Vector2 position;
    /// Pixels moved since the last frame.
    Vector2 deltaPosition;
    Vector2 rawPosition;
    int tapCount = 1;
};

enum class KeyCode {
    None, Escape, Space, Return, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Count
};

class Input {
public:
    [[nodiscard]] static int touchCount();
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static const std::vector<Touch>& touches();
    [[nodiscard]] static bool touchSupported();

    /// 0 left, 1 right, 2 middle. The first touch also drives button 0 while
    /// simulateMouseWithTouches is on, as on a phone.
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static Vector3 mousePosition();
    [[nodiscard]] static Vector2 mouseScrollDelta();
    /// "Mouse X" and "Mouse Y": the pointer's movement this frame in pixels times 0.1;
    /// "Horizontal"/"Vertical" from the arrow keys. Unknown names give 0.
    [[nodiscard]] static float GetAxis(const char* name);

    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);
    [[nodiscard]] static bool anyKeyDown();

    /// When off only the first finger exists.
    [[nodiscard]] static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static inline bool simulateMouseWithTouches = true;

private:
    /// The running App's driver, made on first use; null without an App.
    [[nodiscard]] static InputDriver* Driver();
};

}  // namespace engine
