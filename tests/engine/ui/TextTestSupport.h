#pragma once
// A label on a 1080 x 1920 screen canvas (canvas units are screen pixels, the label's local
// origin is the screen's centre), and helpers to read what a text lays out and draws.

#include <algorithm>
#include <string>

#include "UITestSupport.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine::test {

struct TextFixture : ::testing::Test {
    testing::World world;
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("Label", canvas->transform(),
                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200}});
    Text* label = rt->gameObject()->AddComponent<Text>();

    static constexpr float kCentreX = 540, kCentreY = 960;

    /// The label's quads as it would draw them.
    UIDrawList Drawn() {
        UIDrawList list;
        label->PopulateDrawList(list);
        return list;
    }
    size_t GlyphCount() { return Drawn().quads.size(); }
    /// The local bounds of the drawn quads [first, last).
    Rect GlyphBounds(size_t first = 0, size_t last = SIZE_MAX) {
        const UIDrawList list = Drawn();
        Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
        for (size_t i = first; i < std::min(last, list.quads.size()); ++i)
            for (const Vector2& c : list.quads[i].corners) {
                min = Vector2::Min(min, c);
                max = Vector2::Max(max, c);
            }
        return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    }
};

/// A layout of `text` on one unbounded line (or wrapped at `width`), left-aligned at x = 0.
inline TextLayoutResult LaidOut(const std::string& text, int fontSize = 40,
                                float width = Mathf::Infinity) {
    TextSettings settings;
    settings.fontSize = fontSize;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.horizontalOverflow =
        width == Mathf::Infinity ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap;
    TextLayoutResult result;
    LayOutText(text, settings, {0, -1000, width, 1000}, result);
    return result;
}

inline float CentreX(const LaidOutGlyph& glyph) {
    return (glyph.corners[0].x + glyph.corners[2].x) * 0.5f;
}

}  // namespace engine::test
