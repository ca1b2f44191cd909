#pragma once
// A place that accepts items: its mark's renderer gives the sorting order a placed item takes.

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HPlaceHolder : public HUMonoBehavior {
public:
    /// The place's mark (authored; may be inactive until an item hides into the place).
    engine::Ref<engine::Renderer> rendererr;

    /// World position.
    [[nodiscard]] engine::Vector3 GetPosition() { return Tf()->position(); }
    /// The mark's sorting order: the order a placed item takes.
    [[nodiscard]] int32_t GetLayer() const { return rendererr ? rendererr->sortingOrder : 0; }
    /// Shows the place, for items that hide into it.
    void OnAppear();
};

}  // namespace game
