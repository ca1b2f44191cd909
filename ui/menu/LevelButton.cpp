/*
 * Fills one level cell and handles its tap. Init stores the chapter and level, waits for the
 * level's map id, picks the passed or not-passed looks from the saved progress, and starts the
 * thumbnail load without waiting for it. It then plays the entrance and sets the ready flag that
 * PlayGame tests first. An id of -1 means there is no map: the cell gets the not-passed looks and
 * no thumbnail load, and a tap shows a warning.
 */
#include "ui/menu/LevelButton.h"

#include <string>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/assets/HAddressable.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::Image>& image, bool active) {
    if (image) image->gameObject()->SetActive(active);
}
}  // namespace

engine::Task<> LevelButton::Init(int32_t chapterValue, int32_t levelValue, bool hasData) {
    co_await engine::BindTo(this);
    gameObject()->SetName(std::to_string(chapterValue) + "-" + std::to_string(levelValue));
    gameObject()->SetActive(true);
    // Stored before the wait below, because the looks methods and PlayGame read these fields
    // instead of taking arguments.
    chapter = chapterValue;
    level = levelValue;
    if (txtLevel) txtLevel->text = std::to_string(level);
    const int32_t levelId = co_await LevelManager::AsyncGetLevelMap(chapter, level, GameMode::Campaign);
    if (levelId == -1) {
        NotPassedLooks();
    } else {
        // Not awaited, so a slow image delays neither the looks nor the entrance; the picture
        // appears when its load ends.
        LoadThumbnail(levelId, hasData).Forget();
        if (GameData::isPassLevel(chapter, level))
            PassedLooks();
        else
            NotPassedLooks();
    }
    if (gobCommingSoon) gobCommingSoon->SetActive(!hasData);
    if (auto* group = GetComponent<engine::CanvasGroup>()) engine::tween::Fade(group, 1, 0.8f);
    // The callback runs when the punch ends, so it holds a Ref it can test first. The closing
    // tween brings the scale to exactly 1, whatever it was when the punch began.
    const engine::Ref<engine::Transform> cell = transform();
    engine::tween::PunchScale(transform(), {0.1f, 0.1f, 0.1f}, 0.4f, 2, 1).OnComplete([cell] {
        if (cell) engine::tween::Scale(cell.get(), 1.0f, 0.4f);
    });
    isButtonReady = true;
}

void LevelButton::PassedLooks() {
    if (imgCloud) imgCloud->sprite = sprCloudActive;
    if (imgIcon) imgIcon->color = colorActive;
    // A passed level keeps the border only if it is the last: with a total of 30, level 30 shows
    // it and level 12 does not.
    SetActive(imgCloudBorder, level == LevelManager::GetTotalLevelConfigAvail());
}

void LevelButton::NotPassedLooks() {
    // Being unlocked decides everything here: an unlocked level gets the active sprite and colour
    // plus the border, a locked one the inactive pair and no border.
    const bool open = GameData::isUnlockLevel(chapter, level);
    if (imgCloud) imgCloud->sprite = open ? sprCloudActive : sprCloudDeactive;
    if (imgIcon) imgIcon->color = open ? colorActive : colorDeactive;
    SetActive(imgCloudBorder, open);
    // The background pulses, so that the cell's own entrance is not fought over.
    if (imgCloud) engine::tween::KillTweensOf(imgCloud->transform(), true);
    // Only the very first level pulses, while open and not yet passed. The loop count of -1 has no
    // end, so the kill above must come first, or a repeated Init would stack a second pulse on the
    // running one.
    if (open && chapter == 1 && level == 1 && imgCloud)
        engine::tween::PunchScale(imgCloud->transform(), {0.05f, 0.05f, 0.05f}, 1.0f, 2, 1)
            .SetEase(engine::Ease::InOutQuart)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Task<> LevelButton::LoadThumbnail(int32_t levelId, bool hasData) {
    co_await engine::BindTo(this);
    const std::string header = Static::gameStatic ? Static::gameStatic->thumbHeaderText : "thumb-level-";
    // The asset key is the header plus the map id, not the level number: id 12 with the fallback
    // header gives "thumb-level-12".
    const engine::Ref<engine::Sprite> sprite = co_await HAddressable::LoadAS<engine::Sprite>(header + std::to_string(levelId), false);
    // The icon is tested after the wait, since it may have gone meanwhile. A failed load leaves
    // both its sprite and its active state as they were.
    if (!sprite || !imgIcon) co_return;
    imgIcon->sprite = sprite;
    imgIcon->gameObject()->SetActive(hasData);
}

void LevelButton::PlayGame() {
    if (!isButtonReady) return;
    if (LevelManager::GetLevelID(chapter, level, GameMode::Campaign) == -1) {
        if (DialogCanvas::Instance)
            DialogCanvas::Instance->ShowDialogWarning(
                PopupWarningType::OK,
                engine::LocalizationSettings::GetLocalizedString(Static::LocalizeTable, "key_levelsoon"), nullptr, nullptr);
        return;
    }
    // A test build skips only the progress check; a level without a map was already turned away
    // above. Without a GameData instance the progress rules apply.
    const bool testBuild = GameData::ins && GameData::ins->cheatMode != CheatMode::Final;
    if (testBuild || GameData::isPassLevel(chapter, level) || GameData::isUnlockLevel(chapter, level))
        LevelManager::PlayLevel(level);
}

}  // namespace game
