#pragma once
// The phone's activity and intent interface, for the few things the game asks of the system.

#include <string>

namespace platform {

struct IntentResult {
    bool started = false;
    /// Why the intent could not start; empty when it did.
    std::string error;
};

class Intents {
public:
    virtual ~Intents() = default;
    /// Opens the system's Wi-Fi settings for this app's package.
    virtual IntentResult OpenWifiSettings() = 0;
    /// Starts the app's launch activity in a new task, finishes this one and quits.
    virtual IntentResult RestartApp() = 0;
    virtual void Quit() = 0;
};

}  // namespace platform
