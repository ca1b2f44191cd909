#pragma once
// What the three booster buttons of the in-level display share: the stock, lock and count look,
// the first unlock with its popup, the shake hint and the fly-in. A button is a plain object
// held by the display's LevelUI and built with it; its routines run on the HEvent host and end
// at the latest with Destroy.

#include <array>
#include <cstdint>
#include <vector>

#include "core/boosters/BoosterTraits.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/host/HEvent.h"

namespace game {

class BoosterButton {
public:
    BoosterButton(const BoosterButton&) = delete;
    BoosterButton& operator=(const BoosterButton&) = delete;
    virtual ~BoosterButton() = default;

    /// Opacity of the whole button; its object is what ActiveUI shows and HideUI hides.
    engine::Ref<engine::CanvasGroup> cvg;
    engine::Ref<engine::Button> btn;
    /// The booster's icon; the shake hint moves its scale.
    engine::Ref<engine::Image> imageIcon;
    /// The count badge; its picture (an Image on it) is one of sprBorderBooster.
    engine::Ref<engine::GameObject> gobBoosterExits;
    /// Shown while the booster is locked or being unlocked.
    engine::Ref<engine::GameObject> gobBoosterLock;
    engine::Ref<engine::Text> txtBoosterTotal;
    engine::Ref<engine::Outline> outlineBoosterTotal;
    /// The flying copy of the icon (a RectTransform object).
    engine::Ref<engine::GameObject> gobBoosterFly;
    /// Badge frame: [0] none in stock, [1] in stock.
    std::array<engine::Ref<engine::Sprite>, 2> sprBorderBooster;

    /// The first stock was granted in this level.
    bool isSessionUnlock = false;
    /// A fly-in has ended in this level.
    bool VFXUnlock = false;
    /// Level number from which the booster is unlocked; read from remote configuration at construction.
    int32_t levelUnlock = 0;
    /// Engine time (scaled seconds since start) of the last use.
    float lastTimeUsingBooster = 0;
    bool isShaking = false;
    engine::Coroutine corIEAsyncWaitFirstUnlock;

    /// Stores the wallet entry, grants the first stock when the booster unlocks in this level
    /// (and schedules its popup), refreshes, binds the press and listens for purchases.
    void Init(CurrencyType boosterType);
    /// Shows the button and joins the once-a-second list.
    virtual void ActiveUI();
    /// Hides the button, leaves the once-a-second list and stops the unlock wait.
    virtual void HideUI();
    /// Teardown with the display: leaves every list and stops every routine.
    virtual void Destroy();
    void RefreshUI();
    void RefreshBoosterNum();
    void Evt_BuyIAP(const std::vector<std::any>& args);

    [[nodiscard]] bool isBoosterAvailble() const;
    [[nodiscard]] bool isUnlock() const;
    [[nodiscard]] bool isItemAvail() const;
    [[nodiscard]] virtual bool CheckItemAvailBleForBooster() const;
    [[nodiscard]] bool isConditionVibrate() const { return CheckConditionForVibrate(); }
    [[nodiscard]] virtual bool CheckConditionForVibrate() const = 0;
    void LoopCheckForVibrate();
    engine::Routine IEAsyncWaitFirstUnlock();
    /// `position` a world point; `clip` the display's sound (the Hint plays its own).
    void BoosterFly(engine::Vector2 position, engine::AudioClip* clip = nullptr);
    virtual void OnClick() = 0;

    /// The wallet entry set by Init.
    [[nodiscard]] virtual CurrencyType follow() const = 0;

protected:
    explicit BoosterButton(const BoosterTraits& traits);
    virtual void SetFollow(CurrencyType type) = 0;
    /// The member's condition for full opacity.
    [[nodiscard]] virtual bool FullOpacity() const = 0;
    /// Hint and Compass: objects are left to place.
    [[nodiscard]] bool ObjectsLeft() const;
    /// Hint and Compass: no Big object left but a smaller one, long enough since the last
    /// placement and the last use, and in stock.
    [[nodiscard]] bool ObjectsShakeCondition() const;
    /// Resets the icon's scale to 1 (every allowed press does).
    void ResetIconScale();
    /// Kills the shake where it stands; isShaking stays set until the condition fails.
    void StopShake();
    void OpenQuickBuy();
    void OnQuickBuyClosed();
    /// The state of the running room; Loading while there is none.
    [[nodiscard]] static GameState RoomState();
    static float Now();

private:
    engine::Routine FlyIn(engine::Vector2 position, engine::AudioClip* clip);
    void FlyLanded();
    void OnGamePlayChangeState(const std::vector<std::any>& args);
    void StopUnlockWait();
    void StopListeningForPurchases();

    const BoosterTraits& traits_;
    engine::Tween shakeTween_;
    std::vector<engine::Coroutine> flyIns_;
    // Latched by the state event, so a ReadyPlay that lasts a single frame still opens the popup.
    bool readyPlayReached_ = false;
};

}  // namespace game
