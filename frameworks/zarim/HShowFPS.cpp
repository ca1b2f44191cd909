/*
 * Smooths the unscaled frame time and formats it with the elapsed play time, unaffected by time
 * scaling.
 */
#include "frameworks/zarim/HShowFPS.h"

#include <cmath>
#include <cstdio>

#include "engine/app/Time.h"

namespace game {

void HShowFPS::Start() { timeStartPlay = engine::Time::unscaledTime(); }

// Each frame closes a tenth of the gap: at a steady 0.020 s the value goes 0, 0.002, 0.0038 and
// needs some frames to settle.
void HShowFPS::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

std::string HShowFPS::Label() const {
    const float t = engine::Time::unscaledTime() - timeStartPlay;
    const int minutes = static_cast<int>(t / 60);
    const int seconds = static_cast<int>(t) % 60;
    const int thousandths = static_cast<int>(std::nearbyint((t - std::floor(t)) * 1000));
    // Avoids dividing by zero before the first update.
    const float fps = deltaTime > 0 ? 1 / deltaTime : 0;
    char text[96];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps) | time: %02d:%02d:%03d", static_cast<double>(deltaTime * 1000),
                  static_cast<double>(fps), minutes, seconds, thousandths);
    return text;
}

}  // namespace game
