#pragma once
// The Frozen Time button: stops the room's clock for 30 seconds of frozen play, with the frost
// animation over the display and the clock's outline tinted.

#include "core/boosters/BoosterButton.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace game {

class BoosterFreezeTimeButton : public BoosterButton {
public:
    static const BoosterTraits traits;

    BoosterFreezeTimeButton() : BoosterButton(traits) {}

    /// The running time left, fill 1 to 0.
    engine::Ref<engine::Image> imgFillRefresh;
    /// The outline of the display's clock text, tinted while Frozen Time runs.
    engine::Ref<engine::Outline> outLineTextTimeGamePlay;
    /// The frost effect; track 1 plays "0-start", "1-loop", "3-loop-10s-left" and "4-end".
    engine::Ref<engine::SkeletonGraphic> skeFrozenTime;
    CurrencyType boosterFollow = CurrencyType::None;
    bool isBoosterRunning = false;
    engine::Coroutine corFreezeTiming;

    void Destroy() override;
    void OnClick() override;
    [[nodiscard]] bool CheckItemAvailBleForBooster() const override { return true; }
    /// 50 s or less on the clock, at least 10 s since the last use, in stock.
    [[nodiscard]] bool CheckConditionForVibrate() const override;
    /// Frozen Time and Compass refresh through their countdowns; this does nothing.
    void RefreshBooster() {}
    /// The 30 s countdown, one step per frame, counted only while the room is in FreezeTime.
    engine::Routine FreezeTiming();
    [[nodiscard]] CurrencyType follow() const override { return boosterFollow; }

protected:
    void SetFollow(CurrencyType type) override { boosterFollow = type; }
    [[nodiscard]] bool FullOpacity() const override;

private:
    void SetFrostAnimation(const char* name, bool loop);
};

}  // namespace game
