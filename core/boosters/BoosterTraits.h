#pragma once
// What the three booster buttons differ in as data; what they differ in as behaviour is in
// their own classes.

#include <string>

#include "core/vocabulary/GameEnums.h"
#include "engine/math/Vector2.h"

namespace game {

enum class BoosterFlySound { DisplayClip, CurrencyFly };

struct BoosterTraits {
    /// Remote key of the level number from which the booster is unlocked.
    TypeRemoteConfig unlockLevelKey;
    /// Key-value-store key written at the first unlock.
    const std::string* unlockFlagKey;
    /// Usable in FreezeTime as well as in Playing.
    bool usableInFreezeTime;
    /// Showing the button also refreshes its count.
    bool refreshCountOnShow;
    /// Scale the flying copy starts at; 0 leaves it as it is.
    float flyStartScale;
    BoosterFlySound flySound;
    /// Where the flying copy lands, in the display's units (anchored position).
    engine::Vector2 flyTarget;
    /// A haptic pulse and the CurrencyFlyDone sound when the fly-in lands.
    bool flyLandingFeedback;
    /// Hiding the button also stops listening for purchases.
    bool hideDropsPurchaseListener;
    /// The quick-buy close callback refreshes the count before closing.
    bool quickBuyRefreshesCount;
};

}  // namespace game
