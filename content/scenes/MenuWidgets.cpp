/*
 * Builds the fixed widgets around the level list and stores pointers to them in the MenuCanvas.
 * The outermost object of each widget starts hidden, so the menu decides when it appears. Only the
 * settings button gets its click handler here; the chest, shop and remove-ads buttons are handed
 * over as pointers without one. Text and decoration take no touches, so a tap on a label reaches
 * the button behind it.
 */
#include <string>

#include "content/art/PlaceholderArt.h"
#include "content/scenes/MenuParts.h"
#include "content/scenes/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/menu/MenuCanvas.h"

namespace game::content {
namespace {

const engine::Color kInk(0.2f, 0.15f, 0.3f);

// Gives back the object it has just switched off, which lets the builders hide a part and store it
// in one line.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// An image that lets touches through, for icons, badges and bars that lie over or beside something
// to press.
engine::Image* Decor(const std::string& name, engine::Transform* parent, const Place& place, const std::string& art) {
    engine::Image* image = ImageNode(name, parent, place, art);
    image->raycastTarget = false;
    return image;
}

// A pill with an icon and a count, as the gold and star counters show.
engine::RectTransform* Counter(const std::string& name, engine::Transform* parent, float x, const std::string& icon,
                               engine::Ref<engine::Text>& count) {
    // Made with ImageNode and not Decor, so the pill stays a raycast target; the gold pill needs
    // that for the button added to it. The text goes out through the count parameter because the
    // return value is the pill's rect.
    engine::Image* pill = ImageNode(name, parent, {.position = {x, 0}, .size = {300, 90}}, "spr-widget-pill");
    Decor("Icon", pill->transform(), {.position = {-110, 0}, .size = {80, 80}}, icon);
    count = TextNode("Count", pill->transform(), {.position = {30, 0}, .size = {200, 80}}, "0", 48);
    return pill->rectTransform();
}

// Gold and stars hang under "Top" and need both their own object and "Top" active to be seen.
// Avatar and settings hang directly under the canvas and are switched separately. On a 1080-wide
// screen the avatar spans 25 to 165, gold 240 to 540, stars 580 to 880 and settings 935 to 1055.
void BuildTop(MenuCanvas& menu, engine::RectTransform* canvas) {
    engine::RectTransform* top = Node("Top", canvas, {.anchor = {0.5f, 1}, .position = {0, -90}, .size = {1080, 160}});
    menu.gobTop = Hidden(top->gameObject());
    engine::RectTransform* gold = Counter("Gold", top, -150, "IconGold", menu.uiGold.txtGold);
    gold->gameObject()->AddComponent<engine::Button>();
    menu.uiGold.gobUIGold = Hidden(gold->gameObject());
    menu.uiStar.gobUIStar = Hidden(Counter("Stars", top, 190, "IconStar", menu.uiStar.txtStar)->gameObject());

    engine::Image* avatar = Decor("Avatar", canvas, {.anchor = {0, 1}, .position = {95, -90}, .size = {140, 140}}, "spr-avatar");
    TextNode("Label", avatar->transform(), {.size = {140, 60}}, "YOU", 36, kInk);
    menu.gobAvatar = Hidden(avatar->gameObject());

    engine::Button* settings =
        ButtonNode("Settings", canvas, {.anchor = {1, 1}, .position = {-85, -90}, .size = {120, 120}}, "spr-settings");
    TextNode("Label", settings->transform(), {.size = {120, 60}}, "SET", 36, kInk);
    // Binds the address of the menu, which must outlive the button. It does as long as the button
    // stays under the canvas object that carries the MenuCanvas.
    settings->onClick.AddPersistentListener(engine::Action<>::Bind(&menu, &MenuCanvas::ButtonSetting));
    menu.gobSetting = Hidden(settings->gameObject());
}

// The root hides the whole chest, and the "Ready" mark has a switch of its own, so it shows only
// when both are on. The box spans -20 to 100 in height and the mark is centred at (70, 100),
// almost on its upper right corner.
void BuildChest(MenuCanvas& menu, engine::RectTransform* canvas) {
    UIChestStar& chest = menu.uiChestStar;
    engine::RectTransform* root = Node("StarChest", canvas, {.anchor = {0, 0}, .position = {170, 330}, .size = {260, 300}});
    chest.ChestParent = Hidden(root->gameObject());
    engine::Button* box = ButtonNode("Chest", root, {.position = {0, 40}, .size = {150, 120}}, "spr-chest");
    TextNode("Label", box->transform(), {.size = {150, 60}}, "CHEST", 34);
    chest.btnChest = box;
    chest.chest = box->gameObject();
    engine::Image* noti = Decor("Ready", root, {.position = {70, 100}, .size = {50, 50}}, "spr-noti");
    TextNode("Label", noti->transform(), {.size = {50, 50}}, "!", 40);
    chest.chestNoti = Hidden(noti->gameObject());
    engine::RectTransform* bar = Node("Progress", root, {.position = {0, -70}, .size = {220, 36}});
    Decor("Back", bar, {.size = {220, 36}}, "spr-bar-back");
    engine::Image* fill = Decor("Fill", bar, {.size = {220, 36}}, "spr-bar-fill");
    // The fill is revealed by its amount and starts at 0, in step with the "0/0" written over it.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    chest.imgProgress = fill;
    chest.txtStarOpenChest = TextNode("Count", bar, {.size = {220, 36}}, "0/0", 30);
}

// Both buttons hang from the bottom right corner, one above the other: the shop spans 365 to 515
// units from the bottom and remove-ads 185 to 335, which leaves 30 between them.
void BuildButtons(MenuCanvas& menu, engine::RectTransform* canvas) {
    engine::Button* shop = ButtonNode("Shop", canvas, {.anchor = {1, 0}, .position = {-150, 440}, .size = {150, 150}}, "spr-shop");
    TextNode("Label", shop->transform(), {.size = {150, 60}}, "SHOP", 40);
    engine::Image* dot = Decor("FreeGold", shop->transform(), {.position = {60, 60}, .size = {50, 50}}, "spr-noti");
    TextNode("Label", dot->transform(), {.size = {50, 50}}, "!", 40);
    menu.uiButtonShop.btnShop = shop;
    menu.uiButtonShop.gobNoti = Hidden(dot->gameObject());
    // The shop button is its own parent object here, so hiding it hides the label and the
    // free-gold dot too. The dot stays off until it is switched on separately.
    menu.uiButtonShop.gobIconShopParent = Hidden(shop->gameObject());

    engine::Button* noAds =
        ButtonNode("RemoveAds", canvas, {.anchor = {1, 0}, .position = {-150, 260}, .size = {150, 150}}, "spr-remove-ads");
    TextNode("Label", noAds->transform(), {.size = {150, 60}}, "NO ADS", 34);
    menu.uiButtonRemoveAds.btnRemoveAds = noAds;
    menu.uiButtonRemoveAds.gobRemoveAds = Hidden(noAds->gameObject());
}

}  // namespace

void BuildMenuWidgets(MenuCanvas& menu, engine::RectTransform* canvas) {
    BuildTop(menu, canvas);
    BuildChest(menu, canvas);
    BuildButtons(menu, canvas);
}

}  // namespace game::content
