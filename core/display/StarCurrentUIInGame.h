#pragma once
// The counter of the stars collected in this level, with a punch when it changes.

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class StarCurrentUIInGame {
public:
    engine::Ref<engine::GameObject> gobStarCurrency;
    /// The star icon: where star flights land, and what the refresh punches.
    engine::Ref<engine::RectTransform> rectStar;
    engine::Ref<engine::Text> txtStar;

    /// Writes the level's star count.
    void Init();
    void ActiveUI();
    void HideUI();
    /// Punches the icon, then the text, which shows the count read now once the first punch ends.
    void RefreshUI();
};

}  // namespace game
