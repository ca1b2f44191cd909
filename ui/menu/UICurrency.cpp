/*
 * Writes the wallet's gold and star counts into their counters and rewrites them when the currency
 * changes. Active stores the currency to follow; the event handler compares it with the event's
 * first argument and reads the new count from GameData, not from the event. Listeners are bound to
 * the widget's address, so Hide has to run before the widget goes.
 */
#include "ui/menu/UICurrency.h"

#include <string>

#include "core/data/GameData.h"
#include "engine/core/Log.h"
#include "foundation/host/HEvent.h"
#include "ui/menu/UIButtons.h"

namespace game {

namespace {
const std::string& ChangeEvent() {
    static const std::string name(ToString(KeyAction::Evt_ChangeCurrency));
    return name;
}

void Write(const engine::Ref<engine::Text>& text, CurrencyType currency) {
    if (text) text->text = std::to_string(GameData::GetCurrencyCount(currency));
}
}  // namespace

CurrencyType ChangedCurrency(const std::vector<std::any>& args) {
    if (args.empty()) return CurrencyType::None;
    // The pointer form of any_cast gives null on another type instead of throwing, so a foreign
    // argument ends as None.
    const auto* currency = std::any_cast<CurrencyType>(&args[0]);
    return currency ? *currency : CurrencyType::None;
}

void UIGold::Active() {
    currencyFollow = CurrencyType::Gold;
    RefreshUI();
    // Without a counter object the text is still written once, but neither the event nor taps are
    // followed.
    if (!gobUIGold) return;
    gobUIGold->SetActive(true);
    HEvent::AddListener(ChangeEvent(), HEvent::Event::Bind(this, &UIGold::EvtChangeCurrency));
    btnGold = gobUIGold->GetComponent<engine::Button>();
    if (!btnGold) return;
    // One handler however often the list is shown.
    btnGold->onClick.RemoveListener(engine::Action<>::Bind(this, &UIGold::OnTap));
    btnGold->onClick.AddListener(engine::Action<>::Bind(this, &UIGold::OnTap));
}

void UIGold::Hide() {
    if (gobUIGold) gobUIGold->SetActive(false);
    // Outside the object test, so the listener is removed even when the counter object is gone.
    HEvent::RemoveListener(ChangeEvent(), HEvent::Event::Bind(this, &UIGold::EvtChangeCurrency));
}

void UIGold::RefreshUI() { Write(txtGold, CurrencyType::Gold); }

void UIGold::EvtChangeCurrency(const std::vector<std::any>& args) {
    if (ChangedCurrency(args) == currencyFollow) RefreshUI();
}

void UIGold::OnTap() {
    // With at most one completed level the second argument is false: the button goes off and on
    // again and no shop opens.
    if (btnGold && btnGold->interactable()) OpenShopFrom(btnGold, GameData::GetTotalLevelCampaignCompleted() > 1).Forget();
}

void UIStar::Active() {
    currencyFollow = CurrencyType::Star;
    RefreshUI();
    if (gobUIStar) gobUIStar->SetActive(true);
    // Unlike the gold counter, this one follows the event even without its object.
    HEvent::AddListener(ChangeEvent(), HEvent::Event::Bind(this, &UIStar::EvtChangeCurrency));
    engine::Log::Info("AddListener");
}

void UIStar::Hide() {
    if (gobUIStar) gobUIStar->SetActive(false);
    HEvent::RemoveListener(ChangeEvent(), HEvent::Event::Bind(this, &UIStar::EvtChangeCurrency));
    engine::Log::Info("Hide");
}

void UIStar::RefreshUI() { Write(txtStar, CurrencyType::Star); }

void UIStar::EvtChangeCurrency(const std::vector<std::any>& args) {
    if (ChangedCurrency(args) == currencyFollow) RefreshUI();
}

}  // namespace game
