/*
 * Builds the scrolling list of level cells and hands its ScrollLevel to the menu. BuildCell makes
 * both the authored cells and those from the prefab, so a change there reaches both. Cells start
 * hidden and with zero alpha, and a tap on one goes to LevelButton::PlayGame on the same object.
 */
#include <string>

#include "content/art/PlaceholderArt.h"
#include "content/scenes/MenuParts.h"
#include "content/scenes/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/menu/MenuCanvas.h"

namespace game::content {
namespace {

constexpr float kCellSize = 190;
/// The path of cells winds down the list, two columns apart.
constexpr float kColumnX = 190;
constexpr float kFirstCellY = -120;
// Smaller than a cell, which works because neighbours stand in opposite columns, 380 units apart.
// Cells of one column are two steps apart, 320 units, which leaves 130 free between them.
constexpr float kCellStep = 160;
const engine::Color kInk(0.2f, 0.15f, 0.3f);

// Returns its argument, so that a part can be hidden and stored in one expression.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// Hidden and clear until the list's fill comes to it.
engine::GameObject* BuildCell(engine::Transform* parent) {
    engine::RectTransform* root = Node("LevelCell", parent, {.anchor = {0.5f, 1}, .size = {kCellSize, kCellSize}});
    root->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    auto* cell = root->gameObject()->AddComponent<LevelButton>();
    // It is 15 units larger on each side and made before the cloud, so it shows as a rim around
    // it.
    engine::Image* border = ImageNode("Border", root, {.size = {kCellSize + 30, kCellSize + 30}}, "spr-cell-border");
    Hidden(border->gameObject());
    cell->imgCloudBorder = border;
    cell->imgCloud = ImageNode("Cloud", root, {.size = {kCellSize, kCellSize}}, "spr-cloud-locked");
    cell->sprCloudActive = Art("spr-cloud-active");
    cell->sprCloudDeactive = Art("spr-cloud-locked");
    engine::Image* icon = ImageNode("Thumbnail", root, {.position = {0, 15}, .size = {110, 110}}, "spr-white");
    icon->raycastTarget = false;
    // Shown once its thumbnail has loaded, for a level the map has.
    cell->imgIcon = icon;
    Hidden(icon->gameObject());
    cell->txtLevel = TextNode("Number", root, {.position = {0, -62}, .size = {kCellSize, 50}}, "", 44, kInk);
    engine::Image* soon = ImageNode("ComingSoon", root, {.position = {0, 10}, .size = {170, 70}}, "spr-coming-soon");
    soon->raycastTarget = false;
    TextNode("Label", soon->transform(), {.size = {170, 70}}, "SOON", 36);
    cell->gobCommingSoon = Hidden(soon->gameObject());
    // Button and target share one object, so the bound pointer lives as long as the button that
    // calls it.
    root->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentListener(
        engine::Action<>::Bind(cell, &LevelButton::PlayGame));
    return Hidden(root->gameObject());
}

}  // namespace

void BuildLevelList(MenuCanvas& menu, engine::RectTransform* canvas) {
    // Over the top of the screen, clear of the home room's shelves below.
    engine::RectTransform* view = Node("LevelList", canvas, {.anchor = {0.5f, 1}, .position = {0, -490}, .size = {1080, 660}});
    Stretch("Back", view)->gameObject()->AddComponent<engine::Image>()->sprite = Art("spr-list-back");
    engine::RectTransform* viewport = Stretch("Viewport", view);
    engine::RectTransform* content = VerticalScroll(view, viewport, 2300);
    auto* scroll = view->gameObject()->GetComponent<engine::ScrollRect>();

    auto* list = view->gameObject()->AddComponent<ScrollLevel>();
    list->scrollRect = scroll;
    list->rectViewPort = viewport;
    // The template has no parent and BuildCell sets no position, so whoever makes a cell from it
    // must place it.
    list->cellPrefab = engine::Prefab{"LevelCell", [] { return BuildCell(nullptr); }};
    for (int i = 0; i < kAuthoredLevelCells; ++i) {
        engine::GameObject* cell = BuildCell(content);
        // Even cells go left, odd ones right: cell 0 lands at (-190, -120), cell 1 at (190, -280),
        // cell 2 at (-190, -440). The buttons are stored in the same order, so an index in
        // levelButtons is also the place on the path.
        const float x = i % 2 == 0 ? -kColumnX : kColumnX;
        static_cast<engine::RectTransform*>(cell->transform())->SetAnchoredPosition({x, kFirstCellY - kCellStep * static_cast<float>(i)});
        list->levelButtons.emplace_back(cell->GetComponent<LevelButton>());
    }
    menu.scrollLevel = list;
}

}  // namespace game::content
