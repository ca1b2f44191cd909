#pragma once
// Turns a text's characters into lines of positioned glyphs. Each paragraph (a stretch between
// line breaks) takes its direction from its first strong character; it is split into runs of one
// face, script, direction and size, shaped by HarfBuzz (joining, ligatures, marks, kerning),
// wrapped at the break opportunities of LineBreaking, and each line's runs are put in visual
// order. Positions are in the text's local units: x from the line's left end, y up from its
// baseline. The shaper keeps its buffers, so shaping allocates only while they grow.

#include <cstdint>
#include <span>
#include <vector>

#include <hb.h>

#include "engine/text/FontLibrary.h"

namespace engine {

struct ShapedGlyph {
    /// Not owned (the font library's).
    FontFace* face = nullptr;
    /// Index in the face; 0 is the face's missing-glyph box.
    uint32_t glyph = 0;
    /// The first input character it draws.
    uint32_t character = 0;
    /// The pen position plus the glyph's offset.
    float x = 0, y = 0;
    /// The em in local units.
    float size = 0;
};

struct ShapedLine {
    /// Range in TextShaper::glyphs().
    uint32_t glyphBegin = 0, glyphEnd = 0;
    /// The input characters it shows; spaces where it wrapped are left out.
    uint32_t characterBegin = 0, characterEnd = 0;
    /// From the left end to the last glyph's advance.
    float width = 0;
    /// The largest font size of its characters; the text's own size for an empty line.
    float maxSize = 0;
};

struct ShapingInput {
    /// Code points; '\n' separates paragraphs.
    std::span<const uint32_t> codePoints;
    /// The font size of each code point, in local units.
    std::span<const float> sizes;
    float defaultSize = 14;
    bool wrap = true;
    /// Local units; lines wrap to fit when wrap is set.
    float maxWidth = 0;
};

class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    /// Replaces the glyphs and lines with those of the input.
    void Shape(const ShapingInput& input);
    [[nodiscard]] const std::vector<ShapedGlyph>& glyphs() const { return glyphs_; }
    [[nodiscard]] const std::vector<ShapedLine>& lines() const { return lines_; }

private:
    struct Run {
        uint32_t begin, end;
        FontFace* face;
        hb_script_t script;
        hb_language_t language;
        uint8_t level;
        float size;
        uint32_t glyphBegin = 0, glyphEnd = 0;  // in measured_
    };
    struct Measured {
        uint32_t glyph, cluster;
        float advance, dx, dy;
    };
    struct Piece {
        uint32_t run, begin, end;
    };

    void ShapeParagraph(const ShapingInput& input, uint32_t begin, uint32_t end);
    void ItemizeRuns(const ShapingInput& input, uint32_t begin, uint32_t end);
    void Measure(uint32_t paragraphBegin, uint32_t paragraphEnd);
    void BreakLines(const ShapingInput& input, uint32_t begin, uint32_t end);
    void EmitLine(const ShapingInput& input, uint32_t begin, uint32_t end);
    void ShapeRange(const Run& run, uint32_t begin, uint32_t end, std::vector<Measured>& out);

    hb_buffer_t* buffer_;
    // The present input's paragraph, for shaping context.
    std::span<const uint32_t> codePoints_;
    uint32_t paragraphBegin_ = 0, paragraphEnd_ = 0;

    std::vector<uint8_t> levels_;
    std::vector<FontFace*> faces_;
    std::vector<hb_script_t> scripts_;
    std::vector<float> advances_;
    std::vector<uint8_t> clusterStarts_;
    std::vector<Run> runs_;
    std::vector<Measured> measured_, reshaped_;
    std::vector<Piece> pieces_;
    std::vector<uint8_t> pieceLevels_;
    std::vector<uint32_t> order_;

    std::vector<ShapedGlyph> glyphs_;
    std::vector<ShapedLine> lines_;
};

}  // namespace engine
