#pragma once
// What the game below the ads subsystem asks of the ad facade: the banner of a placement and the
// banner's height. The ad facade installs itself when it wakes; without it no banner shows.
// Whether ads are removed is GameData's to answer.

#include "core/facades/Installable.h"
#include "core/vocabulary/GameEnums.h"

namespace game {

class AdFacade : public Installable<AdFacade> {
public:
    /// Hides the banner, then shows the placement's banner unless ads are removed; returns at once.
    virtual void ShowBanner(BannerPos pos) = 0;
    /// Height of the loaded banner in density-independent points; -1 until one has loaded.
    [[nodiscard]] virtual float bannerSize() const = 0;

protected:
    ~AdFacade() = default;
};

}  // namespace game
