#pragma once
// One cell of the home screen's level list: the level's number and thumbnail in the looks of a
// passed, open or locked level, or the coming-soon overlay where the map has no level. A tap
// starts the level once the cell is ready.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class LevelButton : public engine::Behaviour {
public:
    int32_t chapter = 0;
    int32_t level = 0;
    /// The thumbnail, tinted by the level's state.
    engine::Ref<engine::Image> imgIcon;
    /// The cell's background.
    engine::Ref<engine::Image> imgCloud;
    /// The highlight of the level to play next (or of the map's last level once passed).
    engine::Ref<engine::Image> imgCloudBorder;
    engine::Ref<engine::Text> txtLevel;
    engine::Color colorActive = engine::Color::white();
    engine::Color colorDeactive{0.45f, 0.45f, 0.45f, 1};
    engine::Ref<engine::Sprite> sprCloudActive;
    engine::Ref<engine::Sprite> sprCloudDeactive;
    /// Shown on a cell whose level the map does not have.
    engine::Ref<engine::GameObject> gobCommingSoon;
    /// Taps count only from the end of Init on.
    bool isButtonReady = false;

    /// Shows the cell for the level: looks, thumbnail, overlay, then its entrance.
    engine::Task<> Init(int32_t chapterValue, int32_t levelValue, bool hasData);
    /// Starts the level when it is open (or in a test build), or tells that it is coming soon.
    void PlayGame();

private:
    void PassedLooks();
    void NotPassedLooks();
    engine::Task<> LoadThumbnail(int32_t levelId, bool hasData);
};

}  // namespace game
