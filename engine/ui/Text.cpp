#include "engine/ui/Text.h"

#include "engine/math/Mathf.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TextSettings Text::Settings() const {
    return {fontSize,  lineSpacing,        supportRichText,
            alignment, horizontalOverflow, verticalOverflow};
}

const TextLayoutResult& Text::Layout(const Rect& rect) const {
    const TextSettings settings = Settings();
    if (!layoutValid_ || layoutText_ != text || !(layoutSettings_ == settings) ||
        !(layoutRect_ == rect)) {
        LayOutText(text, settings, rect, layout_);
        layoutText_ = text;
        layoutSettings_ = settings;
        layoutRect_ = rect;
        layoutValid_ = true;
    }
    return layout_;
}

float Text::preferredWidth() const {
    TextSettings settings = Settings();
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    TextLayoutResult result;
    LayOutText(text, settings, {0, 0, Mathf::Infinity, Mathf::Infinity}, result);
    return result.width;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    TextSettings settings = Settings();
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayoutResult result;
    LayOutText(text, settings, {0, 0, rt ? rt->rect().width : Mathf::Infinity, Mathf::Infinity},
               result);
    return result.height;
}

void Text::PopulateDrawList(UIDrawList& list) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const TextLayoutResult& layout = Layout(rt->rect());
    const RgbaImage* atlas = &BitmapFont::Default().atlas();
    for (const LaidOutGlyph& glyph : layout.glyphs) {
        Color c = color;
        if (glyph.color)
            c = {glyph.color->r, glyph.color->g, glyph.color->b, glyph.color->a * color.a};
        list.AddQuad(glyph.corners, c, atlas, glyph.uv);
    }
}

}  // namespace engine
