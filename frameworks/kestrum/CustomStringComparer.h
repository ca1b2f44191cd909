#pragma once
// Natural order of two texts: runs of digits compare by their value ("a2" before "a10"), any
// other runs as text, the first unequal pair deciding. Digit runs of any length compare exactly.

#include <any>
#include <string>
#include <string_view>

namespace game::kestrum {

class CustomStringComparer {
public:
    /// Negative, 0 or positive; 0 when either value is not a text (std::string or const char*).
    [[nodiscard]] int Compare(const std::any& x, const std::any& y) const;
    [[nodiscard]] int Compare(std::string_view x, std::string_view y) const;
    [[nodiscard]] int Compare(const std::string& x, const std::string& y) const {
        return Compare(std::string_view(x), std::string_view(y));
    }
};

}  // namespace game::kestrum
