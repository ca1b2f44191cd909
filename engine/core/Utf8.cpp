/*
 * Converts between UTF-8 bytes and code points, and maps case through one shared locale. The
 * counting and offset functions step through the text with DecodeUtf8, so they agree with it on
 * where each character ends, malformed bytes included. Both take time linear in the bytes they
 * walk.
 */
#include "engine/core/Utf8.h"

#include <locale.h>
#include <wctype.h>

namespace engine {
namespace {

// Case needs a locale with Unicode's tables; without one, only ASCII letters change.
locale_t UnicodeLocale() {
    // Made once, on first use, and kept from then on. A null result is kept too, so callers must
    // test for it.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return locale;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacementCharacter;
    }
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size()) return kReplacementCharacter;
        const unsigned char next = byte(i);
        // The offending byte is not consumed, so it starts the next character: E2 41 yields
        // U+FFFD, then 'A'.
        if (next < low || next > high) return kReplacementCharacter;
        // Only the second byte can have a narrowed range.
        low = 0x80;
        high = 0xBF;
        // Each continuation byte adds six bits: E2 82 AC takes cp through 0x2, 0x82 and 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so the substitute goes out as three bytes.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    // Ends because each decode consumes at least the lead byte.
    for (size_t i = 0; i < text.size(); ++count) DecodeUtf8(text, i);
    return count;
}

size_t Utf8Offset(std::string_view text, size_t index) {
    size_t i = 0;
    // For the bytes C3 A9 21, index 1 gives offset 2.
    for (size_t n = 0; n < index && i < text.size(); ++n) DecodeUtf8(text, i);
    return i;
}

char32_t ToUpperCase(char32_t cp) {
    if (const locale_t locale = UnicodeLocale())
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), locale));
    return cp >= 'a' && cp <= 'z' ? cp - ('a' - 'A') : cp;
}

bool IsUpperCase(char32_t cp) {
    if (const locale_t locale = UnicodeLocale())
        return iswupper_l(static_cast<wint_t>(cp), locale) != 0;
    return cp >= 'A' && cp <= 'Z';
}

}  // namespace engine
