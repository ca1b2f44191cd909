#pragma once
// The authored configuration of one Zarim room, owned by its controller: items, boxes, camera,
// effects, outline and camera sizes, with the intro and outro routines the controller runs.

#include <cstdint>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "frameworks/zarim/HCameraControl.h"
#include "frameworks/zarim/HCompassController.h"
#include "frameworks/zarim/HOpenBoxBase.h"
#include "frameworks/zarim/HPlayParticleEffect.h"
#include "frameworks/zarim/HRoomItemBase.h"

namespace game {

class HLevelConfig {
public:
    /// Every item of the room, in a fixed order.
    std::vector<engine::Ref<HRoomItemBase>> items;
    std::vector<engine::Ref<HOpenBoxBase>> boxes;
    engine::Ref<HCameraControl> cam;
    /// Played where an item lands.
    engine::Ref<HPlayParticleEffect> effectPlay;
    engine::Ref<HCompassController> compass;
    /// Start of the items' shared top sorting order.
    int32_t targetMaxLayer = 150;
    /// The player may pan after the intro.
    bool allowMoveCam = true;
    /// The engine's multi-touch switch during the level.
    bool allowMultiTouch = false;
    /// Orthographic half-heights for a 9:16 screen (world units), fitted to narrower screens.
    float othorZoomIn = 6.9f;
    float othorZoomOut = 9.6f;
    float othorZoomEndGame = 12.5f;
    /// Seconds of the outro camera move.
    float moveDuration = 1;
    /// Where the outro moves the camera.
    engine::Vector2 endPosCamOutro{0, 0};
    engine::Ref<engine::Material> outLineMaterial;
    /// The Compass outline.
    engine::Color outLineColor{0, 1, 0, 1};
    /// Texture pixels.
    float outLineThickness = 5;

    [[nodiscard]] const std::vector<engine::Ref<HRoomItemBase>>& Items() const { return items; }
    [[nodiscard]] const std::vector<engine::Ref<HOpenBoxBase>>& Boxes() const { return boxes; }
    [[nodiscard]] HCameraControl* Cam() const { return cam.get(); }
    [[nodiscard]] HPlayParticleEffect* EffectPlay() const { return effectPlay.get(); }
    [[nodiscard]] HCompassController* Compass() const { return compass.get(); }
    [[nodiscard]] int32_t TargetMaxLayer() const { return targetMaxLayer; }
    [[nodiscard]] engine::Material* OutLineMaterial() const { return outLineMaterial.get(); }
    [[nodiscard]] engine::Color OutLineColor() const { return outLineColor; }
    [[nodiscard]] float OutLineThickness() const { return outLineThickness; }

    /// Widens the three sizes in place for screens narrower than 9:16; once per level start.
    void CaculateOrthoSize();
    /// Boxes blocked, 1 s, the zoom-in; then the callback, the boxes free and panning allowed.
    engine::Routine IELevelIntro(engine::Action<> onDoneIntro);
    /// Items blocked, the camera to endPosCamOutro, then after the move and `delayEndGame`
    /// seconds the end-of-level zoom.
    engine::Routine IELevelOutro(engine::Action<> onEndCamMove, engine::Action<> onEndCamZoom, float delayEndGame);
    /// Panning off and every item blocked.
    void OnEndGame();
    void OnZoomCamIn();
    void OnZoomCamOut();
    /// Sets the multi-touch switch for the level, remembering the one it found.
    void OnLevelLoad();
    /// Gives back the multi-touch switch the level found.
    void OnLevelDestroy();

private:
    bool multiTouchBefore_ = true;
};

}  // namespace game
