#pragma once
// When the shop's free gold is due again: from the first local midnight after the last claim,
// whose local date and time are kept as "dd/MM/yyyy HH:mm:ss" under "lastTimeGoldFree80".

#include <cstdint>
#include <optional>

#include "foundation/text/DateTime.h"

namespace game::free_gold {

/// The last claim; none when there is no entry or it does not read as a date (one warning).
[[nodiscard]] std::optional<DateTime> LastClaim();
/// Stores the claim's local date and time and saves the store.
void StoreClaim(const DateTime& time);
/// Whole seconds from `now` to midnight at the start of the day after `last`'s date, both local
/// wall-clock times; 0 or less when the gold is due.
[[nodiscard]] int64_t SecondsUntilNextDay(const DateTime& last, const DateTime& now);

}  // namespace game::free_gold
