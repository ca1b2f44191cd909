#pragma once
// Stand-in rate popup (template "PopupRate"): a close button.

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupRate : public PopupBase {
public:
    engine::Ref<engine::Button> btnClose;

    void Awake() override;
    void OnClose();
};

}  // namespace game
