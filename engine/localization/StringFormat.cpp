/*
 * Fills numbered placeholders in one left-to-right pass and turns floating-point numbers into
 * text. Inserted arguments are not scanned again, so braces inside an argument stay as they are.
 */
#include "engine/localization/StringFormat.h"

#include <array>
#include <charconv>

namespace engine {

std::string FormatArguments(std::string_view text, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            size_t end = i + 1;
            size_t index = 0;
            // At most nine digits are read, so index cannot overflow; a tenth digit fails the '}'
            // test below.
            while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - i <= 9) {
                index = index * 10 + static_cast<size_t>(text[end] - '0');
                ++end;
            }
            if (end > i + 1 && end < text.size() && text[end] == '}' && index < arguments.size()) {
                out += arguments[index];
                i = end + 1;
                continue;
            }
        }
        // Only one character is copied, so scanning resumes right after a rejected brace: "{{0}"
        // with "a" gives "{a".
        out += text[i++];
    }
    return out;
}

namespace {
template <typename T>
std::string Shortest(T value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
}  // namespace

std::string FormatNumber(double value) {
    return Shortest(value);
}
std::string FormatNumber(float value) {
    return Shortest(value);
}

}  // namespace engine
