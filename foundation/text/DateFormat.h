#pragma once
// Dates written by a pattern, as the game's texts store and show them, in the invariant culture.

#include <string>
#include <string_view>

#include "foundation/text/DateTime.h"

namespace game {

/// The pattern with "yyyy" (four-digit year), "MM", "dd", "HH" (24-hour), "mm" and "ss" (two
/// digits each) replaced by the date's fields; every other character is copied as it stands:
/// "dd/MM/yyyy HH:mm:ss" gives "05/03/2024 14:07:09".
[[nodiscard]] std::string FormatDate(const DateTime& date, std::string_view pattern);

}  // namespace game
