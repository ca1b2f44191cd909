#pragma once
// Feeds touches, mouse buttons and keys to the engine frame by frame: tests and the autoplayer
// script what a finger does, and each frame's Input step takes the next scripted frame.

#include <deque>
#include <vector>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputDriver : public AppService {
public:
    InputDriver();
    ~InputDriver() override;

    static InputDriver& Current();

    /// Puts a finger down at a screen point on the next frame.
    void Press(Vector2 position, int fingerId = 0);
    /// Moves a finger (held since an earlier frame) on the next scripted frame.
    void Move(Vector2 position, int fingerId = 0);
    /// Lifts a finger on the next scripted frame.
    void Release(int fingerId = 0);
    /// Cancels a finger (the system took the touch away).
    void Cancel(int fingerId = 0);
    /// A press on one frame and a release on the next.
    void Tap(Vector2 position, int fingerId = 0);
    /// Press at the first point, one frame per further point, release after the last.
    void Drag(const std::vector<Vector2>& path, int fingerId = 0);
    /// Press at `from`, move in `steps` even frames to `to`, release.
    void DragLine(Vector2 from, Vector2 to, int steps, int fingerId = 0);
    /// The back key (Escape) down for one frame.
    void PressBack();
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Scroll(Vector2 delta);
    /// A mouse press/release instead of a touch (authoring-tool style input).
    void MouseDown(Vector2 position, int button = 0);
    void MouseUp(int button = 0);
    void MouseMove(Vector2 position);

    /// Frames still scripted.
    [[nodiscard]] size_t PendingFrames() const { return script_.size(); }
    [[nodiscard]] bool Idle() const { return script_.empty(); }
    /// Fingers currently down.
    [[nodiscard]] bool AnyFingerDown() const;

private:
    friend class Input;
    /// The running App's driver while it lives: Input reads it many times a frame, and a
    /// service lookup each time showed in profiles.
    static inline InputDriver* live_ = nullptr;
    struct Event {
        enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp, Scroll, MouseDown, MouseUp, MouseMove };
        Kind kind;
        int id = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
    };
    using Frame = std::vector<Event>;
    /// The frame after the last one scripted (a new one).
    Frame& NextFrame();
    /// The last scripted frame, or a new one when none is waiting.
    Frame& LastFrame();
    void Apply();

    struct Finger {
        int id;
        Vector2 position;
        Vector2 lastPosition;
        TouchPhase phase;
        bool released;
    };

    std::deque<Frame> script_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keysDown_{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> keysUp_{};
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    std::array<bool, 3> realMouseHeld_{};
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    Vector2 realMousePosition_;
    Vector2 scroll_;
};

}  // namespace engine
