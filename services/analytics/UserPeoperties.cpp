/*
 * Turns the record of counters into JSON text and back, and keeps it in the key-value store. Load
 * passes the stored text through FromJson and falls back to a fresh record, which it saves;
 * CheckDay changes the date and the day count and then saves through ToJson. The date leaves
 * through ToIsoLocal and returns through ParseIsoToLocal, so it is stored with its offset and read
 * back as the device's local time. One table of member pointers drives both directions, which
 * keeps names and order the same for writing and reading.
 */
#include "services/analytics/UserPeoperties.h"

#include <cstdio>
#include <exception>
#include <limits>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

constexpr int64_t kMinuteMs = 60000;

/// How far the device's local clock was ahead of universal time at a universal instant.
int64_t LocalAheadAt(int64_t utcMs) {
    // UnixMilliseconds reads the local fields as if they were universal, so the difference is the
    // offset itself: 25,200,000 ms at +07:00.
    return DateTime::FromUnixMilliseconds(utcMs, DateTimeKind::Utc).ToLocalTime().UnixMilliseconds() - utcMs;
}

/// The offset of a local time, in minutes (from the instant it most likely stands for).
int64_t OffsetMinutesOf(const DateTime& local) {
    const int64_t asIfUtc = local.UnixMilliseconds();
    // The inner call looks up the offset at an instant that is wrong by the offset itself; the
    // outer call looks again at the corrected instant, which matters near a clock change. For
    // 10:20 at +07:00 the inner call gives 7 hours, the instant becomes 03:20 universal, and the
    // result is 420.
    return LocalAheadAt(asIfUtc - LocalAheadAt(asIfUtc)) / kMinuteMs;
}

bool SameCalendarDate(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Ties a JSON name to the field it fills. FromJson requires each name in the table, so adding or
// renaming an entry makes records stored earlier unreadable, and Load then starts them again.
struct Counter {
    const char* name;
    int32_t UserPeoperties::*field;
};

// The counters in their stored order, after dateFO.
constexpr Counter kCounters[] = {
    {"dayOpen", &UserPeoperties::dayOpen},       {"level", &UserPeoperties::level},
    {"levelCount", &UserPeoperties::levelCount}, {"rvTotal", &UserPeoperties::rvTotal},
    {"interTotal", &UserPeoperties::interTotal}, {"timePlay", &UserPeoperties::timePlay},
    {"iapTotal", &UserPeoperties::iapTotal},
};

}  // namespace

std::string ToIsoLocal(const DateTime& local) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", local.year, local.month, local.day, local.hour,
                  local.minute, local.second);
    std::string iso = text;
    // The guard also bounds the loop below: a value above zero has a digit other than 0, so
    // trimming stops before the point. 120 becomes ".120" and then ".12".
    if (local.millisecond > 0) {
        std::snprintf(text, sizeof text, ".%03d", local.millisecond);
        std::string fraction = text;
        while (fraction.back() == '0') fraction.pop_back();
        iso += fraction;
    }
    const int64_t offset = OffsetMinutesOf(local);
    // The sign is taken off first, because quotient and remainder of a negative offset would each
    // carry a minus. -210 minutes gives "-03:30".
    const int64_t magnitude = offset < 0 ? -offset : offset;
    std::snprintf(text, sizeof text, "%c%02d:%02d", offset < 0 ? '-' : '+', static_cast<int>(magnitude / 60),
                  static_cast<int>(magnitude % 60));
    return iso + text;
}

std::optional<DateTime> ParseIsoToLocal(std::string_view text) {
    static const std::regex kIso(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d+)?(Z|([+-])(\d{2}):(\d{2}))?$)");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(text.begin(), text.end(), m, kIso)) return std::nullopt;
    const auto number = [&m](int i) { return std::stoi(m[i].str()); };
    DateTime d;
    d.year = number(1);
    d.month = number(2);
    d.day = number(3);
    d.hour = number(4);
    d.minute = number(5);
    d.second = number(6);
    if (!DateTime::IsValid(d.year, d.month, d.day, d.hour, d.minute, d.second)) return std::nullopt;
    // Padding and cutting give exactly three digits: ".5" becomes "500" and ".1234567" becomes
    // "123", cut rather than rounded.
    if (m[7].matched) d.millisecond = std::stoi((m[7].str().substr(1) + "00").substr(0, 3));
    if (!m[8].matched) {
        d.kind = DateTimeKind::Local;
        return d;
    }
    // The fields are first read as universal time, then the text's own offset is taken off: 10:20
    // at +07:00 loses 420 minutes and becomes 03:20. With "Z" the sign group is unmatched and
    // nothing is shifted.
    int64_t utc = d.UnixMilliseconds();
    if (m[9].matched) {
        const int64_t minutes = number(10) * 60 + number(11);
        utc -= (m[9].str() == "-" ? -minutes : minutes) * kMinuteMs;
    }
    return DateTime::FromUnixMilliseconds(utc, DateTimeKind::Utc).ToLocalTime();
}

UserPeoperties UserPeoperties::Fresh() {
    UserPeoperties record;
    record.dateFO = DateTime::Now();
    return record;
}

std::string UserPeoperties::ToJson() const {
    Json json = Json::object();
    json["dateFO"] = ToIsoLocal(dateFO);
    for (const Counter& counter : kCounters) json[counter.name] = this->*counter.field;
    return json.dump();
}

std::optional<UserPeoperties> UserPeoperties::FromJson(std::string_view text) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!json.is_object() || !json.contains("dateFO") || !json["dateFO"].is_string()) return std::nullopt;
    UserPeoperties record;
    const std::optional<DateTime> date = ParseIsoToLocal(json["dateFO"].get<std::string>());
    if (!date) return std::nullopt;
    record.dateFO = *date;
    for (const Counter& counter : kCounters) {
        const auto it = json.find(counter.name);
        // One missing counter, or one written as 3.0, rejects the whole record, so stored values
        // are never mixed with defaults.
        if (it == json.end() || !it->is_number_integer()) return std::nullopt;
        const int64_t value = it->get<int64_t>();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
        record.*counter.field = static_cast<int32_t>(value);
    }
    return record;
}

UserPeoperties UserPeoperties::Load() {
    if (engine::Prefs::HasKey(key)) {
        // When parsing fails, control falls through to the fresh record, whose Save overwrites the
        // unreadable text.
        if (std::optional<UserPeoperties> stored = FromJson(engine::Prefs::GetString(key))) return *stored;
        engine::Log::Error("The stored analytics properties do not parse; they start again");
    }
    UserPeoperties record = Fresh();
    record.Save();
    return record;
}

bool UserPeoperties::CheckDay() {
    const DateTime today = DateTime::Now();
    // Dates are compared, not elapsed time: 23:59 followed by 00:01 counts as a new day, and so
    // does a clock set back to an earlier date.
    if (SameCalendarDate(dateFO, today)) return false;
    dateFO = today;
    ++dayOpen;
    Save();
    return true;
}

void UserPeoperties::Save() const {
    engine::Prefs::SetString(key, ToJson());
    engine::Prefs::Save();
}

}  // namespace game
