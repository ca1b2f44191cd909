#pragma once
// Decor driven by a countdown from its first frame: the blinking lights of levels 493 and 505
// (two objects that swap their shown state at each tick) and the flip-book horse of level 494
// (one sprite after another). The countdown runs on scaled frame time until the scene ends.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class HLedDecor : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> ledOn;
    engine::Ref<engine::GameObject> ledOff;
    /// Seconds between two flips.
    float timeChangeSprite = 0.5f;
    /// Seconds left until the next flip.
    float cdTime = 0;
    bool isPlayAnim = false;

    void Start() override;
    void Update() override;
};

/// The lamp of level 505; an unset object is skipped (the LED's are too, rather than crash).
class HLightEffect : public HLedDecor {};

class HorseAnim : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> mainSprite;
    /// The pictures in the order they are shown; an empty list shows nothing.
    std::vector<engine::Ref<engine::Sprite>> animSprite;
    /// Seconds each picture stays.
    float timeChangeSprite = 0.5f;
    /// Of the picture shown; the first tick shows the second.
    int indexSprite = 0;
    float cdTime = 0;
    bool isPlayAnim = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
