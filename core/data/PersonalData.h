#pragma once
// The personal record: the device identifier it was made on, the wallet and the session count.
// Saved at once, inside every changing call.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "core/data/OrderedMapJson.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/OrderedMap.h"
#include "foundation/save/IHObject.h"
#include "foundation/save/RecordJson.h"
#include "foundation/util/FieldRegistry.h"

namespace game {

class PersonalData : public IHObject, public std::enable_shared_from_this<PersonalData> {
public:
    static constexpr std::string_view kClassName = "PersonalData";

    std::string id;
    /// The wallet; an absent entry counts as 0.
    engine::OrderedMap<CurrencyType, int32_t> dictBooster;
    /// Starts of the game.
    int32_t session = 0;

    /// The current device identifier, an empty wallet, no session; written at once.
    void Default() override;
    /// Adds the signed amount (creating the entry; the count is held at the int32 limits), saves,
    /// then publishes "Evt_ChangeCurrency" with the type and the amount, also for 0.
    void ChangeCurrency(CurrencyType type, int32_t amount);
    /// Sets the entry (creating it) and saves; publishes nothing.
    void SetCurrency(CurrencyType type, int32_t count);
    [[nodiscard]] int32_t GetCurrencyExits(CurrencyType type) const;
    /// One more start of the game, saved; held at the largest count rather than wrapping round.
    void CountSession();
    void Save() const;

    static constexpr auto Fields() {
        return std::tuple{Field{"id", &PersonalData::id}, Field{"dictBooster", &PersonalData::dictBooster},
                          Field{"session", &PersonalData::session}};
    }
};

}  // namespace game
