/*
 * Drives the fill bar by tweens and the clock by polling the room. Each TimeStep leaves early
 * unless the room is Playing, reveals the clock once, then rewrites the text when the whole second
 * changes.
 */
#include "core/display/ProgressUI.h"

#include "core/level/LevelRoomBase.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/UITweens.h"
#include "foundation/text/HString.h"
#include "foundation/text/HUtil.h"

namespace game {

void ProgressUI::Init() { imgProcessing->SetFillAmount(0); }

void ProgressUI::ActiveUI() { gobProgress->SetActive(true); }

void ProgressUI::HideUI() {
    gobProgress->SetActive(false);
    gobTime->SetActive(false);
}

void ProgressUI::ShowProcess(float fraction) {
    // Ends a fill still running, so two tweens never pull the bar towards different fractions.
    engine::tween::KillTweensOf(imgProcessing.get());
    engine::tween::FillAmount(imgProcessing.get(), fraction, 0.1f);
}

void ProgressUI::TimeStep() {
    const LevelRoomBase* room = LevelRoomBase::instance.get();
    if (!room || room->gameState().state != GameState::Playing) return;
    if (!isShowTiming) {
        gobTime->SetActive(true);
        isShowTiming = true;
        engine::tween::Fade(txtTimeGamePlay.get(), 1, 0.5f);
    }
    const auto second = static_cast<int32_t>(room->gameState().levelTime);
    // The cast drops the fraction: 65.9 and 65.2 both give 65, so the second step returns here,
    // while 64.9 writes "01:04".
    if (second == shownSecond_) return;
    shownSecond_ = second;
    txtTimeGamePlay->text = FormatClock(room->gameState().levelTime);
}

std::string ProgressUI::FormatClock(float secondsLeft) {
    const auto [minutes, seconds] = HUtil::ConvertSecondToMinute(static_cast<int32_t>(secondsLeft));
    const auto [mm, ss] = HUtil::GetStringMS({minutes, seconds});
    return HString::Joint(mm, ":", ss);
}

}  // namespace game
