/*
 * Turns one button into a two-way switch: the room's isCameraZoomIn picks the direction, and no
 * zoom state is kept here.
 */
#include "core/display/ZoomUI.h"

#include "core/level/LevelRoomBase.h"
#include "engine/object/GameObject.h"

namespace game {

void ZoomUI::Init() { btnZoom->onClick.AddListener(engine::Action<>::Bind(this, &ZoomUI::OnClickZoom)); }

void ZoomUI::ActiveUI() { btnZoom->gameObject()->SetActive(true); }

void ZoomUI::HideUI() { btnZoom->gameObject()->SetActive(false); }

void ZoomUI::OnClickZoom() {
    LevelRoomBase* room = LevelRoomBase::instance.get();
    if (!room) return;
    if (room->isCameraZoomIn) {
        // The picture names the next press: zooming out now leaves zooming in as the next choice.
        imgZoom->sprite = sprZoomIn;
        room->CallZoomOut();
    } else {
        imgZoom->sprite = sprZoomOut;
        room->CallZoomIn();
    }
}

}  // namespace game
