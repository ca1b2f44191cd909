#pragma once
// Drag-to-pan of the home room's camera: a touch that starts on a pan surface moves the camera
// with the finger, kept inside the room's authored area. A touch on a loose object never pans.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace game {

class CameraMove : public engine::Behaviour {
public:
    /// The pan surface the last press hit, until the next release.
    engine::Ref<engine::GameObject> gobSelected;
    /// The finger's world point minus the camera's position at the last event.
    engine::Vector3 lastMovePost;
    engine::Ref<engine::Camera> camera;
    /// A pan is running.
    bool isCanMove = false;

    // Virtual operations, in slot order; each takes a screen point.
    virtual void BeganEvent(engine::Vector2 screen);
    virtual void MoveEvent(engine::Vector2 screen);
    virtual void UpEvent(engine::Vector2 screen);

    /// Enables or disables panning and keeps the camera.
    void SetUp(bool enabled, engine::Camera* roomCamera);
    /// Reads the first finger while the room allows interaction.
    void Update() override;

    /// Squared world units below which a finger movement moves nothing.
    static constexpr float kStill = 1e-10f;

private:
    // A tween made during a frame first advances in the next one, after that frame's input: each
    // move builds on where the last is taking the camera, so it keeps up with the finger.
    engine::Tween panTween_;
    engine::Vector3 panTarget_;
};

}  // namespace game
