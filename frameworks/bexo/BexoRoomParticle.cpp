/*
 * Moves a single reusable particle effect to a point, then starts it.
 */
#include "frameworks/bexo/BexoRoomParticle.h"

namespace game {

void BexoRoomParticle::PlayEffect(engine::Vector3 pos) {
    if (!effect) return;
    effect->transform()->SetPosition(pos);
    effect->Play();
}

}  // namespace game
