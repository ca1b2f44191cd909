#pragma once
// The component base of the Bexo classes: a cached transform.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

class BexoUnit : public engine::Behaviour {
public:
    /// The cached transform; empty until TF first fetches it.
    engine::Ref<engine::Transform> tf;

    /// The object's transform, fetched again when the cache is empty or its object is gone.
    [[nodiscard]] engine::Transform* TF() {
        if (!tf) tf = transform();
        return tf.get();
    }
};

}  // namespace game
