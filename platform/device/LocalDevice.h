#pragma once
#include <string>
#include <utility>

#include "platform/device/Device.h"

namespace platform {

/// The device as the engine was configured with it (Screen, Application).
class LocalDevice : public Device {
public:
    /// Smallest screen side, in density-independent points, from which a device counts as a tablet.
    static constexpr float kTabletMinimumSide = 600;

    [[nodiscard]] engine::RuntimePlatform platform() const override;
    void SetPlatform(engine::RuntimePlatform platform) override;
    [[nodiscard]] bool isTablet() const override;
    [[nodiscard]] float density() const override;
    [[nodiscard]] engine::Rect safeArea() const override;
    [[nodiscard]] engine::SystemLanguage systemLanguage() const override;
    [[nodiscard]] const std::string& absoluteURL() const override { return url_; }

    /// The link the app was launched with; the launcher sets it before the game starts.
    void SetStartLink(std::string url) { url_ = std::move(url); }
    /// What the phone does when a link opens the running app: remembers it and tells the game.
    void ActivateDeepLink(const std::string& url);

private:
    std::string url_;
};

}  // namespace platform
