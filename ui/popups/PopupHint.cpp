/*
 * Pauses the level, loads its hint picture, then slides the panel in; Close undoes the pause and
 * slides the panel away. Show waits for LoadPicture before the slide, so the panel does not arrive
 * with an earlier picture.
 */
#include "ui/popups/PopupHint.h"

#include <string>

#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/render/Sprite.h"
#include "engine/tween/UITweens.h"
#include "foundation/assets/HAddressable.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupAnim.h"

namespace game {

engine::Task<> PopupHint::Show(std::vector<std::any> args) {
    AdsManager::ShowBanner(BannerPos::Setting);
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    // The load can outlast the popup; the binding ends this coroutine with it.
    co_await engine::BindTo(this);
    co_await LoadPicture();
    if (rectHint) engine::tween::AnchoredPositionY(rectHint.get(), 0, popup_anim::FadeDialogSeconds());
    PopupBase::Show(std::move(args)).Forget();
}

engine::Task<> PopupHint::LoadPicture() {
    // A picture already held needs no lookup or load, so this path finishes without waiting.
    if (LevelManager::ins && LevelManager::ins->hint) {
        if (imgHint) imgHint->sprite = LevelManager::ins->hint;
        co_return;
    }
    // The name uses the looked-up identifier, not levelCurrent: identifier 12 with the default
    // header gives hint-level-12.
    const int32_t id = co_await LevelManager::AsyncGetLevelMap(LevelManager::chapterCurrent, LevelManager::levelCurrent,
                                                               LevelManager::modeCurrent);
    const std::string header = Static::gameStatic ? Static::gameStatic->hintHeaderText : std::string("hint-level-");
    const engine::Ref<engine::Sprite> picture = co_await HAddressable::LoadAS<engine::Sprite>(header + std::to_string(id), true);
    if (imgHint) imgHint->sprite = picture;
}

engine::Task<> PopupHint::Close() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    // Pairs with the CallPause in Show.
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    if (rectHint) engine::tween::AnchoredPositionY(rectHint.get(), 200, popup_anim::FadeDialogSeconds());
    co_await PopupBase::Close();
}

void PopupHint::CallClose() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

}  // namespace game
