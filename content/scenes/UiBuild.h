#pragma once
// Small builders for the user interface that content authors: a node is placed by one anchor
// point, an anchored position and a size, in canvas units of the 1080 x 1920 reference screen.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game::content {

struct Place {
    /// Where in the parent (0..1 each way) the node hangs; (0.5, 0.5) is the centre.
    engine::Vector2 anchor{0.5f, 0.5f};
    /// Canvas units from the anchor to the node's centre.
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
};

/// A root screen canvas scaled from the reference screen, drawn above lower sorting orders.
engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);
engine::RectTransform* Node(const std::string& name, engine::Transform* parent, const Place& place);
/// A node filling its parent.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
engine::Image* ImageNode(const std::string& name, engine::Transform* parent, const Place& place, const std::string& art);
/// An image with a button on the same object.
engine::Button* ButtonNode(const std::string& name, engine::Transform* parent, const Place& place, const std::string& art);
/// Centred text.
engine::Text* TextNode(const std::string& name, engine::Transform* parent, const Place& place, const std::string& text,
                       int fontSize, engine::Color color = engine::Color::white());
/// A scroll view moving up and down on `view`, clipped to `viewport`: its content, hung from the
/// viewport's top across its width, `height` tall.
engine::RectTransform* VerticalScroll(engine::RectTransform* view, engine::RectTransform* viewport, float height);
/// A button with a centred label, as the popups' placeholders show them.
engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const Place& place,
                               const std::string& label);

}  // namespace game::content
