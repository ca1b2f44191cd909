#pragma once
// The progress bar and the level's clock ("MM:SS" of the seconds left).

#include <cstdint>
#include <limits>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ProgressUI {
public:
    engine::Ref<engine::GameObject> gobProgress;
    /// The bar's fill picture; fill fraction 0 to 1.
    engine::Ref<engine::Image> imgProcessing;
    engine::Ref<engine::GameObject> gobTime;
    engine::Ref<engine::Text> txtTimeGamePlay;
    /// The clock has been revealed.
    bool isShowTiming = false;

    /// Empties the bar.
    void Init();
    /// Shows the bar (the clock reveals itself at its first step in Playing).
    void ActiveUI();
    /// Hides the bar and the clock.
    void HideUI();
    /// Tweens the fill from where it stands to `fraction` (0 to 1) over 0.1 s.
    void ShowProcess(float fraction);
    /// Writes the clock while the room is Playing; the text keeps its last value otherwise.
    void TimeStep();

    /// Whole seconds as minutes and seconds, each at least two digits: 247.9 gives "04:07".
    [[nodiscard]] static std::string FormatClock(float secondsLeft);

private:
    // The whole second last written, so the text is rebuilt only when it changes.
    int32_t shownSecond_ = std::numeric_limits<int32_t>::min();
};

}  // namespace game
