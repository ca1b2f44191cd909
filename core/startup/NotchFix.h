#pragma once
// Fits a user-interface panel to the screen's safe area and to the banner ad below it, checking
// again every few frames so that a rotation or resize is picked up. The game runs in portrait;
// the engine's screen has no orientation to set.

#include <cstdint>

#include "engine/object/Behaviour.h"

namespace game {

class NotchFix : public engine::Behaviour {
public:
    /// Share (0 to 1) of the screen height above the safe area.
    float m_fNotchSize = 0;
    /// Banner height in density-independent units; 0 when ads are removed.
    float m_fBannerHeight = 0;
    /// Pixels kept free at the bottom.
    float m_fSpcaceBottom = 0;
    /// The last applied values; -1 until a layout has been applied.
    float m_fCurrentNotchSize = -1;
    float m_fCurrentSpcaceBottom = -1;
    /// Frames since the last check.
    int32_t m_intFrameRefresh = 0;
    /// Frames between checks: 5 at first, 20 once a layout has been applied.
    int32_t m_intMaxFrameRefresh = 5;

    /// Measures and, when something changed, tweens the panel's anchors over 0.5 s.
    void CalculatorPanel();

    void Start() override;
    void Update() override;
};

}  // namespace game
