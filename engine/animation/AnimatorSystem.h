#pragma once
// Evaluates every enabled Animator, then advances every enabled legacy Animation, in
// FramePhase::Animate on scaled time. Players enabled during the pass join from the next frame.

#include <vector>

#include "engine/app/App.h"
#include "engine/object/Ref.h"

namespace engine {

class Animation;
class Animator;

class AnimatorSystem : public AppService {
public:
    /// Before the particles (30) and the audio (40).
    static constexpr int kAnimateOrder = 10;

    AnimatorSystem();

    /// The running App's animator system.
    [[nodiscard]] static AnimatorSystem& Current();

private:
    friend class Animator;
    friend class Animation;
    void Track(Animator* animator);
    void Track(Animation* animation);
    void Advance();
    template <typename T, typename StepFn>
    static void StepAll(std::vector<Ref<T>>& players, StepFn step);

    // Players that were enabled; disabled and destroyed ones leave at the next pass.
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
