/*
 * Animates a popup's panel in and out, using the group for alpha and input and the rect for place
 * and scale. Either part may be absent: without the rect only the fade runs, and without the group
 * closing comes down to the callback.
 */
#include "ui/popups/ForceAnchorByAds.h"

#include <memory>

#include "core/statics/Static.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/UITweens.h"
#include "services/ads/AdsManager.h"

namespace game {

namespace {
float FadeSeconds() { return Static::gameStatic ? Static::gameStatic->fDelayTimeFadeDialog : 0.4f; }
}  // namespace

void ForceAnchorByAds::Show() {
    const float fade = FadeSeconds();
    if (cgDialog) {
        cgDialog->interactable = true;
        cgDialog->blocksRaycasts = true;
        // Only for popups without a panel; with one, the fade is joined to the punch below and
        // must not start twice.
        if (!rectPanel) engine::tween::Fade(cgDialog.get(), 1, fade).SetUpdate(true);
    }
    if (!rectPanel) return;
    // Chosen at each opening, so a removal of ads shows in the position from the next Show on.
    rectPanel->SetAnchoredPosition(AdsManager::isRemoveAds() ? postRemoveAds : postNormal);
    // The punch's elasticity is the fade time, as the panels were tuned.
    engine::Sequence show = engine::tween::NewSequence();
    show.Append(engine::tween::PunchScale(rectPanel.get(), {0.1f, 0.1f, 0.1f}, 0.3f, 2, fade).SetEase(engine::Ease::InBack));
    // Joined, not appended: with a fade of 0.4 s beside the 0.3 s punch, the whole lasts 0.4 s,
    // not 0.7.
    if (cgDialog) show.Join(engine::tween::Fade(cgDialog.get(), 1, fade));
    show.AppendInterval(0).SetTarget(rectPanel.get()).SetUpdate(true);
}

engine::Task<> ForceAnchorByAds::Close(engine::Action<> callback) {
    // Only locals from here on: the callback usually destroys the popup that holds this record.
    const engine::Ref<engine::CanvasGroup> group = cgDialog;
    if (!group) {
        if (callback) callback();
        co_return;
    }
    const float half = FadeSeconds() * 0.5f;
    if (rectPanel) engine::tween::Scale(rectPanel.get(), 0.95f, half).SetEase(engine::Ease::OutBack).SetUpdate(true);
    auto done = std::make_shared<bool>(false);
    engine::tween::Fade(group.get(), 0, half)
        .SetUpdate(true)
        .OnComplete([callback] {
            if (callback) callback();
        })
        .OnKill([done] { *done = true; });
    co_await engine::WaitUntil([done] { return *done; });
}

}  // namespace game
