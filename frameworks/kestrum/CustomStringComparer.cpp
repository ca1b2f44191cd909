/*
 * Compares two texts run by run. Compare cuts the next run of digits or non-digits from each side
 * with NextChunk, sends the pair to CompareNumbers or CompareText, and stops at the first
 * difference. The overload for std::any first turns both values into views with AsText.
 */
#include "frameworks/kestrum/CustomStringComparer.h"

#include <string>

namespace game::kestrum {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Needs at < text.size(), as it reads that character to choose the kind of run. It moves at past
// the run, so each call returns at least one character and the loop in Compare ends.
std::string_view NextChunk(std::string_view text, size_t& at) {
    const size_t start = at;
    const bool digits = IsDigit(text[at]);
    while (at < text.size() && IsDigit(text[at]) == digits) ++at;
    return text.substr(start, at - start);
}

// By value: leading zeros dropped, then the longer run is the larger, then digit by digit.
int CompareNumbers(std::string_view a, std::string_view b) {
    // A run of zeros gives npos, which the minimum turns into the full length, leaving an empty
    // view. So "000" equals "0", and "007" equals "7".
    const size_t za = std::min(a.find_first_not_of('0'), a.size());
    const size_t zb = std::min(b.find_first_not_of('0'), b.size());
    a.remove_prefix(za);
    b.remove_prefix(zb);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// As a culture-aware comparison orders Latin text: letters regardless of case first, then a lower
// case letter before its capital.
int CompareText(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return static_cast<unsigned char>(Lower(a[i])) < static_cast<unsigned char>(Lower(b[i])) ? -1 : 1;
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Reached only when the texts differ at most in case. Lower case letters have the greater
    // codes, so the sign is turned round: "a" comes before "A".
    for (size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    return 0;
}

// The view points into the value's own characters, so the value must outlive it. A null const
// char* counts as no text.
bool AsText(const std::any& value, std::string_view& text) {
    if (const auto* s = std::any_cast<std::string>(&value)) {
        text = *s;
        return true;
    }
    if (const auto* c = std::any_cast<const char*>(&value)) {
        if (!*c) return false;
        text = *c;
        return true;
    }
    return false;
}

}  // namespace

int CustomStringComparer::Compare(const std::any& x, const std::any& y) const {
    std::string_view a;
    std::string_view b;
    if (!AsText(x, a) || !AsText(y, b)) return 0;
    return Compare(a, b);
}

int CustomStringComparer::Compare(std::string_view x, std::string_view y) const {
    size_t i = 0;
    size_t j = 0;
    while (i < x.size() && j < y.size()) {
        const std::string_view a = NextChunk(x, i);
        const std::string_view b = NextChunk(y, j);
        // A digit run against a text run is compared as text, so "1" comes before "a".
        const int order = IsDigit(a.front()) && IsDigit(b.front()) ? CompareNumbers(a, b) : CompareText(a, b);
        if (order != 0) return order;
    }
    // One side ran out with all earlier runs equal: the shorter text comes first, as "a" before
    // "a1", and 0 means both ended together.
    if (i >= x.size()) return j < y.size() ? -1 : 0;
    return 1;
}

}  // namespace game::kestrum
