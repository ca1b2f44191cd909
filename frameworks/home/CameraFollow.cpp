/*
 * Slides the camera to a pan limit while an object is being dragged. Start waits for the room's
 * controller, then listens for the two drag events or disables the component. The begin event
 * stores the object and its position, and Update measures the object's displacement from there
 * each frame. CameraMoveConfig decides whether that brings the view near a limit, and only then
 * does a tween start.
 */
#include "frameworks/home/CameraFollow.h"

#include <string_view>

#include "core/vocabulary/GameEnums.h"
#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "foundation/host/HEvent.h"
#include "frameworks/corvad/CorvadLevelBase.h"

namespace game {

namespace {
std::string_view BeginDragEvent() { return ToString(KeyAction::Evt_ItemBeginDrag); }
std::string_view DropEvent() { return ToString(KeyAction::Evt_ItemDrop); }
}  // namespace

void CameraFollow::Start() { Subscribe().Forget(); }

engine::Task<> CameraFollow::Subscribe() {
    co_await engine::BindTo(this);
    // The room's controller is made before any first frame of the room, so this ends at once.
    co_await engine::WaitUntil([] { return static_cast<bool>(CorvadLevelBase::instance); });
    // Read once, before subscribing: turning the setting on later has no effect, because no
    // listener was added.
    if (!CorvadLevelBase::instance->cameraFunction.UsingCameraFollow) {
        SetEnabled(false);
        co_return;
    }
    camera = gameObject()->GetComponent<engine::Camera>();
    HEvent::AddListener(BeginDragEvent(), HEvent::Event::Bind(this, &CameraFollow::Evt_ItemBeginDrag));
    HEvent::AddListener(DropEvent(), HEvent::Event::Bind(this, &CameraFollow::Evt_ItemDrop));
    subscribed_ = true;
}

void CameraFollow::Evt_ItemBeginDrag(const std::vector<std::any>& args) {
    // The cast needs exactly an engine::Transform*: another stored type, even a Ref, throws
    // bad_any_cast, and an empty list throws at at(0). A null pointer ends the follow.
    auto* followed = std::any_cast<engine::Transform*>(args.at(0));
    transItemFollow = followed;
    if (followed) lastPositionItemFollow = followed->position();
}

void CameraFollow::Evt_ItemDrop(const std::vector<std::any>& /*args*/) { transItemFollow = nullptr; }

void CameraFollow::Update() {
    if (!transItemFollow || !camera || !CorvadLevelBase::instance) return;
    const engine::Vector3 d = transItemFollow->position() - lastPositionItemFollow;
    const CameraMoveConfig& config = CorvadLevelBase::instance->cameraFunction.cameraMoveConfig;
    const auto [near, target] = config.ValidTargetPosWithFollowFunction(transform()->position() + d, *camera, {d.x, d.y});
    if (!near || (followTween_.IsActive() && target == followTarget_)) return;
    // Clears other moves of this transform too, such as a pan from CameraMove, so that two tweens
    // don't pull the camera to different places.
    engine::tween::KillTweensOf(camera->transform());
    followTarget_ = target;
    // Lasts ten times the current frame: at 0.02 s a frame, 0.2 s.
    followTween_ = engine::tween::Move(camera->transform(), target, 10 * engine::Time::deltaTime()).SetEase(config.easeCameraMove);
}

void CameraFollow::OnDestroy() {
    if (!subscribed_) return;
    HEvent::RemoveListener(BeginDragEvent(), HEvent::Event::Bind(this, &CameraFollow::Evt_ItemBeginDrag));
    HEvent::RemoveListener(DropEvent(), HEvent::Event::Bind(this, &CameraFollow::Evt_ItemDrop));
}

}  // namespace game
