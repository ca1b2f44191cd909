#pragma once
// The game's message box (template "PopupWarning"): a text with OK and, for questions, Cancel.
// Opened only through ShowDialogWarning of the popup host; each button runs its action, then
// closes the box.

#include <string>

#include "core/facades/PopupHost.h"
#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupWarning : public PopupBase {
public:
    engine::Ref<engine::Text> txtWarning;
    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::Button> btnCancel;

    /// The opening in place of Show: OK shows for OK and OKCancel, Cancel for OKCancel only;
    /// completes 500 ms of real time after the call, while the box is on screen.
    engine::Task<> ShowExtend(PopupWarningType popupWarningType, std::string content, engine::Action<> actOK,
                              engine::Action<> actCancel);
    /// Shows the Menu banner, then the base close.
    engine::Task<> Close() override;
    /// Close the box through the host, for buttons.
    void CallClose();
    void CallCloseCancel();

private:
    void OnOK();
    void OnCancel();

    engine::Action<> actOK_;
    engine::Action<> actCancel_;
    /// A button was pressed: the box is going, and a second press does nothing.
    bool answered_ = false;
};

}  // namespace game
