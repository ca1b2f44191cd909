/*
 * Remembers when the free gold was last taken and works out how long until the next calendar day.
 * The wait depends on the date alone, not on the hour of the claim.
 */
#include "ui/shop/FreeGoldClock.h"

#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "foundation/text/HExtension.h"

namespace game::free_gold {

namespace {
constexpr int64_t kDayMs = 86400000;
}  // namespace

std::optional<DateTime> LastClaim() {
    if (!engine::Prefs::HasKey(Static::keySavePackGold)) return std::nullopt;
    const std::string text = engine::Prefs::GetString(Static::keySavePackGold);
    try {
        return HExtension::StringToDate(text);
    } catch (const FormatError&) {
        // A damaged entry counts as no claim, so it cannot lock the player out of the gold.
        engine::Log::Warning("The last free gold claim \"" + text + "\" is not a date and is ignored");
        return std::nullopt;
    }
}

void StoreClaim(const DateTime& time) {
    engine::Prefs::SetString(Static::keySavePackGold, HExtension::DateToString(time));
    engine::Prefs::Save();
}

int64_t SecondsUntilNextDay(const DateTime& last, const DateTime& now) {
    // Only the date is copied, so the time of day stays at its default. For a claim on 3 May at
    // 22:00, 3 May 23:00 gives 3600 and 4 May 00:00:10 gives -10.
    DateTime midnight;
    midnight.year = last.year;
    midnight.month = last.month;
    midnight.day = last.day;
    const int64_t due = midnight.UnixMilliseconds() + kDayMs;
    // Integer division drops the fraction, so with less than a second left the result is already
    // 0.
    return (due - now.UnixMilliseconds()) / 1000;
}

}  // namespace game::free_gold
