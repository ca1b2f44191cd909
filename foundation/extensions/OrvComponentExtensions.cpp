#include "foundation/extensions/OrvComponentExtensions.h"

#include "foundation/extensions/OrvTransformExtensions.h"

namespace game::OrvExtensionMethods {

engine::GameObject* InstantiatePrefab(engine::GameObject* object, const engine::Prefab& prefab, bool resetScale,
                                      bool resetPos) {
    engine::GameObject* copy = engine::Instantiate(prefab, object->transform(), true);
    if (!copy) return nullptr;
    ZeroToParent(copy->transform(), resetPos, false, resetScale);
    return copy;
}

}  // namespace game::OrvExtensionMethods
