#pragma once
// The level-complete popup's parts and work: the intro, the gold of the win with its multiplier
// marker sweeping the bar for a video claim, the gift-box fragment bar, and the gift box that five
// fragments open. One win pays once: the first claim switches both claims off, and the gift box
// opens and pays once.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class PopupLevelCompleted;

/// The gold of a win as the marker stands: the gold, its multiplier, and their product.
struct RewardValue {
    int32_t gold = 0;
    int32_t multiplier = 0;
    int32_t total = 0;
};

/// The multiplier at the marker's anchored x: 5 within 60 of the centre, 3 within 180, 2 within
/// 300 (both ends included), 0 beyond.
[[nodiscard]] int32_t MultiplierAt(float x);

struct ButtonPopupLevelCompleted {
    /// Width of a full fragment bar and its height, in canvas units.
    static constexpr float kFullBarWidth = 445;
    static constexpr float kBarHeight = 56;

    /// With a canvas group: faded in and scaled to 1 by the intro.
    engine::Ref<engine::RectTransform> rectTitle;
    engine::Ref<engine::RectTransform> rectGifBox;
    /// The multiplier bar and its marker, whose anchored x picks the multiplier.
    engine::Ref<engine::RectTransform> rectSlide;
    engine::Ref<engine::RectTransform> rectSlideContent;
    /// The claims, each with a button and a canvas group.
    engine::Ref<engine::RectTransform> rectClaimAds;
    engine::Ref<engine::RectTransform> rectClaimNormal;
    engine::Ease easeMoveButton = engine::Ease::OutBack;
    /// The marker's sweep; linear while the curve has no keys.
    engine::AnimationCurve easeMoveSlide;
    /// Seconds of one sweep of the marker.
    float animSpeed = 10;
    engine::Ref<engine::Text> textClaimTime;
    engine::Ref<engine::Text> textClaimMoneyAds;
    engine::Ref<engine::Text> textClaimMoneyNormal;
    /// Its width shows the fragments: kFullBarWidth for a full box.
    engine::Ref<engine::RectTransform> imgProgressGifBox;
    /// Animations "0-drop", "1-loop", "2-open", "3-open-loop".
    engine::Ref<engine::SkeletonGraphic> skeGiftBox;
    /// With an image: the backdrop while the gift box can be opened.
    engine::Ref<engine::GameObject> gobImageInteract;
    engine::Ref<engine::GameObject> gobRewardPanel;
    engine::Ref<engine::SkeletonGraphic> skeGiftBox2;
    engine::Ref<engine::Button> btnRewardBox;
    /// With an image: the drawn booster's picture goes there.
    engine::Ref<engine::RectTransform> rectRewardBooster;
    engine::Ref<engine::RectTransform> rectRewardGold;
    engine::Ref<engine::Button> btnClaimGiftBoxX2;
    engine::Ref<engine::Button> btnClaimGiftBox;
    engine::Ref<engine::Text> txtBoosterGiftBox;
    engine::Ref<engine::Text> txtGoldGiftBox;
    /// Holds both claims.
    engine::Ref<engine::RectTransform> rectButton;
    /// The booster the gift box drew (1 to 3).
    CurrencyType rewardBig = CurrencyType::None;
    int32_t rewardBoosterGiftBox = 1;
    int32_t rewardGoldGiftBox = 50;
    /// The level just won.
    int32_t level = 0;

    /// Stores the level and the popup, wires the buttons and follows the wallet's fragments.
    void Setup(PopupLevelCompleted& popup, int32_t levelWon);
    /// The intro; runs on scaled time and ends with the popup.
    engine::Task<> MoveIn();
    /// The outro: stops following the wallet and moves the claims out.
    engine::Task<> MoveOut();
    [[nodiscard]] RewardValue GetRewardValue() const;
    /// The three claim labels from the marker's place.
    void ListenetUpdatePosition();
    void ClaimNormalAction();
    void ClaimAdsAction();
    /// Opens the gift box once.
    void ClaimGiftBox();
    /// The bar follows the fragments the wallet holds.
    void EvtChangeCurrency(const std::vector<std::any>& args);
    /// Home: every popup closed, the menu banner, the scene "Menu".
    static void ReturnHomeAction();

    /// Stops following the wallet; also when the popup goes without its outro.
    void Unsubscribe();
    /// A claim has paid (or is paying) the win's gold.
    [[nodiscard]] bool isPaid() const { return paid_; }

private:
    engine::Task<> RunClaimNormal();
    engine::Task<> RunClaimAds();
    engine::Task<> OpenGiftBox();
    engine::Task<> ShowGiftBoxOffer();
    void SetBarWidth(float width);
    /// Switches a claim's button off: it stops answering.
    static void SwitchOff(const engine::Ref<engine::RectTransform>& claim);
    void ClaimGift();
    void ClaimGiftX2();
    void PayGift(const std::string& source);
    void CloseGiftPanel();

    engine::Ref<PopupLevelCompleted> popup_;
    engine::Tween marker_;
    bool paid_ = false;
    bool giftOpened_ = false;
    bool giftPaid_ = false;
    bool subscribed_ = false;
};

}  // namespace game
