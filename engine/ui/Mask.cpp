/*
 * Looks up the masking graphic on every call, so masking follows that graphic being enabled or
 * disabled.
 */
#include "engine/ui/Mask.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Mask::graphic() const {
    auto* g = GetComponent<Graphic>();
    return g && g->isActiveAndEnabled() ? g : nullptr;
}

bool Mask::MaskEnabled() const {
    return isActiveAndEnabled() && graphic() != nullptr;
}

}  // namespace engine
