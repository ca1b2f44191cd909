#pragma once
// A text in the engine's fonts (see TextLayout for what it understands). The layout is kept and
// redone only when the text, its settings, its rectangle or its canvas's scale change (or the
// glyph atlas was emptied), so drawing an unchanged text allocates nothing.

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    /// UTF-8; malformed sequences draw U+FFFD.
    std::string text;
    /// The em height in canvas units.
    int fontSize = 14;
    /// Line height as a multiple of the line's largest font size.
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    /// The width the text needs on one line per line break, in canvas units.
    [[nodiscard]] float preferredWidth() const;
    /// The height the text needs, wrapped at the rectangle's present width.
    [[nodiscard]] float preferredHeight() const;

    void PopulateDrawList(UIDrawList& list) const override;

private:
    [[nodiscard]] TextSettings Settings() const;
    [[nodiscard]] const TextLayoutResult& Layout(const Rect& rect) const;
    [[nodiscard]] float Measure(TextSettings settings, float width, bool wantWidth) const;

    // The last layout and what it was made from.
    mutable TextLayoutResult layout_;
    mutable std::string layoutText_;
    mutable TextSettings layoutSettings_;
    mutable Rect layoutRect_;
    mutable bool layoutValid_ = false;
};

}  // namespace engine
