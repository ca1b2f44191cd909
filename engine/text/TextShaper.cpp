/*
 * Turns a text of code points into positioned glyphs grouped in lines. Shape splits it at
 * newlines, and each paragraph goes through bidi levels, runs of uniform properties, measuring and
 * line breaking, in that order, since each step reads what the earlier ones stored. The
 * per-character arrays are indexed by position in the whole text, while runs_ and measured_ hold
 * just the present paragraph and are overwritten by the next. EmitLine moves a finished line into
 * glyphs_ and lines_, where the results collect.
 */
#include "engine/text/TextShaper.h"

#include <algorithm>

#include "engine/text/Bidi.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

// Summed float advances can come out slightly above their true total; the slack keeps a line that
// exactly fills the width from wrapping.
constexpr float kWidthSlack = 1e-3f;

bool IsScriptless(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

// Kana make a paragraph Japanese and Hangul Korean; other Han text is drawn as Chinese.
HanForms HanFormsOf(std::span<const uint32_t> paragraph) {
    // The first kana or Hangul character decides, even after Han characters, which do not end the
    // search.
    for (const uint32_t c : paragraph) {
        if ((c >= 0x3041 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF)) return HanForms::Japanese;
        if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) ||
            (c >= 0x3130 && c <= 0x318F))
            return HanForms::Korean;
    }
    return HanForms::Chinese;
}

hb_language_t LanguageOf(HanForms han) {
    // Indexed by HanForms, so the order must match the enum.
    static const hb_language_t languages[] = {hb_language_from_string("zh-Hans", -1),
                                              hb_language_from_string("ja", -1),
                                              hb_language_from_string("ko", -1)};
    return languages[static_cast<int>(han)];
}

}  // namespace

TextShaper::TextShaper() : buffer_(hb_buffer_create()) {}

TextShaper::~TextShaper() {
    hb_buffer_destroy(buffer_);
}

void TextShaper::Shape(const ShapingInput& input) {
    glyphs_.clear();
    lines_.clear();
    codePoints_ = input.codePoints;
    const auto n = static_cast<uint32_t>(input.codePoints.size());
    levels_.resize(n);
    faces_.resize(n);
    scripts_.resize(n);
    advances_.resize(n);
    clusterStarts_.resize(n);
    uint32_t begin = 0;
    // The newline belongs to no paragraph. An empty text still gives one empty line, and "a\n"
    // gives two: after the newline begin equals n, and the empty rest is shaped before the loop
    // ends.
    while (true) {
        uint32_t end = begin;
        while (end < n && input.codePoints[end] != U'\n') ++end;
        ShapeParagraph(input, begin, end);
        if (end == n) break;
        begin = end + 1;
    }
}

void TextShaper::ShapeParagraph(const ShapingInput& input, uint32_t begin, uint32_t end) {
    paragraphBegin_ = begin;
    paragraphEnd_ = end;
    const std::span<const uint32_t> paragraph = codePoints_.subspan(begin, end - begin);
    ResolveBidiLevels(paragraph, std::span<uint8_t>(levels_).subspan(begin, end - begin));
    ItemizeRuns(input, begin, end);
    Measure(begin, end);
    BreakLines(input, begin, end);
}

void TextShaper::ItemizeRuns(const ShapingInput& input, uint32_t begin, uint32_t end) {
    FontLibrary& fonts = FontLibrary::Default();
    const HanForms han = HanFormsOf(codePoints_.subspan(begin, end - begin));
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const FontFace* previous = nullptr;
    // Each choice feeds the next as `previous`, which is how spaces and digits stay in the face of
    // the text before them.
    for (uint32_t k = begin; k < end; ++k) {
        faces_[k] = fonts.FaceFor(codePoints_[k], previous, han);
        previous = faces_[k];
        scripts_[k] = hb_unicode_script(unicode, codePoints_[k]);
    }
    // Spaces, digits, punctuation and marks take the script of the text before them, or at the
    // start, of the first text after them.
    hb_script_t last = HB_SCRIPT_COMMON;
    for (uint32_t k = begin; k < end; ++k) {
        if (IsScriptless(scripts_[k]))
            scripts_[k] = last;
        else
            last = scripts_[k];
    }
    // After the first pass only characters ahead of the first real script are still common. In "12
    // abc" the backward pass meets the letters first and then makes the space and digits Latin. A
    // paragraph of digits alone stays common.
    last = HB_SCRIPT_COMMON;
    for (uint32_t k = end; k-- > begin;) {
        if (scripts_[k] != HB_SCRIPT_COMMON)
            last = scripts_[k];
        else
            scripts_[k] = last;
    }

    runs_.clear();
    for (uint32_t k = begin; k < end; ++k) {
        Run* run = runs_.empty() ? nullptr : &runs_.back();
        // HarfBuzz shapes a range with one font, script, direction and language, and the scale
        // needs one size, so a change in any of these starts a new run.
        if (run && run->face == faces_[k] && run->script == scripts_[k] &&
            run->level == levels_[k] && run->size == input.sizes[k]) {
            run->end = k + 1;
            continue;
        }
        // The CJK faces draw Han in the forms the language tag asks for.
        const hb_language_t language =
            fonts.IsCjk(faces_[k]) ? LanguageOf(han) : HB_LANGUAGE_INVALID;
        runs_.push_back(
            {k, k + 1, faces_[k], scripts_[k], language, levels_[k], input.sizes[k]});
    }
}

void TextShaper::ShapeRange(const Run& run, uint32_t begin, uint32_t end,
                            std::vector<Measured>& out) {
    hb_buffer_clear_contents(buffer_);
    // The whole paragraph goes in as context, so letters join across the ends of the range.
    hb_buffer_add_utf32(buffer_, codePoints_.data() + paragraphBegin_,
                        static_cast<int>(paragraphEnd_ - paragraphBegin_), begin - paragraphBegin_,
                        static_cast<int>(end - begin));
    // Odd levels run right to left. HarfBuzz returns such glyphs in visual order, so callers can
    // place them from left to right without reversing.
    hb_buffer_set_direction(buffer_, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, run.script);
    hb_buffer_set_language(buffer_, run.language);
    hb_shape(run.face->shapingFont(), buffer_, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    // Positions come in design units: at size 20 with 1000 units per em, an advance of 500 becomes
    // 10.
    const float scale = run.size / static_cast<float>(run.face->unitsPerEm());
    // Clusters are counted from the paragraph's start, as that is where the buffer's text begins;
    // adding paragraphBegin_ makes them indices into the whole text.
    for (unsigned i = 0; i < count; ++i)
        out.push_back({infos[i].codepoint, infos[i].cluster + paragraphBegin_,
                       static_cast<float>(positions[i].x_advance) * scale,
                       static_cast<float>(positions[i].x_offset) * scale,
                       static_cast<float>(positions[i].y_offset) * scale});
}

// Credits each glyph's advance to the first character of its cluster. If a ligature covers
// characters 4 and 5 and is 11 wide, advances_[4] is 11 and advances_[5] is 0, and 5 is not marked
// as a start, so BreakLines will not cut the ligature.
void TextShaper::Measure(uint32_t begin, uint32_t end) {
    measured_.clear();
    std::fill(advances_.begin() + begin, advances_.begin() + end, 0.0f);
    std::fill(clusterStarts_.begin() + begin, clusterStarts_.begin() + end, uint8_t{0});
    for (Run& run : runs_) {
        run.glyphBegin = static_cast<uint32_t>(measured_.size());
        if (run.face) {
            ShapeRange(run, run.begin, run.end, measured_);
        } else {
            // Without a face the characters have no width and give no glyphs, but marking them as
            // starts keeps the line breaking rules working on them.
            for (uint32_t k = run.begin; k < run.end; ++k) clusterStarts_[k] = 1;
        }
        run.glyphEnd = static_cast<uint32_t>(measured_.size());
        for (uint32_t g = run.glyphBegin; g < run.glyphEnd; ++g) {
            advances_[measured_[g].cluster] += measured_[g].advance;
            clusterStarts_[measured_[g].cluster] = 1;
        }
    }
}

// Walks the characters once, with `begin` moving to the start of the present line. With "ab cd" at
// 10 per character and a maximum of 35, the space records an end at 2 and a restart at 3; at "c"
// the width would be 40, so "ab" is emitted and the next line starts at "c" with width 0.
void TextShaper::BreakLines(const ShapingInput& input, uint32_t begin, uint32_t end) {
    // The last opportunity seen on the present line: where it would end and the next begin.
    uint32_t breakEnd = 0, breakNext = 0;
    bool haveBreak = false;
    float width = 0;
    for (uint32_t k = begin; k < end; ++k) {
        const uint32_t c = codePoints_[k];
        const bool space = IsBreakingSpace(c);
        // Tested before the width, so that a break directly before this character can be used when
        // the character itself does not fit.
        if (!space && k > begin && clusterStarts_[k] && !IsBreakingSpace(codePoints_[k - 1]) &&
            MayBreakBetween(codePoints_[k - 1], c)) {
            breakEnd = breakNext = k;
            haveBreak = true;
        }
        // Spaces do not trigger a wrap, and k > begin leaves at least one character on a line,
        // even when a single one is wider than the maximum.
        if (input.wrap && k > begin && !space && clusterStarts_[k] &&
            width + advances_[k] > input.maxWidth + kWidthSlack) {
            // Break at the last opportunity, or inside a word too long for any line.
            const uint32_t lineEnd = haveBreak ? breakEnd : k, next = haveBreak ? breakNext : k;
            EmitLine(input, begin, lineEnd);
            begin = next;
            width = 0;
            // Characters between the break and k have already been passed, so their advances are
            // counted again for the new line.
            for (uint32_t m = begin; m < k; ++m) width += advances_[m];
            haveBreak = false;
        }
        // A space at the line's start offers no break, since that would leave an empty line. Of
        // several spaces in a row the last one counts, and EmitLine trims those before it.
        if (space && k > begin) {
            // After the space: the space itself hangs at the end of the line.
            breakEnd = k;
            breakNext = k + 1;
            haveBreak = true;
        }
        width += advances_[k];
    }
    EmitLine(input, begin, end);
}

void TextShaper::EmitLine(const ShapingInput& input, uint32_t begin, uint32_t end) {
    ShapedLine line;
    line.glyphBegin = static_cast<uint32_t>(glyphs_.size());
    line.characterBegin = begin;
    // Runs before the trailing spaces are trimmed, so their sizes count towards the line's height.
    // A line without characters takes the default size.
    for (uint32_t k = begin; k < end; ++k)
        line.maxSize = std::max(line.maxSize, input.sizes[k]);
    if (line.maxSize <= 0) line.maxSize = input.defaultSize;
    while (end > begin && IsBreakingSpace(codePoints_[end - 1])) --end;
    line.characterEnd = end;

    pieces_.clear();
    pieceLevels_.clear();
    // Cuts the runs to the line's range, still in logical order. Levels are collected alongside,
    // because VisualRunOrder answers with indices into pieces_.
    for (uint32_t r = 0; r < runs_.size(); ++r) {
        const uint32_t b = std::max(runs_[r].begin, begin), e = std::min(runs_[r].end, end);
        if (b >= e) continue;
        pieces_.push_back({r, b, e});
        pieceLevels_.push_back(runs_[r].level);
    }
    VisualRunOrder(pieceLevels_, order_);
    float pen = 0;
    for (const uint32_t p : order_) {
        const Piece& piece = pieces_[p];
        const Run& run = runs_[piece.run];
        if (!run.face) continue;
        const Measured* first = measured_.data() + run.glyphBegin;
        const Measured* last = measured_.data() + run.glyphEnd;
        // A run covering 0 to 10 on a line that ends at 6 is shaped again for 0 to 6. Whole runs
        // reuse the glyphs from Measure.
        if (piece.begin != run.begin || piece.end != run.end) {
            // Part of a run: shaped again, since a line's end can change how letters join.
            reshaped_.clear();
            ShapeRange(run, piece.begin, piece.end, reshaped_);
            first = reshaped_.data();
            last = first + reshaped_.size();
        }
        for (const Measured* g = first; g != last; ++g) {
            glyphs_.push_back({run.face, g->glyph, g->cluster, pen + g->dx, g->dy, run.size});
            pen += g->advance;
        }
    }
    // The sum of the advances placed, without trailing spaces; after reshaping it can differ from
    // the width BreakLines added up.
    line.width = pen;
    line.glyphEnd = static_cast<uint32_t>(glyphs_.size());
    lines_.push_back(line);
}

}  // namespace engine
