#pragma once
// The date text the game keeps in its preferences, and a wait for a condition.

#include <functional>
#include <string>
#include <string_view>

#include "engine/task/Task.h"
#include "foundation/text/DateTime.h"

namespace game {

class HExtension {
public:
    HExtension() = delete;

    /// "dd/MM/yyyy HH:mm:ss".
    [[nodiscard]] static std::string DateToString(const DateTime& d);
    /// Exactly "dd/MM/yyyy HH:mm:ss" with a real date; throws FormatError for any other text.
    [[nodiscard]] static DateTime StringToDate(std::string_view s);
    /// Completes at the first check at which the condition holds: within the call when it already
    /// does, else at the first later frame. No time limit.
    static engine::Task<> Until(std::function<bool()> condition);
};

}  // namespace game
