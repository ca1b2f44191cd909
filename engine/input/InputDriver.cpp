/*
 * Turns a queue of scripted events into the per-frame state that Input reads. Scripting calls only
 * append to the queue; the hook added by the constructor runs `Apply` in the Input step, which
 * takes at most one frame from the front. `Apply` ages the fingers, clears the one-frame flags,
 * replays the events, rebuilds the touch list and last derives the mouse from the first touch or
 * from the mouse events. Held keys, buttons and fingers carry over, so an empty queue means
 * nothing changes, not that everything is released.
 */
#include "engine/input/InputDriver.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Statics.h"

namespace engine {
namespace {
bool multiTouch = true;
const StaticReset multiTouchReset{multiTouch};
const StaticReset simulateReset{Input::simulateMouseWithTouches};
}  // namespace

bool Input::multiTouchEnabled() { return multiTouch; }
// The switch is read while the touch list is rebuilt, so a change shows from the next Input step.
void Input::SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }

namespace {

size_t KeyIndex(KeyCode key) { return static_cast<size_t>(key); }
KeyCode CheckedKey(KeyCode key) {
    // Checked while scripting, so the bad call itself throws and `Apply` can index the key arrays
    // without a test.
    if (key < KeyCode::None || key >= KeyCode::Count) throw std::invalid_argument("not a key");
    return key;
}
}  // namespace

InputDriver::InputDriver() {
    // The hook captures a raw `this`, so the driver must live as long as the hook can run.
    App::Current().AddHook(FramePhase::Input, 0, [this] { Apply(); });
    live_ = this;
}

InputDriver::~InputDriver() {
    // A newer driver may have taken over `live_`, and destroying an older one must not unregister
    // it.
    if (live_ == this) live_ = nullptr;
}

InputDriver& InputDriver::Current() { return App::Current().Service<InputDriver>(); }

InputDriver::Frame& InputDriver::NextFrame() {
    // Each call opens its own frame, so pressing two fingers with two calls puts them down on
    // consecutive frames.
    script_.emplace_back();
    return script_.back();
}

InputDriver::Frame& InputDriver::LastFrame() { return script_.empty() ? NextFrame() : script_.back(); }

void InputDriver::Press(Vector2 position, int fingerId) {
    NextFrame().push_back({Event::Kind::Press, fingerId, position});
}
void InputDriver::Move(Vector2 position, int fingerId) {
    NextFrame().push_back({Event::Kind::Move, fingerId, position});
}
void InputDriver::Release(int fingerId) { NextFrame().push_back({Event::Kind::Release, fingerId, {}}); }
void InputDriver::Cancel(int fingerId) { NextFrame().push_back({Event::Kind::Cancel, fingerId, {}}); }

void InputDriver::Tap(Vector2 position, int fingerId) {
    Press(position, fingerId);
    Release(fingerId);
}

void InputDriver::Drag(const std::vector<Vector2>& path, int fingerId) {
    // A path of three points takes four frames: press, two moves, release. A single point is the
    // same as a tap.
    if (path.empty()) return;
    Press(path.front(), fingerId);
    for (size_t i = 1; i < path.size(); ++i) Move(path[i], fingerId);
    Release(fingerId);
}

void InputDriver::DragLine(Vector2 from, Vector2 to, int steps, int fingerId) {
    std::vector<Vector2> path{from};
    // At least one step avoids a division by zero and makes the path reach `to`. From x 0 to 100
    // in 4 steps, the moves land on 25, 50, 75 and 100, six frames in all with press and release.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) path.push_back(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
    Drag(path, fingerId);
}

void InputDriver::PressBack() {
    KeyDown(KeyCode::Escape);
    KeyUp(KeyCode::Escape);
}
void InputDriver::KeyDown(KeyCode key) { NextFrame().push_back({Event::Kind::KeyDown, 0, {}, CheckedKey(key)}); }
void InputDriver::KeyUp(KeyCode key) { NextFrame().push_back({Event::Kind::KeyUp, 0, {}, CheckedKey(key)}); }
// Scrolling joins the last waiting frame, so a mouse move followed by a scroll acts in one frame.
// The delta travels in the event's position field.
void InputDriver::Scroll(Vector2 delta) { LastFrame().push_back({Event::Kind::Scroll, 0, delta}); }
void InputDriver::MouseDown(Vector2 position, int button) {
    NextFrame().push_back({Event::Kind::MouseDown, button, position});
}
void InputDriver::MouseUp(int button) { NextFrame().push_back({Event::Kind::MouseUp, button, {}}); }
void InputDriver::MouseMove(Vector2 position) { NextFrame().push_back({Event::Kind::MouseMove, 0, position}); }

bool InputDriver::AnyFingerDown() const {
    // A lifted finger stays listed until the next `Apply`, so it has to be left out here.
    return std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return !f.released; });
}

void InputDriver::Apply() {
    // Fingers lifted last frame are gone; the others stand still unless an event moves them.
    std::erase_if(fingers_, [](const Finger& f) { return f.released; });
    for (auto& f : fingers_) {
        f.phase = TouchPhase::Stationary;
        // Without this, the touch delta would keep growing from the point where the finger went
        // down.
        f.lastPosition = f.position;
    }
    keysDown_.fill(false);
    keysUp_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    scroll_ = {};
    // Button edges wait here until it is known whether a touch drives the mouse this frame.
    std::array<bool, 3> realDown{}, realUp{};

    if (!script_.empty()) {
        Frame frame = std::move(script_.front());
        script_.pop_front();
        for (const Event& e : frame) {
            auto finger = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == e.id; });
            switch (e.kind) {
                case Event::Kind::Press:
                    // Pressing a finger that is already down acts as a move, which keeps one entry
                    // per id.
                    if (finger == fingers_.end()) {
                        fingers_.push_back({e.id, e.position, e.position, TouchPhase::Began, false});
                    } else {
                        finger->position = e.position;
                        // A finger that lands and moves in one frame still reports `Began`, so
                        // game code does not miss its start.
                        if (finger->phase != TouchPhase::Began) finger->phase = TouchPhase::Moved;
                    }
                    break;
                case Event::Kind::Move:
                    if (finger != fingers_.end()) {
                        finger->position = e.position;
                        if (finger->phase != TouchPhase::Began) finger->phase = TouchPhase::Moved;
                    }
                    break;
                case Event::Kind::Release:
                case Event::Kind::Cancel:
                    if (finger != fingers_.end()) {
                        finger->phase = e.kind == Event::Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
                        // Only marked, not erased, so this frame's touch list can still show the
                        // `Ended` or `Canceled` phase.
                        finger->released = true;
                    }
                    break;
                case Event::Kind::KeyDown:
                    // Repeated key-down events while the key is held give no second down edge.
                    if (!keys_[KeyIndex(e.key)]) keysDown_[KeyIndex(e.key)] = true;
                    keys_[KeyIndex(e.key)] = true;
                    break;
                case Event::Kind::KeyUp:
                    if (keys_[KeyIndex(e.key)]) keysUp_[KeyIndex(e.key)] = true;
                    keys_[KeyIndex(e.key)] = false;
                    break;
                case Event::Kind::Scroll: scroll_ = scroll_ + e.position; break;
                case Event::Kind::MouseDown:
                    // The button number is not checked when scripted, so others are ignored here.
                    if (e.id >= 0 && e.id < 3) {
                        realDown[static_cast<size_t>(e.id)] = !realMouseHeld_[static_cast<size_t>(e.id)];
                        realMouseHeld_[static_cast<size_t>(e.id)] = true;
                        realMousePosition_ = e.position;
                    }
                    break;
                case Event::Kind::MouseUp:
                    if (e.id >= 0 && e.id < 3) {
                        realUp[static_cast<size_t>(e.id)] = realMouseHeld_[static_cast<size_t>(e.id)];
                        realMouseHeld_[static_cast<size_t>(e.id)] = false;
                    }
                    break;
                case Event::Kind::MouseMove: realMousePosition_ = e.position; break;
            }
        }
    }

    touches_.clear();
    for (const Finger& f : fingers_) {
        // Further fingers are still tracked but not reported while multi-touch is off.
        if (!multiTouch && !touches_.empty()) break;
        touches_.push_back({f.id, f.phase, f.position, f.position - f.lastPosition, f.position, 1});
    }

    const Vector2 previousMouse = mousePosition_;
    // A touch takes over the pointer, and the button edges collected from mouse events this frame
    // are dropped.
    if (Input::simulateMouseWithTouches && !touches_.empty()) {
        const Touch& primary = touches_.front();
        const bool lifted = primary.phase == TouchPhase::Ended || primary.phase == TouchPhase::Canceled;
        mouseDown_[0] = primary.phase == TouchPhase::Began;
        mouseUp_[0] = lifted;
        mouseHeld_[0] = !lifted;
        mousePosition_ = primary.position;
        // The pointer stays where the finger lifted, as a phone reports it.
        realMousePosition_ = primary.position;
        // A new touch may land far from the old pointer: from (10, 10) to (300, 200) would
        // otherwise count as a drag of (290, 190).
        mouseDelta_ = primary.phase == TouchPhase::Began ? Vector2{} : mousePosition_ - previousMouse;
        return;
    }
    for (size_t b = 0; b < 3; ++b) {
        mouseDown_[b] = realDown[b];
        mouseUp_[b] = realUp[b];
        mouseHeld_[b] = realMouseHeld_[b];
    }
    mousePosition_ = realMousePosition_;
    mouseDelta_ = mousePosition_ - previousMouse;
}

}  // namespace engine
