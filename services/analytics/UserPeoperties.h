#pragma once
// The cumulative counters behind the analytics user properties, kept in the key-value store under
// "properties" as one JSON object with its eight fields in order; dateFO is an ISO 8601 local
// date-time with its offset ("2024-05-06T10:20:30.123+07:00").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/text/DateTime.h"

namespace game {

class UserPeoperties {
public:
    static inline const std::string key = "properties";

    /// The local day last counted by CheckDay.
    DateTime dateFO;
    /// Days on which the services started, counting the first.
    int32_t dayOpen = 1;
    /// The highest level completed; only rises.
    int32_t level = 0;
    /// Level completions, replays included.
    int32_t levelCount = 0;
    /// Rewarded-video revenue reports received.
    int32_t rvTotal = 0;
    /// Interstitial revenue reports received.
    int32_t interTotal = 0;
    /// Seconds of scaled time the play-time counter has counted.
    int32_t timePlay = 0;
    /// Completed purchases reported.
    int32_t iapTotal = 0;

    /// A new record: dateFO now, dayOpen 1, every counter 0.
    [[nodiscard]] static UserPeoperties Fresh();
    /// The stored record, or a fresh one (saved) when there is none or it does not parse (one
    /// log line).
    [[nodiscard]] static UserPeoperties Load();

    /// When today's local calendar date differs from dateFO's: dateFO becomes now, dayOpen rises
    /// by one and the record is saved; answers whether that happened.
    bool CheckDay();
    /// Writes the record and flushes the key-value store.
    void Save() const;

    [[nodiscard]] std::string ToJson() const;
    /// Nullopt unless the text is an object with all eight fields of the right types.
    [[nodiscard]] static std::optional<UserPeoperties> FromJson(std::string_view text);
};

/// "yyyy-MM-ddTHH:mm:ss[.fff]+hh:mm": a local time with the device's offset at that moment.
[[nodiscard]] std::string ToIsoLocal(const DateTime& local);
/// The local date-time of an ISO 8601 text with an offset or "Z" (or none: taken as local).
[[nodiscard]] std::optional<DateTime> ParseIsoToLocal(std::string_view text);

}  // namespace game
