/*
 * Builds the shop popup: a ribbon on the root, and a panel holding a scrolling column of product
 * cards with a grid of gold cards below it. BuildShop walks down the content with a running y, has
 * a builder make each card, and collects the cards' components in the shop's two lists. The card
 * builders share one pattern: make the children in a fixed order, add the pack component, call
 * AutoComplete, then deactivate the card. The scroll content gets its height last, from where the
 * walk ended.
 */
#include "content/prefabs/ShopPrefab.h"

#include <iterator>
#include <string>

#include "content/prefabs/PopupShell.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shop/PackGold.h"
#include "ui/shop/PackRemoveAdsUI.h"
#include "ui/shop/PopupShop.h"

namespace game::content {
namespace {

const engine::Color kInk(0.3f, 0.18f, 0.08f);
// Distance between the middles of two product cards; they are 200 high, which leaves a gap of 15.
constexpr float kCardStep = 215;
// The same for rows of gold cards, which are 280 high and also keep a gap of 15.
constexpr float kGoldStep = 295;

// The bundles from the cheapest to the dearest.
constexpr ShopID kBundles[] = {ShopID::starterpack,    ShopID::chillpack,      ShopID::quillobundle, ShopID::exprorerbundle,
                               ShopID::creativebundle, ShopID::superiorbundle, ShopID::legendarybundle};
// None stands for the free daily card, which BuildGold treats apart. The order here is the order
// in the grid and in packGolds.
constexpr ShopID kGoldPacks[] = {ShopID::None,      ShopID::goldpack1, ShopID::goldpack2, ShopID::goldpack3,
                                 ShopID::goldpack4, ShopID::goldpack5, ShopID::goldpack6};

// Clear and hidden until the shop shows it.
engine::RectTransform* CardRoot(const std::string& name, engine::Transform* content, engine::Vector2 at,
                                engine::Vector2 size, const std::string& art) {
    // Anchored to the middle of the content's top edge, so a card further down has a more negative
    // y.
    engine::Image* back = ImageNode(name, content, {.anchor = {0.5f, 1}, .position = at, .size = size}, art);
    back->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    return back->rectTransform();
}

void BuyButton(engine::Transform* card, Place place) {
    engine::Button* buy = ButtonNode("Buy", card, place, "spr-button-wide");
    // The price takes the button's size but not its position, since it is placed relative to the
    // button.
    TextNode("Price", buy->transform(), {.size = place.size}, "", 40);
}

// Children by position, as the card's own authoring tool reads them: header, sale badge, rows, buy.
void BuildBundle(engine::Transform* content, ShopID id, float y) {
    // The children must keep their order: header 0, sale badge 1, rows 2, buy button 3. A new
    // child put between them would shift those after it.
    engine::RectTransform* card = CardRoot(std::string(ToString(id)), content, {0, y}, {820, 200}, "spr-card");
    engine::RectTransform* header = Node("Header", card, {.position = {-90, 60}, .size = {420, 60}});
    TextNode("Title", header, {.size = {420, 60}}, "", 40, kInk);
    engine::Image* sale = ImageNode("Sale", card, {.position = {-355, 55}, .size = {90, 90}}, "spr-sale");
    sale->raycastTarget = false;
    TextNode("Percent", sale->transform(), {.size = {90, 90}}, "", 30);
    engine::RectTransform* rows = Node("Rows", card, {.position = {-110, -35}, .size = {560, 80}});
    const char* icons[] = {"IconGold", "IconBoosterCompass", "IconBoosterFrozenTime", "IconBoosterHint"};
    for (int i = 0; i < 4; ++i) {
        // The rows stand side by side at x -210, -70, 70 and 210; four times 140 fills the
        // parent's width of 560 exactly.
        engine::RectTransform* row = Node("Row", rows, {.position = {-210.0f + 140 * static_cast<float>(i), 0}, .size = {140, 80}});
        ImageNode("Icon", row, {.position = {-40, 0}, .size = {56, 56}}, icons[i])->raycastTarget = false;
        TextNode("Amount", row, {.position = {25, 0}, .size = {90, 60}}, "", 32, kInk);
    }
    BuyButton(card, {.position = {290, -10}, .size = {200, 100}});
    auto* pack = card->gameObject()->AddComponent<PackUI>();
    pack->shopID = id;
    // Comes after the children and the shop ID are in place, because it reads the card by child
    // position.
    pack->AutoComplete();
    card->gameObject()->SetActive(false);
}

// Unlike the other cards, this one gets no shop ID here, and its title and description are fixed
// texts.
PackRemoveAdsUI* BuildRemoveAds(engine::Transform* content, float y) {
    engine::RectTransform* card = CardRoot("removeads", content, {0, y}, {820, 200}, "spr-card");
    TextNode("Title", card, {.position = {-60, 50}, .size = {440, 60}}, "REMOVE ADS", 44, kInk);
    TextNode("Desc", card, {.position = {-60, -30}, .size = {440, 60}}, "NO MORE ADS + 800 GOLD", 30, kInk);
    ImageNode("Icon", card, {.position = {-340, 0}, .size = {110, 110}}, "spr-remove-ads")->raycastTarget = false;
    BuyButton(card, {.position = {290, -10}, .size = {200, 100}});
    auto* pack = card->gameObject()->AddComponent<PackRemoveAdsUI>();
    pack->AutoComplete();
    card->gameObject()->SetActive(false);
    return pack;
}

// Children by position: a body with the amount, the icon and the buy button.
PackGold* BuildGold(engine::Transform* content, ShopID id, engine::Vector2 at) {
    const bool free = id == ShopID::None;
    engine::RectTransform* card = CardRoot(free ? "FreeGold" : std::string(ToString(id)), content, at, {260, 280},
                                           free ? "spr-card" : "spr-card-gold");
    engine::RectTransform* body = Stretch("Body", card);
    TextNode("Amount", body, {.position = {0, 95}, .size = {240, 60}}, "", 44, kInk);
    ImageNode("Icon", body, {.position = {0, 10}, .size = {90, 90}}, "IconGoldBig")->raycastTarget = false;
    BuyButton(body, {.position = {0, -85}, .size = {220, 90}});
    // Hangs on the card and not on the body, so the body stays child 0 and its own children keep
    // the same positions in free and paid cards. At y 140 the text straddles the top edge of the
    // card, which is 280 high.
    if (free) TextNode("Video", card, {.position = {0, 140}, .size = {240, 40}}, "FREE DAILY GOLD", 26, kInk);
    auto* pack = card->gameObject()->AddComponent<PackGold>();
    pack->shopID = id;
    pack->AutoComplete();
    card->gameObject()->SetActive(false);
    return pack;
}

engine::GameObject* BuildShop() {
    // The shell's own title stays empty; the ribbon made below carries the shop's name.
    Shell shell = PopupShell("PopupShop", "", {900, 1200});
    auto* shop = shell.root->gameObject()->AddComponent<PopupShop>();
    AnchorPanel(*shop, shell);

    // The ribbon slides in from above the screen.
    engine::RectTransform* title = Node("Title", shell.root, {.anchor = {0.5f, 0.75f}, .position = {0, 500}, .size = {600, 140}});
    title->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.9f, 0.35f, 0.3f);
    TextNode("Label", title, {.size = {600, 140}}, "SHOP", 80);
    shop->gobTitle = title->gameObject();
    engine::Button* close = LabelledButton("Close", shell.panel, {.anchor = {1, 1}, .position = {-70, -60}, .size = {110, 90}}, "X");
    close->gameObject()->SetActive(false);
    shop->btnClose = close;

    // Below the title's ribbon.
    engine::RectTransform* view = Node("Cards", shell.panel, {.position = {0, -150}, .size = {860, 880}});
    // The cards become children of this content node, not of the view around it.
    engine::RectTransform* content = VerticalScroll(view, view, 0);

    // Middle of the first card: with a height of 200, its top edge lies 10 below the content's
    // top.
    float y = -110;
    shop->packUIs.emplace_back(BuildRemoveAds(content, y));
    for (ShopID id : kBundles) {
        // Stepping before building puts the first bundle at -325 and the seventh at -1615.
        y -= kCardStep;
        BuildBundle(content, id, y);
        // BuildBundle returns nothing, so its card is fetched as the content's last child. Nothing
        // else may be added to the content between the two calls.
        shop->packUIs.emplace_back(content->GetChild(content->childCount() - 1)->gameObject()->GetComponent<PackUI>());
    }
    // Half a step of each kind plus 20 leads from the last bundle to the first gold row: -1615 -
    // 107.5 - 147.5 - 20 = -1890.
    y -= kCardStep / 2 + kGoldStep / 2 + 20;
    for (size_t i = 0; i < std::size(kGoldPacks); ++i) {
        const float x = -280.0f + 280.0f * static_cast<float>(i % 3);
        // Three columns at x -280, 0 and 280. Index 4 is column 1 of row 1, so it lands at x 0, y
        // -1890 - 295 = -2185.
        shop->packGolds.emplace_back(BuildGold(content, kGoldPacks[i], {x, y - kGoldStep * static_cast<float>(i / 3)}));
    }
    // The 2 is the index of the last gold row, right for seven to nine cards; a tenth needs a 3.
    // With seven, that row's middle is at -2480 and the height becomes 2480 + 147.5 + 40 = 2667.5.
    content->SetSizeDelta({0, -(y - kGoldStep * 2) + kGoldStep / 2 + 40});
    return shell.root->gameObject();
}

}  // namespace

void RegisterShopPrefab(engine::AssetCatalog& catalog) { catalog.RegisterPrefab("PopupShop", BuildShop); }

}  // namespace game::content
