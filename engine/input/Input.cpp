/*
 * Answers questions about touches, mouse and keys from the state the driver prepared in the
 * frame's Input step, without changing it. State queries look up the driver on each call; without
 * one they give zero, false or an empty list, except the single-touch getter, which throws.
 */
#include "engine/input/Input.h"

#include <cstring>
#include <stdexcept>

#include "engine/input/InputDriver.h"

namespace engine {
namespace {
// Lets `touches()` return a reference even when there is no driver.
const std::vector<Touch> kNoTouches;
size_t Index(KeyCode key) { return static_cast<size_t>(key); }
// `Count` is one past the last slot of the key arrays, so it must be refused before indexing.
bool ValidKey(KeyCode key) { return key >= KeyCode::None && key < KeyCode::Count; }
bool ValidButton(int button) { return button >= 0 && button < 3; }
}  // namespace

InputDriver* Input::Driver() {
    // The first lookup falls through to the App's service, whose constructor sets `live_`; later
    // calls return here.
    if (InputDriver* live = InputDriver::live_) return live;
    App* app = App::TryCurrent();
    return app ? &app->Service<InputDriver>() : nullptr;
}

int Input::touchCount() {
    auto* d = Driver();
    return d ? static_cast<int>(d->touches_.size()) : 0;
}

Touch Input::GetTouch(int index) {
    auto* d = Driver();
    if (!d || index < 0 || index >= static_cast<int>(d->touches_.size()))
        throw std::out_of_range("Index out of bounds.");
    return d->touches_[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    auto* d = Driver();
    // The driver clears and refills this list every Input step, so copy it to keep touches longer.
    return d ? d->touches_ : kNoTouches;
}

bool Input::touchSupported() { return true; }

bool Input::GetMouseButton(int button) {
    auto* d = Driver();
    return d && ValidButton(button) && d->mouseHeld_[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) {
    auto* d = Driver();
    return d && ValidButton(button) && d->mouseDown_[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    auto* d = Driver();
    return d && ValidButton(button) && d->mouseUp_[static_cast<size_t>(button)];
}
Vector3 Input::mousePosition() {
    auto* d = Driver();
    return d ? Vector3(d->mousePosition_.x, d->mousePosition_.y, 0) : Vector3();
}
Vector2 Input::mouseScrollDelta() {
    auto* d = Driver();
    return d ? d->scroll_ : Vector2();
}

float Input::GetAxis(const char* name) {
    auto* d = Driver();
    if (!d || !name) return 0;
    // A move of 25 pixels gives 2.5.
    if (std::strcmp(name, "Mouse X") == 0) return d->mouseDelta_.x * 0.1f;
    if (std::strcmp(name, "Mouse Y") == 0) return d->mouseDelta_.y * 0.1f;
    // The arrows give exactly -1, 0 or 1 without smoothing, and holding both cancels to 0.
    if (std::strcmp(name, "Horizontal") == 0)
        return (d->keys_[Index(KeyCode::RightArrow)] ? 1.f : 0.f) - (d->keys_[Index(KeyCode::LeftArrow)] ? 1.f : 0.f);
    if (std::strcmp(name, "Vertical") == 0)
        return (d->keys_[Index(KeyCode::UpArrow)] ? 1.f : 0.f) - (d->keys_[Index(KeyCode::DownArrow)] ? 1.f : 0.f);
    if (std::strcmp(name, "Mouse ScrollWheel") == 0) return d->scroll_.y * 0.1f;
    return 0;
}

bool Input::GetKey(KeyCode key) {
    auto* d = Driver();
    return d && ValidKey(key) && d->keys_[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    auto* d = Driver();
    return d && ValidKey(key) && d->keysDown_[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    auto* d = Driver();
    return d && ValidKey(key) && d->keysUp_[Index(key)];
}
bool Input::anyKeyDown() {
    auto* d = Driver();
    if (!d) return false;
    for (bool down : d->keysDown_)
        if (down) return true;
    // Mouse buttons count as keys here, and so does a new first touch while it simulates the
    // mouse.
    return d->mouseDown_[0] || d->mouseDown_[1] || d->mouseDown_[2];
}

}  // namespace engine
