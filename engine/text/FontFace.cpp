/*
 * Shares one font file's bytes between HarfBuzz, which shapes with the face, and FreeType, which
 * draws its glyphs. Open builds the blob first and then both libraries' faces on top of it; the
 * destructor releases the blob last. Glyph renders through FreeType, copies the coverage into the
 * caller's atlas and caches the placement, so cached entries are good only while that atlas keeps
 * its contents.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library,
                                         const std::filesystem::path& file, int index) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
    if (!blob) {
        Log::Warning("Font " + file.string() + ": cannot read the file");
        return nullptr;
    }
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    // FreeType reads the same mapped bytes as HarfBuzz: the file is in memory once.
    FT_Face ftFace = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data),
                           static_cast<FT_Long>(length), index, &ftFace) != 0) {
        // No FontFace owns the blob yet, so this path has to release it by hand.
        hb_blob_destroy(blob);
        Log::Warning("Font " + file.string() + " #" + std::to_string(index) +
                     ": not a face FreeType can read");
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->file_ = file;
    face->index_ = index;
    face->family_ = ftFace->family_name ? ftFace->family_name : "";
    face->blob_ = blob;
    face->ftFace_ = ftFace;
    face->face_ = hb_face_create(blob, static_cast<unsigned>(index));
    face->unitsPerEm_ = static_cast<int>(hb_face_get_upem(face->face_));
    face->font_ = hb_font_create(face->face_);  // scaled in design units
    return face;
}

// FreeType reads from the blob's memory for as long as its face is open, so the blob must outlive
// ftFace_.
FontFace::~FontFace() {
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    FT_Done_Face(ftFace_);
    hb_blob_destroy(blob_);
}

bool FontFace::HasGlyph(char32_t codePoint) const {
    return FT_Get_Char_Index(ftFace_, codePoint) != 0;
}

const GlyphBitmap& FontFace::Glyph(uint32_t glyph, int pixelSize, GlyphAtlas& atlas) {
    // Size 16 and glyph 5 give 16 * 2^32 + 5, so one glyph at two sizes takes two entries.
    const uint64_t key = (uint64_t{static_cast<uint32_t>(pixelSize)} << 32) | glyph;
    if (const auto it = bitmaps_.find(key); it != bitmaps_.end()) return it->second;
    ++rasterized_;
    GlyphBitmap bitmap;
    // The FreeType face holds one current size. If changing it fails, ftPixelSize_ keeps the old
    // value and the next test leaves the glyph blank instead of drawing it at the wrong size.
    if (ftPixelSize_ != pixelSize &&
        FT_Set_Pixel_Sizes(ftFace_, 0, static_cast<FT_UInt>(pixelSize)) == 0)
        ftPixelSize_ = pixelSize;
    // A glyph FreeType cannot draw (a colour bitmap, a broken outline) draws nothing.
    if (ftPixelSize_ == pixelSize &&
        FT_Load_Glyph(ftFace_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
        FT_Render_Glyph(ftFace_->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_GlyphSlot slot = ftFace_->glyph;
        const FT_Bitmap& b = slot->bitmap;
        if (b.pixel_mode == FT_PIXEL_MODE_GRAY && b.buffer) {
            const int rows = static_cast<int>(b.rows);
            // A negative pitch stores the bottom row first.
            const uint8_t* topRow =
                b.pitch >= 0 ? b.buffer : b.buffer + static_cast<ptrdiff_t>(rows - 1) * -b.pitch;
            bitmap.slot = atlas.Add(topRow, static_cast<int>(b.width), rows, b.pitch);
            bitmap.left = slot->bitmap_left;
            bitmap.top = slot->bitmap_top;
            bitmap.width = static_cast<int>(b.width);
            bitmap.height = rows;
        }
    }
    // Blank results are cached too, so a failing glyph is not retried. The reference survives
    // later insertions, but not ForgetBitmaps.
    return bitmaps_.emplace(key, bitmap).first->second;
}

}  // namespace engine
