/*
 * Formats and rounds numbers, prices upgrades, draws random ids and packs text. The operations are
 * independent of each other, except that ids advance the shared generator _rnd.
 */
#include "foundation/util/OrvFormatUtils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/math/Mathf.h"
#include "foundation/text/Base64.h"
#include "foundation/text/Gzip.h"
#include "foundation/text/NumberFormat.h"

namespace game {

// Each App gets a freshly seeded generator, as each run of the game does.
const bool OrvFormatUtils::rndReset = (engine::Statics::Register([] { _rnd.seed(std::random_device{}()); }), true);

std::string OrvFormatUtils::GetCompactNumber(float raw) {
    // Negative numbers of every size end here too, and floor takes them downward: -1500.5 gives
    // "-1501".
    if (raw < 1000.f) return std::to_string(static_cast<int64_t>(std::floor(raw)));
    if (raw < 1000000.f) return FormatFixed(raw / 1000.f, 1) + "K";
    if (raw < 1000000000.f) return FormatFixed(raw / 1000000.f, 1) + "M";
    return FormatFixed(raw / 1000000000.f, 1) + "B";
}

float OrvFormatUtils::RoundToTwoDecimalPlaces(float val) { return engine::Mathf::Round(val * 100.f) / 100.f; }

float OrvFormatUtils::RoundToOneDecimalPlaces(float val) { return engine::Mathf::Round(val * 10.f) / 10.f; }

int32_t OrvFormatUtils::GetUpgradeGold(int32_t level, float basePrice, float rate) {
    // Level 1 has exponent 0 and so costs basePrice before rounding. With level 3, base 100 and
    // rate 1.5 the price is 225, then 22.5 rounds to the even 22, giving 220.
    const float price = basePrice * std::pow(rate, static_cast<float>(level - 1));
    return 10 * engine::Mathf::RoundToInt(price / 10.f);
}

std::string OrvFormatUtils::NewId_FromRandomLong() {
    // Both bounds are inclusive, so the largest draw is one below the int32_t maximum.
    std::uniform_int_distribution<int32_t> draw(0, std::numeric_limits<int32_t>::max() - 1);
    return FormatHexLower(static_cast<uint32_t>(draw(_rnd)));
}

// The game:: qualifier is needed: unqualified, the name would find this member and call itself
// without end.
std::string OrvFormatUtils::Base64Encode(const std::string& plainText) { return game::Base64Encode(plainText); }

std::string OrvFormatUtils::Base64Decode(const std::string& data) {
    std::optional<std::string> bytes = game::Base64Decode(data);
    if (!bytes) throw std::invalid_argument("The input is not a valid Base-64 string.");
    return *bytes;
}

std::string OrvFormatUtils::CompressString(const std::string& text) {
    // Lengths are in characters, as a reader counts them; Base64 has one byte per character.
    const size_t length = engine::Utf8Length(text);
    engine::Log::Info("Compressing string with length: " + std::to_string(length));
    const std::string result = game::Base64Encode(GzipCompress(text));
    engine::Log::Info("Compressed string length: " + std::to_string(result.size()));
    // Text of equal length still comes back as Base64. Since length counts characters, multi-byte
    // text may be returned unchanged even where the Base64 has fewer bytes.
    if (result.size() > length) {
        engine::Log::Info("Couldn't compress, returning original string");
        return text;
    }
    return result;
}

}  // namespace game
