#include "ui/popups/PopupRate.h"

#include "ui/popups/DialogCanvas.h"

namespace game {

void PopupRate::Awake() { btnClose->onClick.AddListener(engine::Action<>::Bind(this, &PopupRate::OnClose)); }

void PopupRate::OnClose() {
    if (!isShown()) return;
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

}  // namespace game
