/*
 * SetUpTime reads the clock once and sets the flag that lets Update run; from then on each frame
 * adds its own time and rewrites the text.
 */
#include "levels/decor/HIpadScreen.h"

#include <cmath>
#include <cstdio>

#include "engine/app/Time.h"

namespace game {

void HIpadScreen::SetUpTime() {
    currentTime = DateTime::Now();
    carriedMs_ = 0;
    isCounting = true;
    UpdateTimeText();
}

void HIpadScreen::Update() {
    if (!isCounting) return;
    const float dt = engine::Time::deltaTime();
    carriedMs_ += static_cast<double>(dt) * 1000.0;
    // Only whole milliseconds are added and the rest is carried: a 16.7 ms frame adds 16 and keeps
    // 0.7, so the next reaches 17.4 and adds 17.
    const double whole = std::floor(carriedMs_);
    carriedMs_ -= whole;
    currentTime = DateTime::FromUnixMilliseconds(currentTime.UnixMilliseconds() + static_cast<int64_t>(whole),
                                                 DateTimeKind::Local);
    colonToggleTimer += dt;
    if (colonToggleTimer >= COLON_TOGGLE_TIME) {
        colonToggleTimer = 0;
        toggleColon = !toggleColon;
    }
    UpdateTimeText();
}

std::string HIpadScreen::TimeText() const {
    // Room for the five characters and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "%02d%c%02d", currentTime.hour, toggleColon ? ' ' : ':', currentTime.minute);
    return text;
}

void HIpadScreen::UpdateTimeText() {
    if (txtTime) txtTime->text = TimeText();
}

}  // namespace game
