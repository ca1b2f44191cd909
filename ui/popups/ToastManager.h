#pragma once
// Short texts that rise and fade out by themselves, over everything and blocking nothing: the
// free reward that must wait for tomorrow, a purchase that went through. Every toast is its own
// instance of "Pref_Toast"; toasts shown together overlap. Content keeps the manager across scene
// loads, and it installs itself as the core's ToastFacade when it wakes.

#include <string>

#include "core/facades/ToastFacade.h"
#include "engine/core/Statics.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"

namespace game {

class ToastManager : public engine::Behaviour {
public:
    static inline engine::Ref<ToastManager> ins;

    /// Where toasts are created.
    engine::Ref<engine::Transform> toastParent;
    /// The eases of the 1.2 s rise from y -100 to 100 and of the 0.6 s fades in and out.
    engine::AnimationCurve anicMove = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve anicFadeIn = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve anicFadeOut = engine::AnimationCurve::Linear(0, 0, 1, 1);

    /// Shows one toast with the text; returns at once. Nothing shows without a manager.
    static void Show(std::string content);

    void Awake() override;

private:
    // The class-wide Show, as the core reaches it.
    class CoreFacade final : public ToastFacade {
    public:
        void Show(std::string content) override { ToastManager::Show(std::move(content)); }
    };

    engine::Task<> ShowToast(std::string content);

    CoreFacade coreFacade_;

    static inline engine::StaticReset insReset{ins};
};

}  // namespace game
