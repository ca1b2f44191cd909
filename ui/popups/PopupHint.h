#pragma once
// The hint popup (template "PopUpHint"): the level's hint picture over the level, which it pauses
// while it is up. The picture is the level manager's when it holds one, else "hint-level-" (the
// tuning's hintHeaderText) and the level's identifier.

#include <any>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupBase.h"

namespace game {

class PopupHint : public PopupBase {
public:
    engine::Ref<engine::Image> imgHint;
    engine::Ref<engine::RectTransform> rectHint;

    /// The Setting banner, the level paused, the picture; the base show is not waited for.
    engine::Task<> Show(std::vector<std::any> args) override;
    /// The GamePlay banner, the level resumed, the panel out, the base close.
    engine::Task<> Close() override;
    /// Closes the top popup.
    void CallClose();

private:
    engine::Task<> LoadPicture();
};

}  // namespace game
