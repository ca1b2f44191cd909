#pragma once
// What the game below the ads subsystem asks of the ad facade: the banner of a placement and the
// banner's height. The ad facade installs itself when it wakes; without it no banner shows.
// Whether ads are removed is GameData's to answer.

#include "core/vocabulary/GameEnums.h"
#include "engine/core/Statics.h"
#include "engine/object/InterfaceRef.h"

namespace game {

class AdFacade {
public:
    /// The installed facade; null when none is or its object has been destroyed.
    [[nodiscard]] static AdFacade* Get() { return installed.get(); }
    /// Set by the facade when it wakes.
    static inline engine::InterfaceRef<AdFacade> installed;

    /// Hides the banner, then shows the placement's banner unless ads are removed; returns at once.
    virtual void ShowBanner(BannerPos pos) = 0;
    /// Height of the loaded banner in density-independent points; -1 until one has loaded.
    [[nodiscard]] virtual float bannerSize() const = 0;

protected:
    AdFacade() = default;
    AdFacade(const AdFacade&) = default;
    AdFacade& operator=(const AdFacade&) = default;
    ~AdFacade() = default;

private:
    static inline engine::StaticReset installedReset{installed};
};

}  // namespace game
