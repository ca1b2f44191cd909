/*
 * Hooks a click sound onto the neighbouring button for as long as this component lives.
 */
#include "core/language/ButtonClickSFX.h"

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "foundation/audio/AudioManager.h"

namespace game {

void ButtonClickSFX::Awake() {
    button_ = GetComponent<engine::Button>();
    if (!button_) throw std::logic_error("ButtonClickSFX needs a Button on its object");
    button_->onClick.AddListener(engine::Action<>::Bind(this, &ButtonClickSFX::PlayClick));
}

void ButtonClickSFX::OnDestroy() {
    // Binding the same object and method again identifies the listener added in Awake; the button
    // itself may already be gone.
    if (button_) button_->onClick.RemoveListener(engine::Action<>::Bind(this, &ButtonClickSFX::PlayClick));
}

void ButtonClickSFX::PlayClick() { AudioManager::PlaySFX(CommonSound::Click, 1, false); }

}  // namespace game
