/*
 * Ties one button to the host's close, and ignores presses until the popup is shown, so an early
 * press cannot close whatever lies below it.
 */
#include "ui/popups/PopupWithClose.h"

#include "ui/popups/DialogCanvas.h"

namespace game {

void PopupWithClose::Awake() {
    if (btnClose) btnClose->onClick.AddListener(engine::Action<>::Bind(this, &PopupWithClose::OnClose));
}

void PopupWithClose::OnClose() {
    if (!isShown()) return;
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

}  // namespace game
