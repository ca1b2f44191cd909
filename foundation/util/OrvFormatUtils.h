#pragma once
// The number, identifier and encoding operations of OrvUtils.

#include <cstdint>
#include <random>
#include <string>

#include "engine/core/Statics.h"

namespace game {

struct OrvFormatUtils {
    /// Below 1000 the whole part; then one decimal and "K", "M" or "B": 999999 gives "1000.0K".
    [[nodiscard]] static std::string GetCompactNumber(float raw);
    /// val × 100 rounded half to even, / 100: 0.125 gives 0.12.
    [[nodiscard]] static float RoundToTwoDecimalPlaces(float val);
    [[nodiscard]] static float RoundToOneDecimalPlaces(float val);
    /// 10 × round(basePrice × rate^(level - 1) / 10), rounded half to even.
    [[nodiscard]] static int32_t GetUpgradeGold(int32_t level, float basePrice, float rate);
    /// The next non-negative 32-bit draw of the class-wide generator, in lower-case hexadecimal.
    [[nodiscard]] static std::string NewId_FromRandomLong();

    [[nodiscard]] static std::string Base64Encode(const std::string& plainText);
    /// Throws std::invalid_argument for text that is not Base64.
    [[nodiscard]] static std::string Base64Decode(const std::string& data);
    /// Base64 of the gzip stream of the text, or the text itself when that is not longer; nothing
    /// marks which came back. Logs three lines.
    [[nodiscard]] static std::string CompressString(const std::string& text);

    /// Made with an automatic seed for each run.
    static inline std::mt19937 _rnd{std::random_device{}()};

private:
    static const bool rndReset;
};

}  // namespace game
