#pragma once
#include <cstdint>
#include <vector>

#include "platform/intents/Intents.h"

namespace platform {

/// Keeps a record of what was asked. There is no settings screen here, so the Wi-Fi intent only
/// counts as started; a restart or a quit asks the App to stop after the current frame (a
/// launcher may start it again).
class LocalIntents : public Intents {
public:
    enum class Kind : uint8_t { WifiSettings, Restart, Quit };

    IntentResult OpenWifiSettings() override;
    IntentResult RestartApp() override;
    void Quit() override;

    [[nodiscard]] const std::vector<Kind>& requests() const { return requests_; }

private:
    std::vector<Kind> requests_;
};

}  // namespace platform
