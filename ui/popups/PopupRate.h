#pragma once
// The rate popup (template "PopupRate"): one to five stars; four or five store "RateDone" and open
// the store's in-app review, which closes the popup when it is done (also when it fails); three or
// fewer thank the player and close, and the popup may be offered again.

#include <array>
#include <cstdint>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupRate;

struct UIPopupRate {
    engine::Ref<engine::RectTransform> rectPopupRate;
    engine::Ref<engine::Button> btnStar1;
    engine::Ref<engine::Button> btnStar2;
    engine::Ref<engine::Button> btnStar3;
    engine::Ref<engine::Button> btnStar4;
    engine::Ref<engine::Button> btnStar5;
    /// Interactable once a star is chosen.
    engine::Ref<engine::Button> btnRate;
    engine::Ref<engine::GameObject> gobThanks;
    engine::Ref<engine::GameObject> gobDesc;
    engine::Ref<engine::GameObject> gobWumba;
    engine::Ref<engine::GameObject> gobStars;
    engine::Ref<engine::Image> imgBG;
    /// The filled stars, first to fifth.
    std::array<engine::Ref<engine::Image>, 5> imgStar;
    engine::Ease easeMoveButton = engine::Ease::OutBack;
    /// Stars chosen, 0 until a star is tapped.
    int32_t starTotal = 0;

    /// Wires the five stars and the rate button.
    void Setup(PopupRate& popup);
    void ChooseStars(int32_t stars);
    void Rate();
    /// Not called: the panel's own moves.
    void MoveIn();
    void MoveOut();

private:
    engine::Task<> ThankAndClose();

    engine::Ref<PopupRate> popup_;
    bool rated_ = false;
};

class PopupRate : public PopupBase {
public:
    UIPopupRate uiPopupRate;

    /// The set-up, the RateGame banner and the base show; the arguments are not used.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The Menu banner and the base close.
    engine::Task<> Close() override;
};

/// The store review after a good rating: asks for a flow, launches it and closes the top popup,
/// on the main loop, outliving the popup it closes.
engine::Task<> RunReviewFlow();

}  // namespace game
