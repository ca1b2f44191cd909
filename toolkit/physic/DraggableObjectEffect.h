#pragma once
// Eases a sprite between a placed look and a dragging look (offset from the dragged object,
// turn, colour, scale) for a short while after each pick and release, on the game clock.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "toolkit/physic/DraggableObject.h"

namespace game {

class DraggableObjectEffect : public engine::Behaviour {
public:
    engine::Ref<DraggableObject> _draggableObject;
    /// Share of the way per frame is lerpSpeed × frame time × 50.
    float lerpSpeed = 0.2f;
    float _timeStartLerp = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Seconds after a change of look during which the sprite is eased.
    float durationLerp = 0.25f;
    /// World offset from the dragged object.
    engine::Vector3 offsetPlaced;
    /// Degrees about z.
    float rotationPlaced = 0;
    engine::Color colorPlaced = engine::Color::white();
    /// Factor on the sprite's scale when created.
    float scalePlaced = 1;
    engine::Vector3 offsetDragging;
    float rotationDragging = 0;
    engine::Color colorDragging = engine::Color::white();
    float scaleDragging = 1;
    engine::Vector3 _originScale;
    engine::Quaternion _desiredRotation;
    engine::Color _desiredColor;
    engine::Vector3 _desiredScale;
    engine::Vector3 _desiredOffsetPosition;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPick();
    void OnRelease();
    void SetTargets(engine::Vector3 offset, float rotation, engine::Color color, float scale);
};

}  // namespace game
