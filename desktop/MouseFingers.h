#pragma once
// The mouse and keyboard as a phone's fingers and back key: the left button is the first finger
// (down, moved while held, up; a press and release without motion is a tap), the wheel pinches
// two fingers about the pointer, a right-drag turns two fingers about where it began, Escape is
// the back key. Points are on the game's screen (pixels from the bottom left).

#include <deque>

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace engine {
class InputDriver;
}

namespace desktop {

class MouseFingers {
public:
    /// Half the distance between the two fingers of a pinch when it starts, in screen pixels.
    static constexpr float kPinchSpread = 150;
    /// How much one notch of the wheel spreads (away from the user) or closes a pinch.
    static constexpr float kPinchPerNotch = 1.25f;
    /// Frames without a wheel notch after which a pinch lifts its fingers.
    static constexpr int kPinchHoldFrames = 8;
    /// Half the distance between the two fingers of a turn, in screen pixels.
    static constexpr float kTurnSpread = 150;

    /// `screenWidth` and `screenHeight`: the game's screen in pixels; a drag across its whole
    /// width turns two fingers half a turn.
    MouseFingers(int screenWidth, int screenHeight);

    void LeftDown(engine::Vector2 screen);
    void LeftUp(engine::Vector2 screen);
    void RightDown(engine::Vector2 screen);
    void RightUp();
    /// The pointer moved (with or without a button held).
    void MoveTo(engine::Vector2 screen);
    /// Notches of the wheel, positive away from the user (spreads the fingers: zooms in).
    void Wheel(float notches, engine::Vector2 screen);
    void BackDown();
    void BackUp();
    /// The window lost the pointer: every finger down is taken away, as the system does on a phone.
    void CancelAll();

    /// Hands the driver the next change once it has applied the last one. Called once a frame
    /// before the driver's Input step, so that a press and a release never share a frame and each
    /// frame sees where the fingers are now (moves waiting for their frame are merged).
    void Feed(engine::InputDriver& driver);
    /// Nothing is waiting to be handed over and no finger is down.
    [[nodiscard]] bool Idle() const;

private:
    enum class Gesture { None, Finger, Turn, Pinch };
    struct Change {
        enum class Kind { Press, Move, Release, Cancel, KeyDown, KeyUp };
        Kind kind;
        int finger = 0;
        engine::Vector2 at;
    };

    void Press(int finger, engine::Vector2 at);
    /// Merged into a move of the same finger that still waits for its frame.
    void Move(int finger, engine::Vector2 at);
    void Lift(int finger, Change::Kind kind);
    void PlaceTwo(engine::Vector2 centre, engine::Vector2 offset, bool press);
    [[nodiscard]] engine::Vector2 OnScreen(engine::Vector2 p) const;

    engine::Vector2 screen_;
    std::deque<Change> pending_;
    Gesture gesture_ = Gesture::None;
    engine::Vector2 anchor_;
    float pinchSpread_ = kPinchSpread;
    int pinchIdleFrames_ = 0;
    bool backDown_ = false;
};

}  // namespace desktop
