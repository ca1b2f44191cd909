#pragma once
// How a popup's panel comes and goes: placed higher while a banner may show, punched in and
// faded on unscaled time, so popups animate while a full-screen ad holds the game's clock.

#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct ForceAnchorByAds {
    /// The panel's group: alpha, interaction and touch blocking. A popup without one shows and
    /// closes at once.
    engine::Ref<engine::CanvasGroup> cgDialog;
    engine::Ref<engine::RectTransform> rectPanel;
    /// Anchored position of the panel when ads are removed, in canvas units.
    engine::Vector2 postRemoveAds{0, 0};
    /// Anchored position otherwise, leaving room for the banner.
    engine::Vector2 postNormal{0, 200};

    /// Places the panel and starts its punch and fade-in; returns at once.
    void Show();
    /// Shrinks and fades the panel out over half the fade time, then runs `callback`; completes
    /// on the first frame after. Completes too when the panel dies first (without the callback).
    engine::Task<> Close(engine::Action<> callback);
};

}  // namespace game
