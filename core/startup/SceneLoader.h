#pragma once
// The one way whole scenes are replaced: behind the loading screen, with the new scene's
// activation held until the logo and progress sequence has run and the player data is there.

#include <string>

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class SceneLoader : public engine::Behaviour {
public:
    /// The single instance, set when it wakes.
    static inline engine::Ref<SceneLoader> ins;

    /// The loading screen, shown while a scene loads.
    engine::Ref<engine::GameObject> gobLoading;
    /// Fades the loading screen in and out.
    engine::Ref<engine::CanvasGroup> cvg;
    /// The progress bar, drawn by its fill amount (0 to 1).
    engine::Ref<engine::Image> loadSceneProgress;
    /// The logo that fades in and bobs while loading.
    engine::Ref<engine::Image> imageLogo2;

    /// Replaces every scene but the kept objects by `sceneName` behind the loading screen; the
    /// screen stays at least about 2.3 s. A call while the previous load's screen fades out (its
    /// scene already active) starts once the fade-out ends; a call while another load has not yet
    /// activated its scene, or already waits for a fade-out, is refused with one log line, since
    /// both would drive the one loading screen. An unknown scene leaves the screen up.
    engine::Task<> Load(std::string sceneName);
    /// A load started by Load has not finished yet, fade-out included.
    [[nodiscard]] bool isLoading() const { return isLoading_ || fadingOut_; }

    void Awake() override;

private:
    void StopLogoAnimations();

    engine::AsyncOperationHandle asyncLoad;
    bool isLoading_ = false;  // from the call until the scene may activate
    bool fadingOut_ = false;  // from then until the screen is hidden

    static inline engine::StaticReset insReset{ins};
};

}  // namespace game
