#pragma once
// Text helpers of the general helper library: countdowns and dates, rich-text tags, cutting and
// joining, Roman numerals. Texts are UTF-8; lengths, indices and pieces count characters (code
// points), so no piece splits a character.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/text/DateTime.h"
#include "foundation/text/TimeSpan.h"

namespace game::OrvExtensionMethods {

inline constexpr std::array<int32_t, 13> toRoman_nums = {1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1};
inline constexpr std::array<std::string_view, 13> toRoman_rum = {"M",  "CM", "D",  "CD", "C",  "XC", "L",
                                                                 "XL", "X",  "IX", "V",  "IV", "I"};

/// minutes "00" + ":" + seconds "00", truncating toward zero: -75 gives "-01:-15".
[[nodiscard]] std::string ToStringMMSS(int32_t secs);
/// "yyyyMMddHHmmss".
[[nodiscard]] std::string ToString_yyyyMMddHHmmss(const DateTime& date);
/// "yyyy/MM/dd HH:mm:ss".
[[nodiscard]] std::string ToString_yyyyMMddHHmmssF(const DateTime& date);
/// Rich text of total hours, minutes and seconds; the hour part is left out when there are no
/// hours and ignoreHour is set.
[[nodiscard]] std::string ToStringHHMMSS(const TimeSpan& span, bool ignoreHour = false);
/// "1d 02:03:04", or "02:03:04" without days.
[[nodiscard]] std::string ToStringDDHHMMSS(const TimeSpan& span);

/// Removes opening colour tags (up to their first ">") and closing ones.
[[nodiscard]] std::string RemoveColorTags(const std::string& text);
/// The first tag "<varName=value>": {whole tag, value}, or two empty texts. varName goes into the
/// pattern as it stands (a caller's text, never outside input).
[[nodiscard]] std::pair<std::string, std::string> ReplaceRichTextVar(const std::string& text, const std::string& varName);
/// "[" + color + "]" + text + "[-]".
[[nodiscard]] std::string ToColorTagged(const std::string& text, const std::string& color);
/// Every run of characters outside the class allowedChars (pattern syntax) becomes replaceTo.
[[nodiscard]] std::string ReplaceSpecialChars(const std::string& text, const std::string& allowedChars = "0-9a-zA-Z_",
                                              const std::string& replaceTo = "_");

/// Consecutive pieces of maxLength characters (at least 1); the last may be shorter.
[[nodiscard]] std::vector<std::string> Split(const std::string& input, int32_t maxLength);

/// The pieces of Split, checked when enumeration begins: a missing text throws
/// std::invalid_argument naming "s", a length of 0 or less one naming "partLength".
class SplitInPartsSequence {
public:
    SplitInPartsSequence(std::optional<std::string> s, int32_t partLength) : s_(std::move(s)), partLength_(partLength) {}
    [[nodiscard]] std::vector<std::string> ToVector() const;

private:
    std::optional<std::string> s_;
    int32_t partLength_;
};
[[nodiscard]] inline SplitInPartsSequence SplitInParts(std::optional<std::string> s, int32_t partLength) {
    return SplitInPartsSequence(std::move(s), partLength);
}
[[nodiscard]] std::string InsertEveryNthChar(const std::string& s, const std::string& separator, int32_t partLength);
/// The texts joined with ",".
[[nodiscard]] std::string ToLongString(const std::vector<std::string>& list);
/// The character at index (in characters) replaced by ch; index must lie inside the text
/// (std::out_of_range otherwise).
[[nodiscard]] std::string ReplaceAt(const std::string& text, int32_t index, char ch);
/// For each character of chars in order, every occurrence replaced by newValue.
[[nodiscard]] std::string ReplaceIn(const std::string& text, const std::string& chars, const std::string& newValue = "");
/// The first character upper-cased; the text must not be empty (std::out_of_range otherwise).
[[nodiscard]] std::string ToUpperFirstLetter(const std::string& text);
/// "HelloWorldAB" gives "Hello World A B".
[[nodiscard]] std::string ToUpperFirstLetterWithSpaces(const std::string& text);
/// Every piece between separators parsed as a 32-bit integer; a bad piece throws FormatError.
[[nodiscard]] std::vector<int32_t> ToIntArray(const std::string& text, char separator = ',');
/// 1994 gives "MCMXCIV"; 0 or less gives "".
[[nodiscard]] std::string ToRoman(int32_t number);

}  // namespace game::OrvExtensionMethods
