#pragma once
// What the game asks of the phone itself: which platform it is, its screen, its language, and the
// link it was opened with.

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Delegate.h"
#include "engine/math/Rect.h"

namespace platform {

class Device {
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual engine::RuntimePlatform platform() const = 0;
    virtual void SetPlatform(engine::RuntimePlatform platform) = 0;
    /// Android or iPhone.
    [[nodiscard]] bool isMobile() const {
        const engine::RuntimePlatform p = platform();
        return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhone;
    }
    [[nodiscard]] virtual bool isTablet() const = 0;
    /// Pixels per density-independent point (dots per inch / 160).
    [[nodiscard]] virtual float density() const = 0;
    /// Pixels, from the bottom left of the screen.
    [[nodiscard]] virtual engine::Rect safeArea() const = 0;
    [[nodiscard]] virtual engine::SystemLanguage systemLanguage() const = 0;
    /// The link that opened or last reactivated the app; empty after a plain start.
    [[nodiscard]] virtual const std::string& absoluteURL() const = 0;

    /// A link brought the running app back to the front; main thread.
    engine::MulticastAction<const std::string&> deepLinkActivated;
};

}  // namespace platform
