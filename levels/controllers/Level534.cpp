/*
 * Passes the outro's camera hook on to two characters, skipping a missing one.
 */
#include "levels/controllers/Level534.h"

namespace game {

void Level534::OnEndCamMove() {
    if (dogGymerAnim) dogGymerAnim->OnEndGame();
    if (rabbitRunnerAnim) rabbitRunnerAnim->OnEndGame();
}

}  // namespace game
