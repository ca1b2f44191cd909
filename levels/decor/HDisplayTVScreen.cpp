/*
 * Update counts frame time down and, when it runs out, has LoopChangeColor pick a random colour
 * and tint the sprite.
 */
#include "levels/decor/HDisplayTVScreen.h"

#include "engine/app/Time.h"
#include "engine/math/Random.h"

namespace game {

void HDisplayTVScreen::Start() {
    isChangeColor = true;
    cdRandomChangColor = 1;
}

void HDisplayTVScreen::Update() {
    if (!isChangeColor) return;
    cdRandomChangColor -= engine::Time::deltaTime();
    if (cdRandomChangColor > 0) return;
    LoopChangeColor();
    cdRandomChangColor = TIME_CHANGE_COLOR;
}

void HDisplayTVScreen::LoopChangeColor() {
    const int count = static_cast<int>(colors.size());
    // With fewer than two colours there is no other one to pick.
    if (count == 0) return;
    int next = 0;
    if (count > 1) {
        next = engine::Random::Range(0, count - 1);
        // The draw covers one index fewer than the list, and stepping over indexColor keeps the
        // odds even: with 5 colours and indexColor 2, draws 0, 1, 2, 3 become 0, 1, 3, 4.
        if (next >= indexColor) ++next;
    }
    indexColor = next;
    if (gameOver) gameOver->color = colors[static_cast<size_t>(next)];
}

}  // namespace game
