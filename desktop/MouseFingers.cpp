/*
 * Turns pointer, wheel and back-key calls into a queue of finger and key changes, and hands them
 * to an input driver one at a time. One gesture runs at a time: its opening call queues the
 * presses, its end queues the releases or cancels, and calls that do not fit the current gesture
 * are ignored. The back key shares the queue but is tracked apart from the gestures. Feed has to
 * be called repeatedly, since it both empties the queue and ends an idle pinch.
 */
#include "desktop/MouseFingers.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputDriver.h"

namespace desktop {
namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

MouseFingers::MouseFingers(int screenWidth, int screenHeight)
    : screen_(static_cast<float>(std::max(1, screenWidth)), static_cast<float>(std::max(1, screenHeight))) {}

engine::Vector2 MouseFingers::OnScreen(engine::Vector2 p) const {
    return {std::clamp(p.x, 0.0f, screen_.x), std::clamp(p.y, 0.0f, screen_.y)};
}

void MouseFingers::Press(int finger, engine::Vector2 at) {
    pending_.push_back({Change::Kind::Press, finger, OnScreen(at)});
}

void MouseFingers::Move(int finger, engine::Vector2 at) {
    at = OnScreen(at);
    // Searches back for this finger's newest change, passing over the other finger and the back
    // key. A waiting move is overwritten; a press or a lift ends the search, so the finger still
    // goes down where it was pressed.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        if (it->finger != finger || it->kind == Change::Kind::KeyDown || it->kind == Change::Kind::KeyUp) continue;
        if (it->kind == Change::Kind::Move) {
            it->at = at;
            return;
        }
        break;
    }
    pending_.push_back({Change::Kind::Move, finger, at});
}

void MouseFingers::Lift(int finger, Change::Kind kind) {
    pending_.push_back({kind, finger, {}});
}

// Two fingers on either side of the centre, `offset` from it.
void MouseFingers::PlaceTwo(engine::Vector2 centre, engine::Vector2 offset, bool press) {
    if (press) {
        Press(0, centre - offset);
        Press(1, centre + offset);
    } else {
        Move(0, centre - offset);
        Move(1, centre + offset);
    }
}

void MouseFingers::LeftDown(engine::Vector2 screen) {
    if (gesture_ != Gesture::None) return;
    gesture_ = Gesture::Finger;
    anchor_ = screen;
    Press(0, screen);
}

void MouseFingers::LeftUp(engine::Vector2 screen) {
    if (gesture_ != Gesture::Finger) return;
    // anchor_ holds the last point given to LeftDown or MoveTo, so letting go at that same point
    // queues no move and a plain click stays a press and a release.
    if (screen != anchor_) Move(0, screen);
    Lift(0, Change::Kind::Release);
    gesture_ = Gesture::None;
}

void MouseFingers::RightDown(engine::Vector2 screen) {
    if (gesture_ != Gesture::None) return;
    gesture_ = Gesture::Turn;
    anchor_ = screen;
    PlaceTwo(anchor_, {kTurnSpread, 0}, true);
}

void MouseFingers::RightUp() {
    if (gesture_ != Gesture::Turn) return;
    Lift(0, Change::Kind::Release);
    Lift(1, Change::Kind::Release);
    gesture_ = Gesture::None;
}

void MouseFingers::MoveTo(engine::Vector2 screen) {
    if (gesture_ == Gesture::Finger) {
        anchor_ = screen;
        Move(0, screen);
    } else if (gesture_ == Gesture::Turn) {
        // The anchor stays where the drag began, so the angle follows the whole distance and not
        // the single steps. On a screen 1080 wide, 270 pixels to the right give pi / 4, which puts
        // finger 1 about (106, 106) from the anchor.
        const float angle = kPi * (screen.x - anchor_.x) / screen_.x;
        PlaceTwo(anchor_, {kTurnSpread * std::cos(angle), kTurnSpread * std::sin(angle)}, false);
    }
}

void MouseFingers::Wheel(float notches, engine::Vector2 screen) {
    if (notches == 0 || !std::isfinite(notches)) return;
    // The first notch fixes the centre; later notches of the same pinch keep it even when the
    // pointer has moved.
    if (gesture_ == Gesture::None) {
        gesture_ = Gesture::Pinch;
        anchor_ = screen;
        pinchSpread_ = kPinchSpread;
        PlaceTwo(anchor_, {pinchSpread_, 0}, true);
    }
    if (gesture_ != Gesture::Pinch) return;
    pinchIdleFrames_ = 0;
    // From the starting 150, one notch gives 187.5 and a notch the other way 120. The lower bound
    // of 18.75 keeps the two fingers from meeting.
    pinchSpread_ = std::clamp(pinchSpread_ * std::pow(kPinchPerNotch, notches), kPinchSpread / 8, screen_.x / 2);
    PlaceTwo(anchor_, {pinchSpread_, 0}, false);
}

void MouseFingers::BackDown() {
    if (backDown_) return;
    backDown_ = true;
    pending_.push_back({Change::Kind::KeyDown, -1, {}});
}

void MouseFingers::BackUp() {
    if (!backDown_) return;
    backDown_ = false;
    pending_.push_back({Change::Kind::KeyUp, -1, {}});
}

void MouseFingers::CancelAll() {
    if (gesture_ == Gesture::None) return;
    // Changes already queued stay, so a press still waiting reaches the driver before its cancel.
    // The back key is not touched.
    Lift(0, Change::Kind::Cancel);
    if (gesture_ != Gesture::Finger) Lift(1, Change::Kind::Cancel);
    gesture_ = Gesture::None;
}

bool MouseFingers::Idle() const { return pending_.empty() && gesture_ == Gesture::None; }

void MouseFingers::Feed(engine::InputDriver& driver) {
    // Idle frames count only while the queue is empty, so a pinch still being handed over does not
    // time out.
    if (pending_.empty() && gesture_ == Gesture::Pinch && ++pinchIdleFrames_ >= kPinchHoldFrames) {
        Lift(0, Change::Kind::Release);
        Lift(1, Change::Kind::Release);
        gesture_ = Gesture::None;
    }
    // While the driver is busy the change stays at the front of the queue for a later call.
    if (pending_.empty() || !driver.Idle()) return;
    const Change change = pending_.front();
    pending_.pop_front();
    switch (change.kind) {
        case Change::Kind::Press: driver.Press(change.at, change.finger); break;
        case Change::Kind::Move: driver.Move(change.at, change.finger); break;
        case Change::Kind::Release: driver.Release(change.finger); break;
        case Change::Kind::Cancel: driver.Cancel(change.finger); break;
        case Change::Kind::KeyDown: driver.KeyDown(engine::KeyCode::Escape); break;
        case Change::Kind::KeyUp: driver.KeyUp(engine::KeyCode::Escape); break;
    }
}

}  // namespace desktop
