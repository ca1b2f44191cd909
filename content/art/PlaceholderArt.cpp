/*
 * Turns a constant table into catalog entries and offers the lookup that builders use to get a
 * sprite by key. Registration writes to the catalog it is given, whereas Art reads from the
 * current one, so the two must be the same catalog and registration must come first. Since Art
 * searches by key alone, it also finds sprites that other code put in that catalog, such as the
 * labelled and menu pictures.
 */
#include "content/art/PlaceholderArt.h"

#include <stdexcept>

#include "engine/assets/AssetCatalog.h"
#include "engine/math/Color.h"
#include "engine/render/PlaceholderSprites.h"

namespace game::content {
namespace {

// MenuArt.cpp has an enum of the same name; the unnamed namespaces keep the two apart.
enum class Shape { Rectangle, Circle };

// One row of the table. The label stands last and has a default, so that rows without text can
// leave it out. Key and label are bare pointers and must point at string literals, because the
// factories copy the pointers and not the characters.
struct ArtEntry {
    const char* key;
    Shape shape;
    engine::Vector2Int size;
    engine::Color fill;
    /// Drawn on the shape, so that a player tells the room's objects, places and buttons apart.
    const char* label = "";
};

// Some rows are meant as pairs: the progress back and fill are both 600 by 40, so a full fill
// covers its back, and the two item pictures differ in colour alone, so swapping one for the other
// keeps the outline. The backgrounds of 108 by 192 have the 9:16 shape of a 1080 by 1920 screen at
// a tenth of its size, which is enough for a flat colour. A new key must also differ from those in
// MenuArt.cpp, which share the "spr-" prefix.
constexpr ArtEntry kArt[] = {
    {"spr-white", Shape::Rectangle, {16, 16}, {1, 1, 1}},
    {"spr-loading-back", Shape::Rectangle, {108, 192}, {0.98f, 0.85f, 0.62f}},
    {"spr-logo", Shape::Circle, {360, 360}, {0.95f, 0.55f, 0.25f}},
    {"spr-progress-back", Shape::Rectangle, {600, 40}, {0.45f, 0.3f, 0.2f}},
    {"spr-progress-fill", Shape::Rectangle, {600, 40}, {0.35f, 0.8f, 0.3f}},
    {"spr-button", Shape::Rectangle, {160, 160}, {0.3f, 0.6f, 0.95f}},
    {"spr-button-wide", Shape::Rectangle, {400, 120}, {0.3f, 0.75f, 0.35f}},
    {"spr-pause", Shape::Rectangle, {120, 120}, {0.95f, 0.75f, 0.2f}, "PAUSE"},
    {"spr-zoom-in", Shape::Circle, {120, 120}, {0.4f, 0.8f, 0.95f}, "ZOOM"},
    {"spr-zoom-out", Shape::Circle, {120, 120}, {0.2f, 0.5f, 0.8f}, "ZOOM"},
    {"spr-remove-ads", Shape::Rectangle, {120, 120}, {0.9f, 0.3f, 0.3f}, "NO ADS"},
    {"spr-star", Shape::Circle, {80, 80}, {1, 0.85f, 0.1f}},
    {"spr-star-trail", Shape::Circle, {40, 40}, {1, 0.95f, 0.6f}},
    {"spr-clock-back", Shape::Rectangle, {260, 90}, {0.25f, 0.15f, 0.1f}},
    {"spr-booster-hint", Shape::Circle, {140, 140}, {0.55f, 0.85f, 0.35f}, "HINT"},
    // The booster popups' icon, whichever booster they name: no label of its own.
    {"spr-booster-icon", Shape::Circle, {140, 140}, {0.55f, 0.85f, 0.35f}},
    {"spr-booster-frozen", Shape::Circle, {140, 140}, {0.55f, 0.8f, 1}, "FREEZE"},
    {"spr-booster-compass", Shape::Circle, {140, 140}, {0.95f, 0.6f, 0.3f}, "COMPASS"},
    {"spr-booster-border-empty", Shape::Circle, {60, 60}, {0.9f, 0.45f, 0.05f}},
    {"spr-booster-border-full", Shape::Circle, {60, 60}, {0.13f, 0.55f, 0.13f}},
    {"spr-booster-lock", Shape::Rectangle, {80, 80}, {0.4f, 0.4f, 0.45f}, "LOCK"},
    {"spr-booster-fill", Shape::Circle, {140, 140}, {0.1f, 0.1f, 0.2f}},
    {"spr-dim", Shape::Rectangle, {16, 16}, {0, 0, 0}},
    {"spr-popup-panel", Shape::Rectangle, {800, 900}, {0.99f, 0.93f, 0.8f}},
    {"spr-menu-back", Shape::Rectangle, {108, 192}, {0.7f, 0.85f, 0.95f}},
    {"spr-room-floor", Shape::Rectangle, {800, 1400}, {0.85f, 0.75f, 0.6f}},
    {"spr-item", Shape::Circle, {100, 100}, {0.8f, 0.3f, 0.5f}},
    {"spr-item-placed", Shape::Circle, {100, 100}, {0.35f, 0.8f, 0.4f}},
    // The home room: its floor and shelves, six objects of distinct colour and shape (their
    // slots show the same art, faint until placed), the box's tag, the tutorial, the add-ons.
    {"spr-home-floor", Shape::Rectangle, {940, 1680}, {0.93f, 0.86f, 0.72f}},
    {"spr-home-shelf", Shape::Rectangle, {460, 36}, {0.55f, 0.36f, 0.2f}},
    {"spr-home-teddy", Shape::Circle, {120, 120}, {0.62f, 0.42f, 0.25f}, "TEDDY"},
    {"spr-home-books", Shape::Rectangle, {130, 100}, {0.25f, 0.45f, 0.9f}, "BOOKS"},
    {"spr-home-lamp", Shape::Rectangle, {90, 170}, {0.98f, 0.85f, 0.2f}, "LAMP"},
    {"spr-home-frame", Shape::Rectangle, {140, 110}, {0.65f, 0.35f, 0.8f}, "FRAME"},
    {"spr-home-plant", Shape::Circle, {130, 130}, {0.3f, 0.75f, 0.3f}, "PLANT"},
    {"spr-home-vase", Shape::Circle, {100, 130}, {0.2f, 0.75f, 0.75f}, "VASE"},
    {"spr-home-box-tag", Shape::Rectangle, {120, 50}, {1, 0.97f, 0.88f}, "BOX"},
    {"spr-tut-hand", Shape::Circle, {90, 90}, {1, 0.8f, 0.65f}, "TAP"},
    {"spr-tut-target", Shape::Circle, {150, 150}, {1, 1, 0.55f}, "HERE"},
    {"spr-addon-horse", Shape::Rectangle, {170, 120}, {0.55f, 0.33f, 0.15f}, "HORSE"},
    {"spr-addon-hay", Shape::Rectangle, {110, 70}, {0.95f, 0.85f, 0.4f}, "HAY"},
    {"spr-addon-wumba", Shape::Circle, {140, 140}, {0.6f, 0.6f, 0.65f}, "WUMBA"},
    {"spr-addon-cat", Shape::Circle, {110, 110}, {0.95f, 0.55f, 0.2f}, "CAT"},
    {"spr-addon-kitten", Shape::Circle, {80, 80}, {1, 0.75f, 0.5f}, "KIT"},
    {"spr-addon-pig", Shape::Circle, {120, 110}, {1, 0.65f, 0.75f}, "PIG"},
    {"spr-addon-duck", Shape::Circle, {100, 90}, {1, 0.92f, 0.25f}, "DUCK"},
    {"spr-addon-duckling", Shape::Circle, {60, 60}, {1, 0.96f, 0.6f}, "D"},
    {"spr-addon-snake", Shape::Rectangle, {200, 50}, {0.35f, 0.65f, 0.2f}, "SNAKE"},
};

}  // namespace

void RegisterPlaceholderArt(engine::AssetCatalog& catalog) {
    for (const ArtEntry& entry : kArt) {
        // The row is captured by value, so the factory does not depend on the loop's reference.
        catalog.Register(entry.key, [entry]() -> std::unique_ptr<engine::Object> {
            const engine::PlaceholderStyle style{.size = entry.size, .fill = entry.fill, .label = entry.label};
            // Any shape other than Circle falls through to a rectangle, so a new enumerator needs
            // its own branch here.
            if (entry.shape == Shape::Circle) return engine::PlaceholderSprites::Circle(entry.key, style);
            return engine::PlaceholderSprites::Rectangle(entry.key, style);
        });
    }
}

engine::Sprite* Art(const std::string& key) {
    // The catalog is looked up at every call, so Art needs a current catalog to exist and follows
    // a change of it.
    engine::Sprite* sprite = engine::AssetCatalog::Current().Get<engine::Sprite>(key);
    // Failing here names the missing key at the place that asked for it, instead of handing a null
    // sprite on to the builder. A misspelt key ends up here as well.
    if (!sprite) throw std::out_of_range("no placeholder art '" + key + "'");
    return sprite;
}

}  // namespace game::content
