/*
 * Chooses a font face for a character and owns the faces, the glyph atlas and the two font
 * libraries behind them. The constructor asks fontconfig for one face per chain entry; FaceFor
 * then tries the previous face, the CJK face of the language, the chain and finally a cached
 * fontconfig search. Faces are opened through OpenFace, so a file and index pair has one FontFace
 * and pointers can be compared for identity. BeginLayout has to run before a layout takes glyphs,
 * because it may empty the atlas together with the bitmaps that point into it.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ChainEntry {
    const char* family;
    const char* language;
};

// In the order faces are tried; the language makes fontconfig prefer a font of that language
// when the family is not installed.
constexpr ChainEntry kChain[] = {
    {"Noto Sans", "en"},           {"Noto Sans Arabic", "ar"}, {"Noto Sans Thai", "th"},
    {"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK JP", "ja"}, {"Noto Sans CJK KR", "ko"},
};
// Entries from here on must follow the order of HanForms, since cjk_ is filled by position and
// read by enum value: the Japanese entry, at 4, lands in cjk_[1].
constexpr size_t kFirstCjk = 3;

bool IsScriptless(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
           script == HB_SCRIPT_UNKNOWN;
}

bool IsCjkScript(hb_script_t script) {
    return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA ||
           script == HB_SCRIPT_KATAKANA || script == HB_SCRIPT_HANGUL ||
           script == HB_SCRIPT_BOPOMOFO;
}

// The file and face index of a fontconfig pattern; false when it names none.
bool FileOf(FcPattern* pattern, FcChar8*& file, int& index) {
    // A pattern without an index means face 0, so the result of the second lookup is not checked.
    // The file string belongs to the pattern and dies with it.
    index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) return false;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return true;
}

// Fontconfig's best font for the pattern, which it takes; null when there is none.
FcPattern* BestMatch(FcConfig* config, FcPattern* pattern) {
    // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
    // rules first and the defaults after them.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

}  // namespace

FontLibrary& FontLibrary::Default() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&library_) != 0) {
        Log::Error("Fonts: FreeType could not start; texts draw nothing");
        library_ = nullptr;
        // Leaving here keeps config_ null and the chain empty, so primary() returns null and
        // FallbackFor does not search.
        return;
    }
    config_ = FcInitLoadConfigAndFonts();
    if (!config_) {
        Log::Error("Fonts: fontconfig could not load its configuration; texts draw nothing");
        return;
    }
    for (size_t i = 0; i < std::size(kChain); ++i) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kChain[i].family));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(kChain[i].language));
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        FcPattern* match = BestMatch(config_, pattern);
        FcChar8* file = nullptr;
        int index = 0;
        FontFace* face = nullptr;
        if (match && FileOf(match, file, index))
            face = OpenFace(reinterpret_cast<const char*>(file), index);
        // The match is released only after OpenFace, as the file name points into it.
        if (match) FcPatternDestroy(match);
        if (!face) continue;
        // Recorded before the duplicate test, so one face can stand for several CJK languages
        // while appearing once in the chain. A language without a face keeps its null, which
        // FaceFor checks.
        if (i >= kFirstCjk) cjk_[i - kFirstCjk] = face;
        // Without the family asked for, fontconfig may answer with a face already chained.
        if (std::find(chain_.begin(), chain_.end(), face) == chain_.end()) chain_.push_back(face);
    }
    if (chain_.empty()) Log::Error("Fonts: no font found; texts draw nothing");
}

FontLibrary::~FontLibrary() {
    // FreeType faces must be closed before the library they were opened from.
    faces_.clear();
    if (library_) FT_Done_FreeType(library_);
    if (config_) FcConfigDestroy(config_);
}

// The faces are held by unique_ptr, so the pointers handed out stay valid when faces_ grows.
FontFace* FontLibrary::OpenFace(const char* file, int index) {
    for (const auto& face : faces_)
        if (face->index() == index && face->file() == file) return face.get();
    std::unique_ptr<FontFace> face = FontFace::Open(library_, file, index);
    if (!face) return nullptr;
    faces_.push_back(std::move(face));
    return faces_.back().get();
}

FontFace* FontLibrary::FaceFor(char32_t codePoint, const FontFace* previous, HanForms han) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), codePoint);
    // A digit after Arabic text stays in the Arabic face if that has the digit, although Noto Sans
    // comes earlier in the chain. Without this, punctuation and spaces would split runs and
    // interrupt shaping.
    if (previous && IsScriptless(script) && previous->HasGlyph(codePoint))
        return const_cast<FontFace*>(previous);
    if (IsCjkScript(script)) {
        // The language's own forms first, then any CJK face.
        if (FontFace* own = cjk_[static_cast<int>(han)]; own && own->HasGlyph(codePoint))
            return own;
    }
    for (FontFace* face : chain_)
        if (face->HasGlyph(codePoint)) return face;
    if (FontFace* face = FallbackFor(codePoint)) return face;
    // Nothing has the character: staying in the previous face avoids splitting the run, and the
    // shaper gets a face whenever the chain has one.
    return previous ? const_cast<FontFace*>(previous) : primary();
}

FontFace* FontLibrary::FallbackFor(char32_t codePoint) {
    // Null answers are stored as well, so a character without a font costs one search.
    if (const auto it = fallback_.find(codePoint); it != fallback_.end()) return it->second;
    FontFace* face = nullptr;
    if (config_) {
        FcPattern* pattern = FcPatternCreate();
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, codePoint);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcCharSetDestroy(wanted);  // the pattern holds its own reference
        FcPattern* match = BestMatch(config_, pattern);
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        // The best match need not have the character: only one that does is used.
        if (match && FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
            FcCharSetHasChar(has, codePoint) && FileOf(match, file, index)) {
            face = OpenFace(reinterpret_cast<const char*>(file), index);
            // Fontconfig's character set and the face's own character map can disagree; HasGlyph
            // asks the map that FreeType uses.
            if (face && !face->HasGlyph(codePoint)) face = nullptr;
        }
        if (match) FcPatternDestroy(match);
    }
    fallback_.emplace(codePoint, face);
    return face;
}

// Once the atlas is emptied, cached slots would point at texels that are blank or soon hold other
// glyphs, so the faces' caches are dropped in the same step.
void FontLibrary::BeginLayout() {
    if (!atlas_.Reclaim()) return;
    for (const auto& face : faces_) face->ForgetBitmaps();
}

size_t FontLibrary::rasterizedCount() const {
    size_t count = 0;
    for (const auto& face : faces_) count += face->rasterizedCount();
    return count;
}

}  // namespace engine
