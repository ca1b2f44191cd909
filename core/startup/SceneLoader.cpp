#include "core/startup/SceneLoader.h"

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

bool PlayerDataReady() {
    return LevelManager::ins && LevelManager::ins->isReady && GameData::ins && GameData::ins->isDataAvail();
}

}  // namespace

void SceneLoader::Awake() { ins = this; }

void SceneLoader::StopLogoAnimations() {
    engine::tween::KillTweensOf(imageLogo2.get());
    engine::tween::KillTweensOf(imageLogo2->rectTransform());
}

engine::Task<> SceneLoader::Load(std::string sceneName) {
    if (isLoading_) {
        engine::Log::Warning("SceneLoader: '" + sceneName + "' is refused while another scene loads");
        co_return;
    }
    isLoading_ = true;
    // Each phase's flag is cleared however the load ends, so a failed load does not lock the
    // loader for the run. The loading phase hands over to the fade-out once the scene activates.
    struct Phase {
        engine::Ref<SceneLoader> loader;
        bool SceneLoader::*flag;
        ~Phase() {
            if (loader) loader.get()->*flag = false;
        }
    } loading{this, &SceneLoader::isLoading_};
    co_await engine::BindTo(this);
    // Asked while the previous load fades out: shown once that has hidden the screen, which
    // would otherwise hide this load's screen too.
    if (fadingOut_) co_await engine::WaitUntil([this] { return !fadingOut_; });

    StopLogoAnimations();
    loadSceneProgress->SetFillAmount(0);
    imageLogo2->color = engine::Color(1, 1, 1, 0);
    imageLogo2->rectTransform()->SetAnchoredPosition({0, 0});
    gobLoading->SetActive(true);
    engine::tween::Fade(cvg.get(), 1, 0.2f);

    asyncLoad = engine::SceneManager::LoadSceneAsync(sceneName);
    if (!asyncLoad) co_return;  // the engine has logged the unknown scene; the screen stays up
    asyncLoad->allowSceneActivation = false;

    co_await engine::Delay(200, engine::DelayClock::Unscaled);
    engine::tween::Fade(imageLogo2.get(), 1, 0.4f);
    co_await engine::Delay(500);
    engine::RectTransform* logo = imageLogo2->rectTransform();
    engine::tween::AnchoredPositionY(logo, -371, 0.4f).OnComplete([logo = engine::Ref(logo)] {
        if (logo) engine::tween::AnchoredPositionY(logo, -350, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
    });
    co_await engine::Delay(400);
    engine::tween::FillAmount(loadSceneProgress.get(), 1.05f, 1);
    co_await engine::Delay(1000, engine::DelayClock::Unscaled);

    co_await engine::WaitUntil([this] { return PlayerDataReady() || loadSceneProgress->fillAmount() >= 1; });
    asyncLoad->allowSceneActivation = true;
    isLoading_ = false;
    loading.loader = nullptr;
    fadingOut_ = true;
    const Phase fading{this, &SceneLoader::fadingOut_};
    engine::tween::Fade(cvg.get(), 0, 0.2f);
    co_await engine::Delay(200, engine::DelayClock::Unscaled);
    gobLoading->SetActive(false);
    StopLogoAnimations();
}

}  // namespace game
