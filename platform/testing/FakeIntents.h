#pragma once
#include <cstdint>
#include <vector>

#include "platform/intents/Intents.h"

namespace platform::testing {

/// Records the requests and answers with the results the test set; quits nothing.
class FakeIntents : public Intents {
public:
    enum class Kind : uint8_t { WifiSettings, Restart, Quit };

    IntentResult OpenWifiSettings() override {
        requests.push_back(Kind::WifiSettings);
        return wifiSettingsResult;
    }
    IntentResult RestartApp() override {
        requests.push_back(Kind::Restart);
        return restartResult;
    }
    void Quit() override { requests.push_back(Kind::Quit); }

    std::vector<Kind> requests;
    IntentResult wifiSettingsResult{true, {}};
    IntentResult restartResult{true, {}};
};

}  // namespace platform::testing
