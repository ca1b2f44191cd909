#pragma once
// The Hint button: the room flies one object to its place at once; no countdown.

#include "core/boosters/BoosterButton.h"

namespace game {

class BoosterMoveTargetButton : public BoosterButton {
public:
    static const BoosterTraits traits;

    BoosterMoveTargetButton() : BoosterButton(traits) {}

    CurrencyType currencyFollow = CurrencyType::None;

    void OnClick() override;
    [[nodiscard]] bool CheckConditionForVibrate() const override { return ObjectsShakeCondition(); }
    [[nodiscard]] CurrencyType follow() const override { return currencyFollow; }

protected:
    void SetFollow(CurrencyType type) override { currencyFollow = type; }
    [[nodiscard]] bool FullOpacity() const override;
};

}  // namespace game
