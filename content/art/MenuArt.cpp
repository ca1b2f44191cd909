/*
 * Fills the catalog with flat single-colour pictures from three sources: a table of widgets, a
 * table of currencies and the built-in level map. All three go through one helper, which stores a
 * factory under a key, so a picture is described here and drawn when its factory runs. Level
 * pictures follow the map's contents, so a level added to the map gets its pictures without a
 * change here, while a new widget or currency needs a table row.
 */
#include "content/art/MenuArt.h"

#include <array>
#include <string>

#include "content/assets/TuningAssets.h"
#include "core/levelmap/LevelConfs.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/math/Color.h"
#include "engine/render/PlaceholderSprites.h"

namespace game::content {
namespace {

enum class Shape { Rectangle, Circle };

// What a factory needs besides its key; small enough to be copied into the closure.
struct Look {
    Shape shape;
    engine::Vector2Int size;
    engine::Color fill;
};

// The closure keeps its own copies of key and look, because callers pass temporaries such as
// "Icon" + name that are gone once this call returns.
void Register(engine::AssetCatalog& catalog, const std::string& key, Look look) {
    catalog.Register(key, [key, look]() -> std::unique_ptr<engine::Object> {
        const engine::PlaceholderStyle style{.size = look.size, .fill = look.fill};
        if (look.shape == Shape::Circle) return engine::PlaceholderSprites::Circle(key, style);
        return engine::PlaceholderSprites::Rectangle(key, style);
    });
}

struct Entry {
    const char* key;
    Look look;
};

// Sizes of pictures that belong together are matched. The bar's back and both fills are 220 by 36,
// so a full fill covers the back exactly; the chest outline is 170 by 140 against the chest's 150
// by 120, which leaves a rim of 10 pixels on every side when both are centred at their own size.
// Change such sizes together.
constexpr Entry kWidgets[] = {
    {"spr-widget-pill", {Shape::Rectangle, {300, 90}, {0.22f, 0.16f, 0.32f, 0.85f}}},
    {"spr-avatar", {Shape::Circle, {140, 140}, {0.95f, 0.7f, 0.55f}}},
    {"spr-settings", {Shape::Circle, {120, 120}, {0.55f, 0.55f, 0.6f}}},
    {"spr-list-back", {Shape::Rectangle, {108, 92}, {0.3f, 0.45f, 0.7f, 0.35f}}},
    {"spr-cloud-active", {Shape::Circle, {190, 190}, {0.98f, 0.98f, 1.0f}}},
    {"spr-cloud-locked", {Shape::Circle, {190, 190}, {0.55f, 0.58f, 0.65f}}},
    {"spr-cell-border", {Shape::Circle, {220, 220}, {1.0f, 0.8f, 0.1f}}},
    {"spr-coming-soon", {Shape::Rectangle, {180, 70}, {0.35f, 0.35f, 0.4f, 0.9f}}},
    {"spr-chest", {Shape::Rectangle, {150, 120}, {0.62f, 0.38f, 0.16f}}},
    {"spr-chest-outline", {Shape::Rectangle, {170, 140}, {1.0f, 0.9f, 0.3f}}},
    {"spr-noti", {Shape::Circle, {50, 50}, {0.9f, 0.15f, 0.15f}}},
    {"spr-bar-back", {Shape::Rectangle, {220, 36}, {0.25f, 0.2f, 0.15f}}},
    {"spr-bar-fill", {Shape::Rectangle, {220, 36}, {1.0f, 0.78f, 0.1f}}},
    {"spr-shop", {Shape::Rectangle, {150, 150}, {0.2f, 0.65f, 0.45f}}},
    {"spr-toast", {Shape::Rectangle, {700, 110}, {0.1f, 0.1f, 0.12f, 0.85f}}},
    {"spr-card", {Shape::Rectangle, {900, 230}, {1.0f, 0.96f, 0.86f}}},
    {"spr-card-gold", {Shape::Rectangle, {280, 300}, {1.0f, 0.93f, 0.65f}}},
    {"spr-sale", {Shape::Circle, {110, 110}, {0.9f, 0.2f, 0.25f}}},
    {"spr-loading", {Shape::Circle, {160, 160}, {0.95f, 0.55f, 0.25f}}},
    {"spr-gift-fill", {Shape::Rectangle, {220, 36}, {0.85f, 0.35f, 0.75f}}},
    {"spr-slide-bar", {Shape::Rectangle, {660, 80}, {0.95f, 0.85f, 0.55f}}},
    {"spr-slide-marker", {Shape::Rectangle, {24, 110}, {0.85f, 0.15f, 0.15f}}},
    {"spr-button-video", {Shape::Rectangle, {400, 120}, {0.55f, 0.3f, 0.85f}}},
    {"spr-button-gold", {Shape::Rectangle, {400, 120}, {0.95f, 0.7f, 0.1f}}},
    {"spr-unpack-box", {Shape::Rectangle, {200, 160}, {0.7f, 0.5f, 0.3f}}},
    {"spr-switch-on", {Shape::Rectangle, {130, 70}, {0.2f, 0.75f, 0.3f}}},
    {"spr-switch-off", {Shape::Rectangle, {130, 70}, {0.5f, 0.5f, 0.5f}}},
};

// Holds no size, since every currency is registered at two fixed ones.
struct CurrencyLook {
    CurrencyType currency;
    Shape shape;
    engine::Color fill;
};

// Each currency its own colour and shape: gold coins, a star, the boosters' own colours.
constexpr CurrencyLook kCurrencies[] = {
    {CurrencyType::BoosterFrozenTime, Shape::Circle, {0.55f, 0.8f, 1.0f}},
    {CurrencyType::BoosterHint, Shape::Circle, {0.55f, 0.85f, 0.35f}},
    {CurrencyType::BoosterCompass, Shape::Circle, {0.95f, 0.6f, 0.3f}},
    {CurrencyType::Gold, Shape::Circle, {1.0f, 0.8f, 0.05f}},
    {CurrencyType::Star, Shape::Circle, {1.0f, 0.65f, 0.1f}},
    {CurrencyType::GifBoxFragment, Shape::Rectangle, {0.85f, 0.35f, 0.75f}},
    {CurrencyType::BoosterMagnet, Shape::Circle, {0.75f, 0.25f, 0.3f}},
};

// Thumbnails run through a wheel of room colours so that neighbouring cells differ.
engine::Color ThumbColour(size_t index) {
    static constexpr std::array<engine::Color, 6> kWheel{
        engine::Color{0.85f, 0.55f, 0.45f}, engine::Color{0.5f, 0.7f, 0.5f},  engine::Color{0.5f, 0.6f, 0.85f},
        engine::Color{0.85f, 0.75f, 0.4f},  engine::Color{0.7f, 0.5f, 0.8f},  engine::Color{0.45f, 0.75f, 0.8f}};
    // The remainder wraps the wheel: index 5 takes the last colour, 6 the first again and 7 the
    // second. The last and first colours differ too, so the wrap keeps neighbours apart.
    return kWheel[index % kWheel.size()];
}

}  // namespace

void RegisterMenuArt(engine::AssetCatalog& catalog) {
    for (const Entry& entry : kWidgets) Register(catalog, entry.key, entry.look);
    for (const CurrencyLook& c : kCurrencies) {
        // The name becomes part of the key, so a currency named Gold yields "IconGold" at 80
        // pixels and "IconGoldBig" at 160. Renaming a currency therefore renames its icons.
        const std::string name(ToString(c.currency));
        Register(catalog, "Icon" + name, {c.shape, {80, 80}, c.fill});
        Register(catalog, "Icon" + name + "Big", {c.shape, {160, 160}, c.fill});
    }
    // The same string fills the levelMapSO asset, so the pictures match the levels listed there.
    const std::optional<LevelConfs> map = LevelConfs::TryParse(kBuiltInLevelMap);
    // A map that does not parse yields no level pictures and raises no error; the widgets and
    // icons above are registered by then.
    if (!map) return;
    for (size_t i = 0; i < map->levelSeqCnf.size(); ++i) {
        // The key comes from the level's id but the colour from its position, so moving a level
        // within the map changes its colour and leaves its keys alone.
        const std::string id = std::to_string(map->levelSeqCnf[i].levelID);
        Register(catalog, "thumb-level-" + id, {Shape::Rectangle, {150, 150}, ThumbColour(i)});
        // The hint picture takes the thumbnail's colour at four times its side, 600 against 150.
        Register(catalog, "hint-level-" + id, {Shape::Rectangle, {600, 600}, ThumbColour(i)});
    }
}

}  // namespace game::content
