/*
 * Turns the screen's safe area and the banner height into the panel's vertical anchors. Start
 * measures at once and Update repeats it after a counted number of frames; both go through
 * CalculatorPanel, which tweens only when the result differs from the last applied one.
 */
#include "core/startup/NotchFix.h"

#include <stdexcept>

#include "core/data/GameData.h"
#include "core/facades/AdFacade.h"
#include "engine/app/Screen.h"
#include "engine/math/Rect.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "platform/core/Services.h"

namespace game {
namespace {

// The ad SDK's density reads low on most phones for the banner's real height.
float AdjustedDensity(float density) {
    // A density of 2.0 becomes 2.4, 2.6 becomes 2.8, and 3.0 stays.
    if (density < 2.5f) return density + 0.4f;
    if (density < 2.9f) return density + 0.2f;
    return density;
}

}  // namespace

void NotchFix::Start() { CalculatorPanel(); }

void NotchFix::Update() {
    if (++m_intFrameRefresh < m_intMaxFrameRefresh) return;
    m_intFrameRefresh = 0;
    CalculatorPanel();
}

void NotchFix::CalculatorPanel() {
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const engine::Rect safeArea = engine::Screen::safeArea();
    // Height 2000 with a safe area of y 60 and height 1840 gives (2000 - 1900) / 2000 = 0.05.
    m_fNotchSize = (screenHeight - (safeArea.height + safeArea.y)) / screenHeight;

    platform::AdMediation& mediation = platform::Services::adMediation();
    m_fBannerHeight = 0;
    if (!GameData::isRemoveAds()) {
        // Until a banner has loaded its height is unknown; the SDK's standard heights stand in.
        const AdFacade* ads = AdFacade::Get();
        const float bannerSize = ads ? ads->bannerSize() : -1;
        // A size under 20, including the -1 used without a facade, counts as not loaded.
        m_fBannerHeight += bannerSize >= 20 ? bannerSize : (mediation.IsTablet() ? 90.f : 66.f);
    }
    // Density turns units into pixels: 66 units at density 3 add 198 pixels to the bottom inset.
    m_fSpcaceBottom = safeArea.y + AdjustedDensity(mediation.ScreenDensity()) * m_fBannerHeight;
    // With no inset and ads removed the sum is 0, which becomes 20; a sum of 5 or more is kept.
    if (m_fSpcaceBottom < 5) m_fSpcaceBottom = 20;

    if (m_fNotchSize == m_fCurrentNotchSize && m_fSpcaceBottom == m_fCurrentSpcaceBottom) return;
    m_intMaxFrameRefresh = 20;
    m_fCurrentNotchSize = m_fNotchSize;
    m_fCurrentSpcaceBottom = m_fSpcaceBottom;
    auto* panel = dynamic_cast<engine::RectTransform*>(transform());
    if (!panel) throw std::logic_error("NotchFix needs a user-interface panel");
    engine::tween::AnchorMin(panel, {0, m_fSpcaceBottom / screenHeight}, 0.5f);
    engine::tween::AnchorMax(panel, {1, 1 - m_fNotchSize}, 0.5f);
}

}  // namespace game
