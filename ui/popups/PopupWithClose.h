#pragma once
// The shape of the stand-in popups that only close: one button that closes the top popup once
// the popup is shown.

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupWithClose : public PopupBase {
public:
    engine::Ref<engine::Button> btnClose;

    void Awake() override;
    void OnClose();
};

}  // namespace game
