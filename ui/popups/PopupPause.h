#pragma once
// Stand-in pause popup (template "PopupPause"): pauses the room while open; closing it (its
// button or the back key) resumes the room once; home leaves without resuming.

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupPause : public PopupBase {
public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnHome;

    void Awake() override;
    /// Args: [level (int32_t)]. Pauses the room and shows the Pause banner.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// Resumes the room unless the player is leaving for home.
    engine::Task<> Close() override;
    void OnClose();
    void OnHome();

private:
    bool resumeOnClose_ = true;
};

}  // namespace game
