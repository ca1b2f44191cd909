/*
 * Shows the star count that LevelManager keeps for the level; nothing is counted here, so a
 * refresh must come after that count has changed.
 */
#include "core/display/StarCurrentUIInGame.h"

#include <string>

#include "core/levelmap/LevelManager.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {
constexpr engine::Vector3 kPunch{0.1f, 0.1f, 0.1f};
constexpr float kPunchSeconds = 0.2f;

int32_t LevelStars() { return LevelManager::ins ? LevelManager::ins->starTempAddByLevel : 0; }
}  // namespace

void StarCurrentUIInGame::Init() { txtStar->text = std::to_string(LevelStars()); }

void StarCurrentUIInGame::ActiveUI() { gobStarCurrency->SetActive(true); }

void StarCurrentUIInGame::HideUI() { gobStarCurrency->SetActive(false); }

void StarCurrentUIInGame::RefreshUI() {
    // Read before the punch starts: if the count goes from 3 to 4 during those 0.2 seconds, this
    // callback still writes 3, and the next refresh brings 4.
    const int32_t kept = LevelStars();
    // The callback holds references, not this group, so a counter destroyed mid-punch is safe.
    engine::Ref<engine::Text> text = txtStar;
    engine::tween::PunchScale(rectStar.get(), kPunch, kPunchSeconds, 2, 1).OnComplete([text, kept] {
        if (!text) return;
        engine::tween::PunchScale(text->transform(), kPunch, kPunchSeconds, 2, 1);
        text->text = std::to_string(kept);
    });
}

}  // namespace game
