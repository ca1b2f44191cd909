/*
 * Shows the no-network popup and starts one delayed recheck beside the base show; both the button
 * and a returned connection end in a close through the dialog host.
 */
#include "ui/popups/PopupNetwork.h"

#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "platform/core/Services.h"
#include "platform/intents/Intents.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

engine::Task<> PopupNetwork::Show(std::vector<std::any> args) {
    if (!wired_) {
        wired_ = true;
        if (btnOK) btnOK->onClick.AddListener(engine::Action<>::Bind(this, &PopupNetwork::OpenWifiSettings));
    }
    // Read before the base show takes the list over.
    if (!args.empty())
        if (const auto* action = std::any_cast<engine::Action<>>(&args[0])) act = *action;
    // Not awaited, so the wait inside does not hold up the opening.
    CheckConnection().Forget();
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupNetwork::CheckConnection() {
    if (Static::isNetWorkConnected) co_return;
    co_await engine::BindTo(this);
    co_await engine::Delay(100);
    // Still offline after 100 ms leaves the popup open; a connection back at 300 ms goes unnoticed
    // here until the button is pressed.
    if (!Static::isNetWorkConnected) co_return;
    if (act) act();
    // The popup may still be opening: its close waits for the host.
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseWhenFree(this).Forget();
}

void PopupNetwork::CallClose() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseDialog().Forget();
}

void PopupNetwork::OpenWifiSettings() {
    if (!Static::isNetWorkConnected) {
        const platform::IntentResult result = platform::Services::intents().OpenWifiSettings();
        if (!result.started) engine::Log::Error("PopupNetwork: the Wi-Fi settings did not open: " + result.error);
    }
    // Closes even when the settings failed to open.
    CallClose();
}

}  // namespace game
