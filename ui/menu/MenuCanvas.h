#pragma once
// The home screen's interface: the level list, the settings button, the avatar and the five
// widgets (gold, stars, star chest, shop, remove ads), shown once the home room has raised the
// menu camera.

#include <cstdint>

#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "ui/menu/ScrollLevel.h"
#include "ui/menu/UIButtons.h"
#include "ui/menu/UIChestStar.h"
#include "ui/menu/UICurrency.h"

namespace game {

class MenuCanvas : public engine::Behaviour {
public:
    static inline engine::Ref<MenuCanvas> ins;

    /// The chapter the list shows.
    int32_t chapter = 1;
    engine::Ref<engine::GameObject> gobTop;
    engine::Ref<engine::GameObject> gobSetting;
    engine::Ref<engine::GameObject> gobAvatar;
    engine::Ref<ScrollLevel> scrollLevel;
    UIGold uiGold;
    UIStar uiStar;
    UIChestStar uiChestStar;
    UIButtonShop uiButtonShop;
    UIButtonRemoveAds uiButtonRemoveAds;
    /// The camera that shows the home room under this interface; the main camera while unset
    /// or inactive.
    engine::Ref<engine::Camera> roomCamera;

    /// After 1 s: the list, the settings button, the widgets, the avatar and the Menu banner.
    engine::Task<> ShowLevel();
    /// Hides the avatar and the settings button.
    void HideLevel();
    /// Opens the settings popup, for the settings button.
    void ButtonSetting();
    /// World x and y of the star chest, where flying stars land: the chest's point on the
    /// screen seen through the camera that shows the room.
    [[nodiscard]] engine::Vector2 GetChestPositionConvert() const;
    void AddOneStarToChest();
    void RefreshChestStar();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::StaticReset insReset{ins};
};

}  // namespace game
