#pragma once
// The bar with the gold and star counts that the popup host shows over some popups (time-out,
// quick-buy, shop, give-up). It follows "Evt_ChangeCurrency" while it exists.

#include <any>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class DialogCanvasTop : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtStar;
    /// Alpha 1 shows the bar, 0 hides it.
    engine::Ref<engine::CanvasGroup> cvgroup;

    /// Writes both counts and fades the bar in over the popup fade time.
    void Show();
    /// Fades the bar out over the popup fade time.
    void Hiden();
    /// Punches and rewrites the star or gold count that changed; other currencies are ignored.
    void Evt_ChangeCurrency(const std::vector<std::any>& args);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
