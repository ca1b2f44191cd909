#include "content/art/PlaceholderArt.h"

#include <stdexcept>

#include "engine/assets/AssetCatalog.h"
#include "engine/math/Color.h"
#include "engine/render/PlaceholderSprites.h"

namespace game::content {
namespace {

enum class Shape { Rectangle, Circle };

struct ArtEntry {
    const char* key;
    Shape shape;
    engine::Vector2Int size;
    engine::Color fill;
};

constexpr ArtEntry kArt[] = {
    {"spr-white", Shape::Rectangle, {16, 16}, {1, 1, 1}},
    {"spr-loading-back", Shape::Rectangle, {108, 192}, {0.98f, 0.85f, 0.62f}},
    {"spr-logo", Shape::Circle, {360, 360}, {0.95f, 0.55f, 0.25f}},
    {"spr-progress-back", Shape::Rectangle, {600, 40}, {0.45f, 0.3f, 0.2f}},
    {"spr-progress-fill", Shape::Rectangle, {600, 40}, {0.35f, 0.8f, 0.3f}},
    {"spr-button", Shape::Rectangle, {160, 160}, {0.3f, 0.6f, 0.95f}},
    {"spr-button-wide", Shape::Rectangle, {400, 120}, {0.3f, 0.75f, 0.35f}},
    {"spr-pause", Shape::Rectangle, {120, 120}, {0.95f, 0.75f, 0.2f}},
    {"spr-zoom-in", Shape::Circle, {120, 120}, {0.4f, 0.8f, 0.95f}},
    {"spr-zoom-out", Shape::Circle, {120, 120}, {0.2f, 0.5f, 0.8f}},
    {"spr-remove-ads", Shape::Rectangle, {120, 120}, {0.9f, 0.3f, 0.3f}},
    {"spr-star", Shape::Circle, {80, 80}, {1, 0.85f, 0.1f}},
    {"spr-star-trail", Shape::Circle, {40, 40}, {1, 0.95f, 0.6f}},
    {"spr-clock-back", Shape::Rectangle, {260, 90}, {0.25f, 0.15f, 0.1f}},
    {"spr-booster-hint", Shape::Circle, {140, 140}, {0.55f, 0.85f, 0.35f}},
    {"spr-booster-frozen", Shape::Circle, {140, 140}, {0.55f, 0.8f, 1}},
    {"spr-booster-compass", Shape::Circle, {140, 140}, {0.95f, 0.6f, 0.3f}},
    {"spr-booster-border-empty", Shape::Circle, {60, 60}, {0.9f, 0.45f, 0.05f}},
    {"spr-booster-border-full", Shape::Circle, {60, 60}, {0.13f, 0.55f, 0.13f}},
    {"spr-booster-lock", Shape::Rectangle, {80, 80}, {0.4f, 0.4f, 0.45f}},
    {"spr-booster-fill", Shape::Circle, {140, 140}, {0.1f, 0.1f, 0.2f}},
    {"spr-dim", Shape::Rectangle, {16, 16}, {0, 0, 0}},
    {"spr-popup-panel", Shape::Rectangle, {800, 900}, {0.99f, 0.93f, 0.8f}},
    {"spr-menu-back", Shape::Rectangle, {108, 192}, {0.7f, 0.85f, 0.95f}},
    {"spr-room-floor", Shape::Rectangle, {800, 1400}, {0.85f, 0.75f, 0.6f}},
    {"spr-item", Shape::Circle, {100, 100}, {0.8f, 0.3f, 0.5f}},
    {"spr-item-placed", Shape::Circle, {100, 100}, {0.35f, 0.8f, 0.4f}},
};

}  // namespace

void RegisterPlaceholderArt(engine::AssetCatalog& catalog) {
    for (const ArtEntry& entry : kArt) {
        catalog.Register(entry.key, [entry]() -> std::unique_ptr<engine::Object> {
            const engine::PlaceholderStyle style{.size = entry.size, .fill = entry.fill};
            if (entry.shape == Shape::Circle) return engine::PlaceholderSprites::Circle(entry.key, style);
            return engine::PlaceholderSprites::Rectangle(entry.key, style);
        });
    }
}

engine::Sprite* Art(const std::string& key) {
    engine::Sprite* sprite = engine::AssetCatalog::Current().Get<engine::Sprite>(key);
    if (!sprite) throw std::out_of_range("no placeholder art '" + key + "'");
    return sprite;
}

}  // namespace game::content
