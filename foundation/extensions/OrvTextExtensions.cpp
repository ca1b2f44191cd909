/*
 * Formats times and dates, edits rich-text tags, splits and rewrites texts, and parses integer
 * lists. Functions that cut or replace single characters step through UTF-8 with the engine's
 * decoder, so that a multi-byte character stays whole. InsertEveryNthChar goes through
 * SplitInPartsSequence, which in turn relies on Split. Unusable arguments are reported by
 * exceptions in several of them.
 */
#include "foundation/extensions/OrvTextExtensions.h"

#include <optional>
#include <regex>
#include <stdexcept>

#include "engine/core/Utf8.h"
#include "foundation/text/DateFormat.h"
#include "foundation/text/NumberFormat.h"
#include "foundation/text/NumberParse.h"

namespace game::OrvExtensionMethods {
namespace {

constexpr std::string_view kSizeColor = "<size=50><color=#ffd570>";
// Closes the tags of kSizeColor in reverse order, so the two must be changed together.
constexpr std::string_view kClose = "</color></size>";

}  // namespace

// Minutes do not roll over into hours: 125 gives "02:05" and 3661 gives "61:01".
std::string ToStringMMSS(int32_t secs) { return FormatDigits(secs / 60, 2) + ":" + FormatDigits(secs % 60, 2); }

std::string ToString_yyyyMMddHHmmss(const DateTime& d) { return FormatDate(d, "yyyyMMddHHmmss"); }

std::string ToString_yyyyMMddHHmmssF(const DateTime& d) { return FormatDate(d, "yyyy/MM/dd HH:mm:ss"); }

std::string ToStringHHMMSS(const TimeSpan& span, bool ignoreHour) {
    // Days are folded into the hours, so 1 day and 2 hours show as 26.
    const int64_t hours = static_cast<int64_t>(span.days) * 24 + span.hours;
    std::string out;
    if (!(hours <= 0 && ignoreHour))
        out.append(kSizeColor).append(FormatDigits(hours, 2)).append(kClose).append("h   ");
    out.append(kSizeColor).append(FormatDigits(span.minutes, 2)).append(kClose).append("m   ");
    out.append(kSizeColor).append(FormatDigits(span.seconds, 2)).append(kClose).append("s");
    return out;
}

std::string ToStringDDHHMMSS(const TimeSpan& span) {
    // The day part appears only when positive: 1 day, 2 h, 3 min, 4 s gives "1d 02:03:04".
    std::string out = span.days > 0 ? std::to_string(span.days) + "d " : "";
    return out + FormatDigits(span.hours, 2) + ":" + FormatDigits(span.minutes, 2) + ":" +
           FormatDigits(span.seconds, 2);
}

std::string RemoveColorTags(const std::string& text) {
    // The lazy .*? stops at the first closing bracket, so text between two tags survives. Compiled
    // once, on first use.
    static const std::regex tags("<color=.*?>|</color>");
    return std::regex_replace(text, tags, "");
}

// Returns the first matching tag and its value: for "Hi <name=Bob>" and "name" that is
// "<name=Bob>" and "Bob". Two empty texts mean no match. varName is read as regular-expression
// syntax.
std::pair<std::string, std::string> ReplaceRichTextVar(const std::string& text, const std::string& varName) {
    const std::regex tag("<" + varName + "=([^>]*)>");
    std::smatch match;
    if (!std::regex_search(text, match, tag)) return {"", ""};
    return {match[0].str(), match[1].str()};
}

// These square-bracket tags are not the kind RemoveColorTags strips.
std::string ToColorTagged(const std::string& text, const std::string& color) { return "[" + color + "]" + text + "[-]"; }

std::string ReplaceSpecialChars(const std::string& text, const std::string& allowedChars, const std::string& replaceTo) {
    // allowedChars becomes the inside of a character class, so ranges work. The + makes a whole
    // run collapse into one replacement: "a--b" with "a-z" and "_" gives "a_b".
    return std::regex_replace(text, std::regex("[^" + allowedChars + "]+"), replaceTo);
}

std::vector<std::string> Split(const std::string& input, int32_t maxLength) {
    // A step of 0 would never advance the loop below.
    if (maxLength < 1) throw std::invalid_argument("Split: maxLength must be at least 1");
    std::vector<std::string> pieces;
    const auto step = static_cast<size_t>(maxLength);
    for (size_t start = 0; start < input.size();) {
        // Utf8Offset gives the byte length of the next piece, and the last piece may be shorter:
        // "abcdefgh" by 3 gives "abc", "def", "gh". An empty input gives no pieces.
        const size_t length = engine::Utf8Offset(std::string_view(input).substr(start), step);
        pieces.push_back(input.substr(start, length));
        start += length;
    }
    return pieces;
}

std::vector<std::string> SplitInPartsSequence::ToVector() const {
    // The arguments are checked when the parts are requested, the text before the length.
    if (!s_) throw std::invalid_argument("Value cannot be null. (Parameter 's')");
    if (partLength_ <= 0) throw std::invalid_argument("Part length has to be positive. (Parameter 'partLength')");
    return Split(*s_, partLength_);
}

std::string InsertEveryNthChar(const std::string& s, const std::string& separator, int32_t partLength) {
    std::string out;
    const auto pieces = SplitInParts(s, partLength).ToVector();
    // The separator goes before every piece but the first. Groups count from the left: "1234567"
    // by 3 with "," gives "123,456,7".
    for (size_t i = 0; i < pieces.size(); ++i) out.append(i ? separator : "").append(pieces[i]);
    return out;
}

std::string ToLongString(const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) out.append(i ? "," : "").append(list[i]);
    return out;
}

std::string ReplaceAt(const std::string& text, int32_t index, char ch) {
    // A negative index is mapped to the text's size, so the one check below rejects both ends.
    const size_t at = index < 0 ? text.size() : engine::Utf8Offset(text, static_cast<size_t>(index));
    if (at >= text.size()) throw std::out_of_range("ReplaceAt: index outside the text");
    size_t end = at;
    // Moves end past the whole character, however many bytes it has.
    engine::DecodeUtf8(text, end);
    return text.substr(0, at) + ch + text.substr(end);
}

std::string ReplaceIn(const std::string& text, const std::string& chars, const std::string& newValue) {
    std::string out = text;
    // Each character of chars gets its own pass over the previous result, so inserted text can be
    // replaced again: "a" with chars "ab" and newValue "xb" becomes "xb", then "xxb".
    for (size_t c = 0; c < chars.size();) {
        const size_t cStart = c;
        engine::DecodeUtf8(chars, c);
        const std::string_view target = std::string_view(chars).substr(cStart, c - cStart);
        // Whole characters are compared, so a byte of one never matches inside another.
        std::string next;
        for (size_t i = 0; i < out.size();) {
            const size_t start = i;
            engine::DecodeUtf8(out, i);
            const std::string_view character = std::string_view(out).substr(start, i - start);
            if (character == target) next += newValue;
            else next += character;
        }
        out = std::move(next);
    }
    return out;
}

std::string ToUpperFirstLetter(const std::string& text) {
    if (text.empty()) throw std::out_of_range("ToUpperFirstLetter: the text is empty");
    size_t end = 0;
    const char32_t first = engine::DecodeUtf8(text, end);
    // A byte that is no character stays as it is rather than becoming a replacement character.
    if (first == engine::kReplacementCharacter) return text;
    std::string out;
    engine::AppendUtf8(out, engine::ToUpperCase(first));
    // The text is rebuilt because the upper-case form may take a different number of bytes.
    return out + text.substr(end);
}

std::string ToUpperFirstLetterWithSpaces(const std::string& text) {
    const std::string upper = ToUpperFirstLetter(text);
    size_t i = 0;
    char32_t previous = engine::DecodeUtf8(upper, i);
    // The first character is copied before the loop, so no space is put in front of it.
    std::string out = upper.substr(0, i);
    while (i < upper.size()) {
        const size_t start = i;
        const char32_t c = engine::DecodeUtf8(upper, i);
        // "fooBar" gives "Foo Bar", and an existing space is not doubled. Each capital counts, so
        // "myURL" gives "My U R L".
        if (engine::IsUpperCase(c) && previous != U' ') out += ' ';
        out.append(upper, start, i - start);
        previous = c;
    }
    return out;
}

std::vector<int32_t> ToIntArray(const std::string& text, char separator) {
    std::vector<int32_t> values;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        const std::string_view piece =
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::optional<int32_t> value = ParseDecimal(piece);
        // One bad piece discards the whole list. A trailing separator leaves an empty last piece,
        // which is parsed like the others.
        if (!value) throw FormatError("ToIntArray: '" + std::string(piece) + "' is not a 32-bit integer");
        values.push_back(*value);
        if (end == std::string::npos) return values;
        start = end + 1;
    }
}

std::string ToRoman(int32_t number) {
    std::string out;
    for (size_t i = 0; i < toRoman_nums.size() && number > 0; ++i)
        while (number >= toRoman_nums[i]) {
            out.append(toRoman_rum[i]);
            number -= toRoman_nums[i];
        }
    return out;
}

}  // namespace game::OrvExtensionMethods

