#pragma once
// The Compass button: a press arms the room's compass; once the room starts it, a 15 s countdown
// of play (Playing or FreezeTime) runs on the button.

#include "core/boosters/BoosterButton.h"

namespace game {

class BoosterCompassButton : public BoosterButton {
public:
    static const BoosterTraits traits;

    BoosterCompassButton() : BoosterButton(traits) {}

    /// The running time left, fill 1 to 0.
    engine::Ref<engine::Image> imgFillRefresh;
    CurrencyType currencyFollow = CurrencyType::None;
    bool isBoosterRunning = false;
    engine::Coroutine corIECounter;

    void HideUI() override;
    void Destroy() override;
    void OnClick() override;
    [[nodiscard]] bool CheckConditionForVibrate() const override { return ObjectsShakeCondition(); }
    /// Frozen Time and Compass refresh through their countdowns; this does nothing.
    void RefreshBooster() {}
    /// Starts the countdown (the room has started its compass).
    void StartBoosterByUser();
    engine::Routine IECounter();
    /// The room ended its compass: stops the countdown and empties the overlay.
    void EndBoosterByGamePlay();
    [[nodiscard]] CurrencyType follow() const override { return currencyFollow; }

protected:
    void SetFollow(CurrencyType type) override { currencyFollow = type; }
    [[nodiscard]] bool FullOpacity() const override;
};

}  // namespace game
