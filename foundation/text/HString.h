#pragma once
// Joins values into one text; a missing later value adds nothing.

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/text/TextForm.h"

namespace game {

class HString {
public:
    HString() = delete;

    /// The text form of the first value (which must be present) followed by the others'.
    template <typename First, typename... Rest>
    [[nodiscard]] static std::string Joint(const First& first, const Rest&... prs) {
        if (IsMissingText(first)) throw std::invalid_argument("Joint: the first value is missing");
        std::string out;
        AppendTextForm(out, first);
        (AppendPresent(out, prs), ...);
        return out;
    }

    /// Upper-case letters, digits, lower-case letters and five punctuation marks.
    static constexpr std::string_view sMother = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz!@#$%";

private:
    template <typename T>
    static void AppendPresent(std::string& out, const T& value) {
        if (!IsMissingText(value)) AppendTextForm(out, value);
    }
};

}  // namespace game
