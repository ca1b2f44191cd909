#pragma once
// The Compass marker of the Kestrum rooms: shown beside the slot of a marked item at a random
// angle, grown by the item's size and spinning slowly about its own z axis.

#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "frameworks/kestrum/SoundData.h"
#include "frameworks/zarim/ConfigCompassScale.h"

namespace game::kestrum {

class CompassController : public engine::Behaviour {
public:
    /// The first entry for a size is used.
    std::vector<ConfigCompassScale> _configs;
    SoundData _activeSoundData;
    /// Degrees per second, in the negative sense about z.
    float _rotationSpeed = 10;
    /// Seconds of the grow.
    float _scaleDuration = 0.5f;
    /// Units from the target, in the marker's parent space.
    float _radius = 0.5f;

    [[nodiscard]] engine::Transform* Target() const { return _target.get(); }
    [[nodiscard]] ItemSize Size() const { return _size; }

    /// Shows the marker beside `target` for an item of `size`; nothing for a null target (an
    /// item with no free slot has no place to show).
    void Show(engine::Transform* target, ItemSize size);
    void Hide();
    /// Grows from the size's disappear scale to its appear scale and resets the local rotation.
    void UpdateState();

    void Update() override;

private:
    engine::Ref<engine::Transform> _target;
    ItemSize _size = ItemSize::Small;
};

}  // namespace game::kestrum
