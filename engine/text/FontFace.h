#pragma once
// One font file's face, shaped by HarfBuzz and rasterized by FreeType, with its glyphs cached per
// pixel size. Layout works in the face's design units (no hinting), so shaping does not depend on
// the size a text is drawn at; only the bitmaps do.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/GlyphAtlas.h"

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;
struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// A rasterized glyph: where it lies in the atlas and where it sits against the pen.
struct GlyphBitmap {
    AtlasSlot slot;
    /// Pixels from the pen to the bitmap's left edge, and from the baseline up to its top row.
    int left = 0, top = 0;
    int width = 0, height = 0;
};

class FontFace {
public:
    /// Opens face `index` of the file; null (with a log line) when it cannot be read.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::filesystem::path& file,
                                          int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    [[nodiscard]] bool HasGlyph(char32_t codePoint) const;
    /// The family name the file gives, for logs and tests.
    [[nodiscard]] const std::string& family() const { return family_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    [[nodiscard]] int index() const { return index_; }
    /// Design units per em: shaped advances divide by it.
    [[nodiscard]] int unitsPerEm() const { return unitsPerEm_; }
    [[nodiscard]] hb_font_t* shapingFont() const { return font_; }

    /// The glyph at `pixelSize` pixels per em (1 to kMaxPixelSize), rasterized on first use.
    const GlyphBitmap& Glyph(uint32_t glyph, int pixelSize, GlyphAtlas& atlas);
    /// Forgets every bitmap (after the atlas was emptied).
    void ForgetBitmaps() { bitmaps_.clear(); }
    /// Bitmaps rasterized so far (each glyph and size once).
    [[nodiscard]] size_t rasterizedCount() const { return rasterized_; }

    static constexpr int kMaxPixelSize = 256;

private:
    FontFace() = default;

    std::filesystem::path file_;
    int index_ = 0;
    std::string family_;
    int unitsPerEm_ = 1000;
    hb_blob_t* blob_ = nullptr;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    FT_FaceRec_* ftFace_ = nullptr;
    int ftPixelSize_ = 0;
    /// By pixel size << 32 | glyph index.
    std::unordered_map<uint64_t, GlyphBitmap> bitmaps_;
    size_t rasterized_ = 0;
};

}  // namespace engine
