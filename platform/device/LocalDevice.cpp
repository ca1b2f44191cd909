/*
 * Answers the device questions from the engine's Screen and Application state and holds only the
 * link itself.
 */
#include "platform/device/LocalDevice.h"

#include <algorithm>

#include "engine/app/Screen.h"

namespace platform {

engine::RuntimePlatform LocalDevice::platform() const { return engine::Application::platform(); }

void LocalDevice::SetPlatform(engine::RuntimePlatform platform) { engine::Application::SetPlatform(platform); }

float LocalDevice::density() const { return engine::Screen::dpi() / 160.0f; }

bool LocalDevice::isTablet() const {
    // The shorter side makes the answer independent of rotation. 1200 x 2000 pixels at 320 dpi
    // gives 1200 / 2 = 600 points, a tablet; 1080 x 2400 at 480 dpi gives 360, a phone.
    const float side = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    return side / density() >= kTabletMinimumSide;
}

engine::Rect LocalDevice::safeArea() const { return engine::Screen::safeArea(); }

engine::SystemLanguage LocalDevice::systemLanguage() const { return engine::Application::systemLanguage(); }

void LocalDevice::ActivateDeepLink(const std::string& url) {
    // Stored before the event, so handlers that read absoluteURL() already see the new link.
    url_ = url;
    deepLinkActivated.Invoke(url_);
}

}  // namespace platform
