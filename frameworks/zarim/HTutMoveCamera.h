#pragma once
// The camera-pan tutorial: a hand sweeps between two marks until the first touch, once per
// installation ("TutMoveCamera" in the key-value store).

#include "engine/core/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class HTutMoveCamera : public engine::Behaviour {
public:
    /// The tutorial's interface object, shown while it runs.
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::RectTransform> hand;
    /// The hand's turning points.
    engine::Ref<engine::RectTransform> leftBound;
    engine::Ref<engine::RectTransform> rightBound;
    /// Interface units per second.
    float speedHandMove = 1;
    bool isHandMoveRight = true;
    bool isHandMoving = false;
    bool isStartTut = false;
    engine::MulticastAction<> OnDoneTutorial;

    /// Calls back at once (and goes) when the tutorial was done before; otherwise shows it.
    void StartTut();
    [[nodiscard]] bool IsDoneTut() const;
    /// One frame of the tutorial.
    void OnTut();
    void Update() override { OnTut(); }

private:
    void Finish();
};

}  // namespace game
