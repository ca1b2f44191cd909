#pragma once
// The game-over screen of the cat's living room's television: a new colour every second, never
// the one it showed last.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/object/Behaviour.h"

namespace game {

class HDisplayTVScreen : public engine::Behaviour {
public:
    /// Seconds between two colours.
    static constexpr float TIME_CHANGE_COLOR = 1;

    /// The recoloured picture.
    engine::Ref<engine::SpriteRenderer> gameOver;
    /// Red, green, yellow, cyan, white.
    std::vector<engine::Color> colors{{1, 0, 0, 1},
                                      {0, 1, 0, 1},
                                      {1, 0.92156863f, 0.015686275f, 1},
                                      {0, 1, 1, 1},
                                      {1, 1, 1, 1}};
    /// Index in `colors` of the colour shown last; the first at the start.
    int32_t indexColor = 0;
    /// Seconds to the next change.
    float cdRandomChangColor = 0;
    bool isChangeColor = false;

    void Start() override;
    void Update() override;

private:
    void LoopChangeColor();
};

}  // namespace game
