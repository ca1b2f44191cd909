#pragma once
// The fonts texts are drawn with, found through fontconfig (so the system's font settings and
// any font folder it is told of count, and nothing is looked up in the source tree): a chain of
// faces that together cover every language the game ships (Noto Sans for Latin, Cyrillic and
// Vietnamese, then Arabic, Thai and the CJK faces), and, for a character none of them has,
// whichever installed font fontconfig says has it. A character no font has draws the first
// face's missing-glyph box.
//
// One library serves the process: faces are expensive to open and never change, and the glyph
// bitmaps it caches depend only on the face, glyph and size. Main thread only.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"

struct FT_LibraryRec_;
struct _FcConfig;

namespace engine {

/// Which of the CJK faces draws Han characters: their forms differ between the languages.
enum class HanForms { Chinese, Japanese, Korean };

class FontLibrary {
public:
    /// The process's library, made (fonts found and opened) on first use.
    static FontLibrary& Default();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    /// The face to draw the character in: the first of the chain that has it; for a character
    /// that belongs to no script of its own (spaces, digits, punctuation, marks), `previous`
    /// when that has it, so runs stay in one face. Null only when no font was found at all.
    [[nodiscard]] FontFace* FaceFor(char32_t codePoint, const FontFace* previous, HanForms han);
    /// The chain's first face, which draws the missing-glyph box; null when there is none.
    [[nodiscard]] FontFace* primary() const { return chain_.empty() ? nullptr : chain_.front(); }
    /// The faces of the chain in order, for logs and tests.
    [[nodiscard]] const std::vector<FontFace*>& chain() const { return chain_; }
    /// Whether the face is one of the chain's CJK faces.
    [[nodiscard]] bool IsCjk(const FontFace* face) const {
        return face && (face == cjk_[0] || face == cjk_[1] || face == cjk_[2]);
    }

    [[nodiscard]] GlyphAtlas& atlas() { return atlas_; }
    /// Called before a layout takes glyphs: empties the atlas when it has grown past its budget
    /// (layouts of an older generation are then redone).
    void BeginLayout();
    [[nodiscard]] uint32_t generation() const { return atlas_.generation(); }
    /// Glyph bitmaps rasterized so far, over every face.
    [[nodiscard]] size_t rasterizedCount() const;

private:
    FontLibrary();
    FontFace* OpenFace(const char* file, int index);
    FontFace* FallbackFor(char32_t codePoint);

    FT_LibraryRec_* library_ = nullptr;
    _FcConfig* config_ = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces_;
    /// Latin, Arabic, Thai; then the CJK faces, Chinese, Japanese, Korean (where found).
    std::vector<FontFace*> chain_;
    FontFace* cjk_[3] = {nullptr, nullptr, nullptr};
    /// Fontconfig's answer per character the chain lacks; null when no font has it.
    std::unordered_map<char32_t, FontFace*> fallback_;
    GlyphAtlas atlas_;
};

}  // namespace engine
