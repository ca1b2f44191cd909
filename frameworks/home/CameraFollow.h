#pragma once
// The edge follow of a dragged object: while "Evt_ItemBeginDrag" has given it an object and no
// "Evt_ItemDrop" has come, the camera slides to the pan area's edge the object nears. Nothing
// publishes the two events today, so the follow waits idle.

#include <any>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace game {

class CameraFollow : public engine::Behaviour {
public:
    /// Its own camera component.
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> transItemFollow;
    /// The followed object's position when the follow began; never renewed.
    engine::Vector3 lastPositionItemFollow;

    /// The first argument must be the dragged object's transform.
    void Evt_ItemBeginDrag(const std::vector<std::any>& args);
    void Evt_ItemDrop(const std::vector<std::any>& args);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Task<> Subscribe();
    bool subscribed_ = false;
    // A tween made during a frame first advances in the next one: one made anew every frame
    // would never move, so a move to a limit already under way goes on.
    engine::Tween followTween_;
    engine::Vector3 followTarget_;
};

}  // namespace game
