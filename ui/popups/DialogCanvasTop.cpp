/*
 * Keeps the two count labels equal to the amounts in GameData and fades the bar through its canvas
 * group. Opening rewrites both labels; between openings a currency event tells only which label to
 * refresh, and the amount is read from GameData again. The listener is tied to the object's life,
 * from Awake to OnDestroy, so a hidden bar stays up to date too.
 */
#include "ui/popups/DialogCanvasTop.h"

#include <string>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/UITweens.h"
#include "foundation/host/HEvent.h"

namespace game {

namespace {
float FadeSeconds() { return Static::gameStatic ? Static::gameStatic->fDelayTimeFadeDialog : 0.4f; }

void Write(const engine::Ref<engine::Text>& text, CurrencyType currency) {
    if (text) text->text = std::to_string(GameData::GetCurrencyCount(currency));
}

void Punch(const engine::Ref<engine::Text>& text) {
    if (!text) return;
    // The earlier punch ends before the next starts, so two quick changes do not drive the same
    // scale together.
    engine::tween::KillTweensOf(text->transform(), true);
    engine::tween::PunchScale(text->transform(), {0.2f, 0.2f, 0}, 0.2f, 2, 1);
}
}  // namespace

void DialogCanvasTop::Awake() {
    HEvent::AddListener(ToString(KeyAction::Evt_ChangeCurrency), HEvent::Event::Bind(this, &DialogCanvasTop::Evt_ChangeCurrency));
}

void DialogCanvasTop::OnDestroy() {
    HEvent::RemoveListener(ToString(KeyAction::Evt_ChangeCurrency),
                           HEvent::Event::Bind(this, &DialogCanvasTop::Evt_ChangeCurrency));
}

void DialogCanvasTop::Show() {
    Write(txtGold, CurrencyType::Gold);
    Write(txtStar, CurrencyType::Star);
    if (!cvgroup) return;
    // A fade-out may still be running when the bar is shown again; left alive, it would pull the
    // alpha towards 0 against this one.
    engine::tween::KillTweensOf(cvgroup.get());
    engine::tween::Fade(cvgroup.get(), 1, FadeSeconds());
}

void DialogCanvasTop::Hiden() {
    if (!cvgroup) return;
    engine::tween::KillTweensOf(cvgroup.get());
    engine::tween::Fade(cvgroup.get(), 0, FadeSeconds());
}

void DialogCanvasTop::Evt_ChangeCurrency(const std::vector<std::any>& args) {
    if (args.empty()) return;
    // The pointer form of any_cast gives null instead of throwing when the first argument is not
    // exactly a CurrencyType, so a plain integer is ignored.
    const auto* currency = std::any_cast<CurrencyType>(&args[0]);
    if (!currency) return;
    if (*currency == CurrencyType::Star) {
        Punch(txtStar);
        Write(txtStar, CurrencyType::Star);
    } else if (*currency == CurrencyType::Gold) {
        Punch(txtGold);
        Write(txtGold, CurrencyType::Gold);
    }
}

}  // namespace game
