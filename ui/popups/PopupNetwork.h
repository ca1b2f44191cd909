#pragma once
// The no-network popup (template "PopupNetwork"): its button opens the phone's Wi-Fi settings
// (or just closes when the connection is back). As it opens it looks at the connection once more
// a tenth of a second later and closes by itself, running its action, when it has come back.

#include <any>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupNetwork : public PopupBase {
public:
    engine::Ref<engine::Button> btnOK;
    /// Runs when the connection comes back while the popup opens; may be empty.
    engine::Action<> act;

    /// Args: empty, or [action (engine::Action<>)].
    engine::Task<> Show(std::vector<std::any> args) override;
    /// Closes the top popup.
    void CallClose();
    void OpenWifiSettings();

private:
    /// Looks twice at most: offline as the popup opens and online 0.1 s later.
    engine::Task<> CheckConnection();

    bool wired_ = false;
};

}  // namespace game
