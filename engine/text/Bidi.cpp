/*
 * Works out text direction in two steps. FriBidi first gives each character of a paragraph an
 * embedding level, where odd means right to left; runs of equal level can then be put in visual
 * order from their levels alone. Text with no character that could start right-to-left flow skips
 * FriBidi.
 */
#include "engine/text/Bidi.h"

#include <fribidi.h>

#include <algorithm>

namespace engine {
namespace {

// Characters that can start right-to-left text: the Hebrew to Arabic blocks, their presentation
// forms, and the explicit direction marks and controls.
bool MayRunRightToLeft(uint32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

struct BidiScratch {
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
};

}  // namespace

bool ResolveBidiLevels(std::span<const uint32_t> paragraph, std::span<uint8_t> levels) {
    std::fill(levels.begin(), levels.end(), uint8_t{0});
    if (std::none_of(paragraph.begin(), paragraph.end(), MayRunRightToLeft)) return false;
    // Calls share these buffers, so they must not overlap.
    static BidiScratch scratch;  // reused: a layout allocates only while its buffers grow
    const auto n = static_cast<FriBidiStrIndex>(paragraph.size());
    scratch.types.resize(paragraph.size());
    scratch.brackets.resize(paragraph.size());
    scratch.levels.resize(paragraph.size());
    fribidi_get_bidi_types(paragraph.data(), n, scratch.types.data());
    fribidi_get_bracket_types(paragraph.data(), n, scratch.types.data(), scratch.brackets.data());
    // Leaves the base direction to the first strong character in the paragraph.
    FriBidiParType base = FRIBIDI_PAR_ON;
    // Zero signals failure; the output levels are still all zero from the fill above.
    if (fribidi_get_par_embedding_levels_ex(scratch.types.data(), scratch.brackets.data(), n,
                                            &base, scratch.levels.data()) == 0)
        return false;
    bool any = false;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        levels[i] = static_cast<uint8_t>(scratch.levels[i]);
        any = any || (levels[i] & 1) != 0;
    }
    return any;
}

void VisualRunOrder(std::span<const uint8_t> runLevels, std::vector<uint32_t>& order) {
    order.resize(runLevels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<uint32_t>(i);
    if (runLevels.empty()) return;
    const uint8_t highest = *std::max_element(runLevels.begin(), runLevels.end());
    // Stays 255 when no level is odd, so the loop below does not run and the order stays logical.
    uint8_t lowestOdd = 255;
    for (const uint8_t level : runLevels)
        if (level & 1) lowestOdd = std::min(lowestOdd, level);
    // Reverses each stretch at or above the level, from the highest down to the lowest odd one.
    // Levels 0,1,2,2 start as order 0,1,2,3; level 2 gives 0,1,3,2 and level 1 then gives 0,2,3,1.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (size_t i = 0; i < order.size();) {
            // Levels are looked up through the order, because earlier passes may have moved the
            // runs.
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && runLevels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<ptrdiff_t>(i),
                         order.begin() + static_cast<ptrdiff_t>(end));
            i = end;
        }
    }
}

}  // namespace engine
