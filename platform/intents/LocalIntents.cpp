/*
 * Each request is recorded before anything acts on it. Restart and quit end in the same
 * Application::Quit call, so only the recorded kind distinguishes them.
 */
#include "platform/intents/LocalIntents.h"

#include "engine/app/Application.h"

namespace platform {

IntentResult LocalIntents::OpenWifiSettings() {
    requests_.push_back(Kind::WifiSettings);
    return {true, {}};
}

IntentResult LocalIntents::RestartApp() {
    requests_.push_back(Kind::Restart);
    engine::Application::Quit();
    return {true, {}};
}

void LocalIntents::Quit() {
    requests_.push_back(Kind::Quit);
    engine::Application::Quit();
}

}  // namespace platform
