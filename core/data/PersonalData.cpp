/*
 * Changes the wallet and session count in memory and writes the whole record to its file within
 * the same call, so no caller has to save. Only ChangeCurrency announces its change.
 */
#include "core/data/PersonalData.h"

#include <any>

#include "engine/app/Application.h"
#include "engine/core/CheckedNumber.h"
#include "foundation/host/HEvent.h"
#include "foundation/save/HFile.h"

namespace game {

void PersonalData::Default() {
    id = engine::Application::deviceUniqueIdentifier();
    dictBooster.clear();
    session = 0;
    Save();
}

void PersonalData::ChangeCurrency(CurrencyType type, int32_t amount) {
    int32_t& count = dictBooster[type];
    // At the limit the count stops: 2147483640 plus 10 gives 2147483647. The event below still
    // carries the requested 10, so listeners should read the count for the real total.
    count = engine::SaturatingAdd(count, amount);
    // Written before the change is announced, so a failing listener cannot cost the change.
    Save();
    HEvent::Invoke(ToString(KeyAction::Evt_ChangeCurrency), {std::any(type), std::any(amount)});
}

void PersonalData::SetCurrency(CurrencyType type, int32_t count) {
    dictBooster.Set(type, count);
    Save();
}

int32_t PersonalData::GetCurrencyExits(CurrencyType type) const {
    const auto it = dictBooster.find(type);
    return it == dictBooster.end() ? 0 : it->second;
}

void PersonalData::CountSession() {
    session = engine::SaturatingAdd(session, 1);
    Save();
}

void PersonalData::Save() const { HFile::SaveLocal(*this); }

}  // namespace game
