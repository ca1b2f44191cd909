#pragma once
// Stand-in booster-unlocked popup (template "PopupNewBooster"): pauses the room while open and
// shows the booster's name, description and first stock ("x" and GetBoosterClaimUnlock); it
// grants nothing. The claim flies the booster to its button and closes; every close shows the
// GamePlay banner and resumes the room.

#include "core/vocabulary/GameEnums.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupNewBooster : public PopupBase {
public:
    engine::Ref<engine::Button> btnClaim;
    /// The booster's picture; the fly-in starts from it.
    engine::Ref<engine::Image> imgIcon;
    /// Optional labels.
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Text> txtNum;

    void Awake() override;
    /// Args: [booster (CurrencyType)].
    engine::Task<> Show(std::vector<std::any> args) override;
    engine::Task<> Close() override;
    void OnClaim();

private:
    CurrencyType booster_ = CurrencyType::None;
    bool claimed_ = false;
};

}  // namespace game
