#pragma once
// Sizes or places a camera once, on its first frame, so that a quad in the scene fits inside the
// view (Fit) or covers it (Fill).

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

class CameraMatchWorldBound : public engine::Behaviour {
public:
    enum class ScaleMode { Fit = 0, Fill = 1 };

    /// The quad: its local scale x and y are its width and height, its position its centre.
    engine::Ref<engine::Transform> quadTransform;
    ScaleMode scaleMode = ScaleMode::Fit;
    /// Factor on the orthographic size.
    float scaleMul = 1;
    /// Which part of the quad an orthographic view keeps to: (0, 0) the centre, (±1, ±1) the
    /// edges.
    engine::Vector2 anchor;

    /// An orthographic camera gets its size and is placed 10 units in front of the quad; a
    /// perspective one moves only in depth.
    void AdjustCamera();
    /// The world rectangle the orthographic camera on this object shows.
    [[nodiscard]] engine::Rect GetScreenWorldBoundary() const;

    void Start() override { AdjustCamera(); }
};

}  // namespace game
