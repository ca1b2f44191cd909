#pragma once
// The new-booster popup (template "PopupNewBooster"): a booster button at its first unlock opens it
// after granting the booster, over the level, which it pauses while it is up. It shows the
// booster's picture, name, description and first stock ("x" and GetBoosterClaimUnlock) and grants
// nothing; the claim flies the booster to its button and closes. Every close shows the GamePlay
// banner and resumes the level.

#include <any>
#include <vector>

#include "core/vocabulary/GameEnums.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupNewBooster;

struct ButtonPopupNewBooster {
    /// The panel.
    engine::Ref<engine::RectTransform> rectMoreBooster;
    /// With a button.
    engine::Ref<engine::RectTransform> rectButtonClaim;
    /// The booster's picture; the fly-in starts from it.
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDesc;
    /// "x{0}" with the boosters granted at the unlock.
    engine::Ref<engine::Text> txtNum;
    engine::Ease easeMoveButton = engine::Ease::OutBack;

    /// Fills the popup; the claim answers once the picture is there.
    engine::Task<> Setup(PopupNewBooster& popup, CurrencyType boosterType);
    void MoveIn();
    void MoveOut();
    void Claim();

private:
    engine::Ref<PopupNewBooster> popup_;
    CurrencyType booster_ = CurrencyType::None;
    bool claimed_ = false;
};

class PopupNewBooster : public PopupBase {
public:
    ButtonPopupNewBooster buttonPopupNewBooster;

    /// Args: [booster (CurrencyType)]. Pauses the level.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The GamePlay banner, the move out, the level resumed, the base close.
    engine::Task<> Close() override;
    /// Closes the top popup.
    void CallClose();
};

}  // namespace game
