#include "foundation/extensions/OrvTextExtensions.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <regex>
#include <stdexcept>

#include "foundation/text/NumberFormat.h"

namespace game::OrvExtensionMethods {
namespace {

constexpr std::string_view kSizeColor = "<size=50><color=#ffd570>";
constexpr std::string_view kClose = "</color></size>";

std::string Pad(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string ToStringMMSS(int32_t secs) { return FormatD2(secs / 60) + ":" + FormatD2(secs % 60); }

std::string ToString_yyyyMMddHHmmss(const DateTime& d) {
    return Pad(d.year, 4) + Pad(d.month, 2) + Pad(d.day, 2) + Pad(d.hour, 2) + Pad(d.minute, 2) + Pad(d.second, 2);
}

std::string ToString_yyyyMMddHHmmssF(const DateTime& d) {
    return Pad(d.year, 4) + "/" + Pad(d.month, 2) + "/" + Pad(d.day, 2) + " " + Pad(d.hour, 2) + ":" + Pad(d.minute, 2) +
           ":" + Pad(d.second, 2);
}

std::string ToStringHHMMSS(const TimeSpan& span, bool ignoreHour) {
    const int64_t hours = static_cast<int64_t>(span.days) * 24 + span.hours;
    std::string out;
    if (!(hours <= 0 && ignoreHour)) out.append(kSizeColor).append(FormatD2(hours)).append(kClose).append("h   ");
    out.append(kSizeColor).append(FormatD2(span.minutes)).append(kClose).append("m   ");
    out.append(kSizeColor).append(FormatD2(span.seconds)).append(kClose).append("s");
    return out;
}

std::string ToStringDDHHMMSS(const TimeSpan& span) {
    std::string out = span.days > 0 ? std::to_string(span.days) + "d " : "";
    return out + FormatD2(span.hours) + ":" + FormatD2(span.minutes) + ":" + FormatD2(span.seconds);
}

std::string RemoveColorTags(const std::string& text) {
    static const std::regex tags("<color=.*?>|</color>");
    return std::regex_replace(text, tags, "");
}

std::pair<std::string, std::string> ReplaceRichTextVar(const std::string& text, const std::string& varName) {
    const std::regex tag("<" + varName + "=([^>]*)>");
    std::smatch match;
    if (!std::regex_search(text, match, tag)) return {"", ""};
    return {match[0].str(), match[1].str()};
}

std::string ToColorTagged(const std::string& text, const std::string& color) { return "[" + color + "]" + text + "[-]"; }

std::string ReplaceSpecialChars(const std::string& text, const std::string& allowedChars, const std::string& replaceTo) {
    return std::regex_replace(text, std::regex("[^" + allowedChars + "]+"), replaceTo);
}

std::vector<std::string> Split(const std::string& input, int32_t maxLength) {
    if (maxLength < 1) throw std::invalid_argument("Split: maxLength must be at least 1");
    std::vector<std::string> pieces;
    const auto step = static_cast<size_t>(maxLength);
    for (size_t start = 0; start < input.size(); start += step) pieces.push_back(input.substr(start, step));
    return pieces;
}

std::vector<std::string> SplitInPartsSequence::ToVector() const {
    if (!s_) throw std::invalid_argument("Value cannot be null. (Parameter 's')");
    if (partLength_ <= 0) throw std::invalid_argument("Part length has to be positive. (Parameter 'partLength')");
    return Split(*s_, partLength_);
}

std::string InsertEveryNthChar(const std::string& s, const std::string& separator, int32_t partLength) {
    std::string out;
    const auto pieces = SplitInParts(s, partLength).ToVector();
    for (size_t i = 0; i < pieces.size(); ++i) out.append(i ? separator : "").append(pieces[i]);
    return out;
}

std::string ToLongString(const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) out.append(i ? "," : "").append(list[i]);
    return out;
}

std::string ReplaceAt(const std::string& text, int32_t index, char ch) {
    std::string out = text;
    out.at(static_cast<size_t>(index < 0 ? text.size() : static_cast<size_t>(index))) = ch;
    return out;
}

std::string ReplaceIn(const std::string& text, const std::string& chars, const std::string& newValue) {
    std::string out = text;
    for (char c : chars) {
        std::string next;
        for (char o : out) {
            if (o == c) next += newValue;
            else next += o;
        }
        out = std::move(next);
    }
    return out;
}

std::string ToUpperFirstLetter(const std::string& text) {
    std::string out = text;
    out.at(0) = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string ToUpperFirstLetterWithSpaces(const std::string& text) {
    const std::string upper = ToUpperFirstLetter(text);
    std::string out(1, upper[0]);
    for (size_t i = 1; i < upper.size(); ++i) {
        if (std::isupper(static_cast<unsigned char>(upper[i])) && upper[i - 1] != ' ') out += ' ';
        out += upper[i];
    }
    return out;
}

std::vector<int32_t> ToIntArray(const std::string& text, char separator) {
    std::vector<int32_t> values;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        std::string_view piece = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
        if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
        int32_t value = 0;
        const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (piece.empty() || result.ec != std::errc() || result.ptr != piece.data() + piece.size())
            throw FormatError("ToIntArray: '" + std::string(piece) + "' is not a 32-bit integer");
        values.push_back(value);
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

