/*
 * Scans the pattern once from left to right, writing a field where a token starts and copying one
 * character where none does. Tokens are case-sensitive: "MM" is the month, "mm" the minute.
 */
#include "foundation/text/DateFormat.h"

#include "foundation/text/NumberFormat.h"

namespace game {

std::string FormatDate(const DateTime& date, std::string_view pattern) {
    const struct {
        std::string_view token;
        int32_t DateTime::*field;
    } fields[] = {{"yyyy", &DateTime::year}, {"MM", &DateTime::month},  {"dd", &DateTime::day},
                  {"HH", &DateTime::hour},   {"mm", &DateTime::minute}, {"ss", &DateTime::second}};
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        bool matched = false;
        for (const auto& f : fields) {
            // substr shortens its result at the pattern's end, so a cut-off token such as a final
            // "yy" fails to match and is copied.
            if (pattern.substr(i, f.token.size()) != f.token) continue;
            out += FormatDigits(date.*f.field, static_cast<int>(f.token.size()));
            i += f.token.size();
            matched = true;
            break;
        }
        if (!matched) out += pattern[i++];
    }
    return out;
}

}  // namespace game
