#pragma once
// The Date header of an HTTP response: exactly "ddd, dd MMM yyyy HH:mm:ss 'GMT'".

#include <optional>
#include <string_view>

#include "foundation/text/DateTime.h"

namespace game {

/// The universal time the text writes; nullopt for any other form, an impossible date or a day
/// name that does not match the date. Names compare without case, as the invariant culture does.
[[nodiscard]] std::optional<DateTime> ParseHttpDate(std::string_view text);

}  // namespace game
