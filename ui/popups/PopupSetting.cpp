/*
 * Runs the settings popup and the language panel inside it. Showing sets up the switches, slides
 * the panel in and wires the language button; a choice in the language panel changes the locale,
 * moves the mark, stores the index and fades that panel out. Locales, buttons and marks share one
 * index, so their orders must match.
 */
#include "ui/popups/PopupSetting.h"

#include "core/level/LevelRoomBase.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/UITweens.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::SetActive;

void ButtonPopupSetting::Setup() {
    SetActive(rectBtnRestorePurchse, false);
    SetupSwitches();
}

void ButtonPopupSetting::MoveIn() { popup_anim::MoveY(rectSetting, 240, easeMoveButton, true); }

void ButtonPopupSetting::MoveOut() { popup_anim::MoveY(rectSetting, 400, easeMoveButton, true); }

// Repaints every mark, which also clears the previous one. With 2 only the third mark gets the
// chosen colour; with -1 none does.
void LocalizePanel::Mark(int32_t chosen) {
    for (int32_t i = 0; i < kLanguages; ++i)
        if (imgStatus[i]) imgStatus[i]->color = colorStatus[i == chosen ? 1 : 0];
}

void LocalizePanel::Show() {
    SetActive(gobPanelLanguage, true);
    if (cvg) engine::tween::Fade(cvg.get(), 1, popup_anim::FadeDialogSeconds());
    const auto& locales = engine::LocalizationSettings::AvailableLocales().Locales();
    const engine::Locale& selected = engine::LocalizationSettings::SelectedLocale();
    int32_t chosen = -1;
    // Stops at the shorter of the two lists: 10 locales end it at 10, 20 locales at 14. A selected
    // locale outside that range leaves -1.
    for (int32_t i = 0; i < static_cast<int32_t>(locales.size()) && i < kLanguages; ++i)
        if (locales[i] == selected) chosen = i;
    // Done before the wired check, so the mark is refreshed each time the panel opens.
    Mark(chosen);
    // Wired once: the panel shows again and again in one popup.
    if (wired_) return;
    wired_ = true;
    for (int32_t i = 0; i < kLanguages; ++i)
        if (btnLanguages[i]) btnLanguages[i]->onClick.AddListener([this, i] { SelectLanguage(i); });
    if (btnClose) btnClose->onClick.AddListener(engine::Action<>::Bind(this, &LocalizePanel::Hide));
}

void LocalizePanel::Hide() {
    SetActive(gobPanelLanguage, false);
    // Back to 0 so that the next opening fades in from nothing.
    if (cvg) cvg->alpha = 0;
}

void LocalizePanel::SelectLanguage(int32_t index) {
    const auto& locales = engine::LocalizationSettings::AvailableLocales().Locales();
    // There may be fewer locales than buttons: with 10 locales, buttons 10 to 13 do nothing.
    if (index < 0 || index >= static_cast<int32_t>(locales.size())) return;
    engine::LocalizationSettings::SetSelectedLocale(locales[index]);
    Mark(index);
    engine::Prefs::SetInt(keySetLanguage, index);
    engine::Prefs::Save();
    // With no canvas group there is nothing to fade, so the panel goes at once.
    if (!cvg) return Hide();
    // The callback holds its own reference to the panel instead of this struct, and switches the
    // panel off only when the fade is over.
    const engine::Ref<engine::GameObject> panel = gobPanelLanguage;
    engine::tween::Fade(cvg.get(), 0, popup_anim::FadeDialogSeconds()).OnComplete([panel] { SetActive(panel, false); });
}

engine::Task<> PopupSetting::Show(std::vector<std::any> args) {
    AdsManager::ShowBanner(BannerPos::Setting);
    buttonPopupSetting.Setup();
    buttonPopupSetting.MoveIn();
    if (btnLanguage) btnLanguage->onClick.AddListener(engine::Action<>::Bind(this, &PopupSetting::OpenLanguages));
    co_await PopupBase::Show(std::move(args));
}

void PopupSetting::OpenLanguages() {
    AdsManager::HidenMrec();
    localizePanel.Show();
}

engine::Task<> PopupSetting::Close() {
    AdsManager::ShowBanner(BannerPos::Menu);
    buttonPopupSetting.MoveOut();
    co_await PopupBase::Close();
}

void PopupSetting::CallClose() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

// Acts straight on the current level and requests no close here; with no level it does nothing.
void PopupSetting::CheatWin() {
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallGameWin();
}

void PopupSetting::CheatLose() {
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallGameTimeOut();
}

}  // namespace game
