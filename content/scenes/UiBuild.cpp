/*
 * Supplies the building blocks from which the scene builders make their interface. Objects come
 * from UiObject, which gives them a RectTransform and the "UI" layer; Node places them, and the
 * image, button and text helpers add components to a Node. Because of that RectTransform, callers
 * may cast the transform of whatever they get back.
 */
#include "content/scenes/UiBuild.h"

#include "content/art/PlaceholderArt.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game::content {
namespace {

// Interface objects are on the layer "UI", so the room cameras can tell a touch on the interface
// from one on the room.
engine::GameObject* UiObject(const std::string& name, engine::Transform* parent) {
    // Looked up on the first call and kept for the rest of the run, so the layer names must be set
    // up before any interface is built.
    static const int32_t uiLayer = engine::LayerMask::NameToLayer("UI");
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->layer = uiLayer;
    return go;
}

}  // namespace

engine::Canvas* ScreenCanvas(const std::string& name, int sortingOrder, engine::Transform* parent) {
    engine::GameObject* go = UiObject(name, parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Width and height weigh the same in the scale. A 2160x3840 screen is twice the reference both
    // ways, so one unit covers two pixels.
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

// Both anchors go to the same point, which makes the size delta the actual size and the position
// an offset from that point.
engine::RectTransform* Node(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::GameObject* go = UiObject(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchorMin(place.anchor);
    rect->SetAnchorMax(place.anchor);
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return rect;
}

// With anchors in opposite corners and no size delta, the rect follows its parent's size.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = Node(name, parent, {.size = {0, 0}});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    return rect;
}

engine::Image* ImageNode(const std::string& name, engine::Transform* parent, const Place& place, const std::string& art) {
    auto* image = Node(name, parent, place)->gameObject()->AddComponent<engine::Image>();
    image->sprite = Art(art);
    return image;
}

// The image sits on the same object as the button, so it is both the press area and what
// GetComponent finds there.
engine::Button* ButtonNode(const std::string& name, engine::Transform* parent, const Place& place, const std::string& art) {
    return ImageNode(name, parent, place, art)->gameObject()->AddComponent<engine::Button>();
}

engine::Text* TextNode(const std::string& name, engine::Transform* parent, const Place& place, const std::string& text,
                       int fontSize, engine::Color color) {
    auto* label = Node(name, parent, place)->gameObject()->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

// Content is as wide as the viewport and has a fixed height. Its pivot is at the top, so position
// 0 shows the top edge and extra height goes downward. The ScrollRect is put on the view, where
// callers can fetch it after this call.
engine::RectTransform* VerticalScroll(engine::RectTransform* view, engine::RectTransform* viewport, float height) {
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = Node("Content", viewport, {.anchor = {0.5f, 1}, .size = {0, height}});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    return content;
}

engine::Button* LabelledButton(const std::string& name, engine::Transform* parent, const Place& place,
                               const std::string& label) {
    engine::Button* button = ButtonNode(name, parent, place, "spr-button-wide");
    // The label gets the button's size, so its centred text lies in the middle.
    TextNode("Label", button->transform(), {.size = place.size}, label, 40);
    return button;
}

}  // namespace game::content
