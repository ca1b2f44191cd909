#pragma once
// The zoom button: zooms the room's camera in or out, showing the picture of the other way.

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class ZoomUI {
public:
    engine::Ref<engine::Button> btnZoom;
    engine::Ref<engine::Image> imgZoom;
    engine::Ref<engine::Sprite> sprZoomIn;
    engine::Ref<engine::Sprite> sprZoomOut;

    /// Binds the press.
    void Init();
    void ActiveUI();
    void HideUI();
    /// Acts in every state of the room.
    void OnClickZoom();
};

}  // namespace game
