#pragma once
// The bedroom tablet's clock: read from the device once when the room starts it, then run on
// game time (so it stands still while the game is paused), its colon blinking every half second.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/text/DateTime.h"

namespace game {

class HIpadScreen : public engine::Behaviour {
public:
    /// Seconds the colon shows, then hides.
    static constexpr float COLON_TOGGLE_TIME = 0.5f;

    engine::Ref<engine::Text> txtTime;
    /// The time shown, local.
    DateTime currentTime;
    /// Seconds since the colon last flipped.
    float colonToggleTimer = 0;
    bool isCounting = false;
    /// The colon is hidden.
    bool toggleColon = false;

    /// Bound by the room: reads the device's local time and starts the clock.
    void SetUpTime();
    /// "HH:mm", or "HH mm" while the colon is hidden.
    [[nodiscard]] std::string TimeText() const;

    void Update() override;

private:
    void UpdateTimeText();

    /// The part of a millisecond not yet added to currentTime, so that short frames add up.
    double carriedMs_ = 0;
};

}  // namespace game
