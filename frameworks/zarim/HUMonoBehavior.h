#pragma once
// The component base of the Zarim classes: a cached transform.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

class HUMonoBehavior : public engine::Behaviour {
public:
    /// The cached transform; empty until Tf first fetches it.
    engine::Ref<engine::Transform> tf;

    /// The object's transform, fetched again when the cache is empty or its object is gone.
    [[nodiscard]] engine::Transform* Tf() {
        if (!tf) tf = transform();
        return tf.get();
    }
};

}  // namespace game
