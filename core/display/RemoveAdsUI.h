#pragma once
// The in-level remove-ads button: shown only while ads are not removed; a press pauses the room
// and opens the remove-ads popup, whose close resumes it.

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class RemoveAdsUI {
public:
    engine::Ref<engine::Button> btnRemoveAds;

    /// Binds the press.
    void Init();
    void ActiveUI();
    void HideUI();
    void OnClickRemoveAds();
};

}  // namespace game
