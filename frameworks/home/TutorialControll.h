#pragma once
// The home room's first tutorial: it dims the room and leads the player with a pointing hand
// through four steps (tap the box, drag the first object to its place, tap the box again, drag
// the second object), then clears the tutorial flag and removes itself. While it runs the box
// and the objects answer only when they are the current step's object.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class TutorialControll : public engine::Behaviour {
public:
    /// The tutorial made last; null once it is destroyed.
    static inline engine::Ref<TutorialControll> instance;

    /// The dimming background; it carries a sprite renderer.
    engine::Ref<engine::GameObject> gobBackgroundTut;
    engine::Ref<engine::GameObject> gobHandTut;
    /// Per step (index step - 1): the box for steps 1 and 3, the first and second object out of
    /// the box for steps 2 and 4.
    std::vector<engine::Ref<engine::GameObject>> gobTutorialItemStep;
    /// Per step, the target marker; steps 2 and 4 use theirs.
    std::vector<engine::Ref<engine::GameObject>> gobPointTargetStep;
    /// The current step, 1 to 4; 5 once over.
    int32_t stepTutorial = 1;

    static constexpr int32_t kStepOver = 5;
    /// Alpha of the dimming background while a step is shown.
    static constexpr float kDimAlpha = 0.4f;

    /// true: shows the background and starts step 1 at the room's ReadyPlay; false: hides it.
    void SetUptutorial(bool isShow);
    /// Whether the scene object's name is the current step's object (ordinal, case-sensitive).
    [[nodiscard]] bool isCheckItemWithStep(const std::string& name) const;
    /// A pick of a drag step's object hides the hand.
    void BeginDrag(engine::GameObject* item);
    void Dragging(engine::GameObject* /*item*/) {}
    /// After a failed drop of the step's object: the hint starts again from where it lies.
    void Dropping(engine::GameObject* item);
    /// The step's object was placed: the step is done.
    void ItemTrueSlot(engine::GameObject* item);
    /// Advances to the next step; after the fourth the tutorial ends.
    void CompletedTutorialStep();

    void Awake() override;
    void OnDestroy() override;
    void OnGamePlayChangeState(const std::vector<std::any>& args);

private:
    engine::Routine StepTap(int32_t step);
    engine::Routine StepDrag(int32_t step);
    engine::Routine RestartHint(int32_t step);
    /// The hand from under the step's object toward the target marker, again every second.
    engine::Routine PointToTarget(int32_t step);
    void FadeBackground(float alpha, float seconds);
    [[nodiscard]] engine::GameObject* StepObject(int32_t step) const;
    [[nodiscard]] engine::GameObject* StepTarget(int32_t step) const;
    void EndTutorial();

    bool subscribed_ = false;

    static inline engine::StaticReset instanceReset{instance};
};

}  // namespace game
