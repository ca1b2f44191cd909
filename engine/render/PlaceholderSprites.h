#pragma once
// Placeholder art for content: flat rectangles and circles with a one-pixel darker border and,
// when given, a centred label, so that every item can be told apart.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Sprite.h"

namespace engine {

struct PlaceholderStyle {
    /// Texture pixels.
    Vector2Int size{100, 100};
    Color fill = Color::white();
    /// The border colour is the fill darkened by this factor (0..1, alpha kept).
    float borderDarken = 0.6f;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    /// Text drawn centred in the border colour, at the largest whole font size that fits within
    /// 90 % of the width and half the height (at least 1, clipped if need be).
    std::string label;
};

class PlaceholderSprites {
public:
    /// A rectangle filling the whole texture. The sprite owns its texture.
    [[nodiscard]] static std::unique_ptr<Sprite> Rectangle(const std::string& name,
                                                           const PlaceholderStyle& style);
    /// A disc (an ellipse for a non-square size) inscribed in the texture; outside it is
    /// transparent.
    [[nodiscard]] static std::unique_ptr<Sprite> Circle(const std::string& name,
                                                        const PlaceholderStyle& style);
};

}  // namespace engine
