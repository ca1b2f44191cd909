#pragma once
#include "platform/device/Device.h"

namespace platform::testing {

/// A phone whose every property the test sets; an Android phone at density 2 by default.
class FakeDevice : public Device {
public:
    [[nodiscard]] engine::RuntimePlatform platform() const override { return platform_; }
    void SetPlatform(engine::RuntimePlatform platform) override { platform_ = platform; }
    [[nodiscard]] bool isTablet() const override { return tablet_; }
    [[nodiscard]] float density() const override { return density_; }
    [[nodiscard]] engine::Rect safeArea() const override { return safeArea_; }
    [[nodiscard]] engine::SystemLanguage systemLanguage() const override { return language_; }
    [[nodiscard]] const std::string& absoluteURL() const override { return url_; }

    void SetTablet(bool tablet) { tablet_ = tablet; }
    void SetDensity(float density) { density_ = density; }
    void SetSafeArea(engine::Rect area) { safeArea_ = area; }
    void SetSystemLanguage(engine::SystemLanguage language) { language_ = language; }
    /// The link of a start; raises nothing.
    void SetStartLink(std::string url) { url_ = std::move(url); }
    /// A link that brings the app back: remembered and raised.
    void ActivateDeepLink(const std::string& url) {
        url_ = url;
        deepLinkActivated.Invoke(url_);
    }

private:
    engine::RuntimePlatform platform_ = engine::RuntimePlatform::Android;
    bool tablet_ = false;
    float density_ = 2;
    engine::Rect safeArea_{0, 0, 1080, 1920};
    engine::SystemLanguage language_ = engine::SystemLanguage::English;
    std::string url_;
};

}  // namespace platform::testing
