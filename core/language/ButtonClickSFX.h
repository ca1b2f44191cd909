#pragma once
// Gives the button on its object the common click sound.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class ButtonClickSFX : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayClick();

    engine::Ref<engine::Button> button_;
};

}  // namespace game
