#pragma once
// The short countdown label of two units.

#include <cstdint>
#include <string>

namespace game {

class HDateTime {
public:
    HDateTime() = delete;

    /// "11d 00h", "01h 02m" or "02m 05s": the two largest units from days down, in two-digit form.
    [[nodiscard]] static std::string ToDynamicShowDateTime(int32_t sec);
};

}  // namespace game
