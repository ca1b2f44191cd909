/*
 * Builds two templates, a toast message and a flying star with a trail, and registers their
 * builders by name. The toast is made of UI nodes, while the star uses plain objects with sprite
 * renderers, so its layers are set by sorting order.
 */
#include "content/prefabs/MenuEffectPrefabs.h"

#include "content/art/PlaceholderArt.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::content {
namespace {

// Over the room and its objects.
constexpr int kStarOrder = 500;

// The text starts clear; the toast fades it in and out.
engine::GameObject* BuildToast() {
    // Built without a parent; whoever creates the toast has to place it in a canvas.
    engine::RectTransform* root = Node("Toast", nullptr, {.size = {900, 120}});
    engine::Text* text = TextNode("Text", root, {.size = {900, 120}}, "", 44);
    text->SetAlpha(0);
    auto* outline = text->gameObject()->AddComponent<engine::Outline>();
    outline->effectColor = engine::Color(0.1f, 0.08f, 0.15f, 1);
    return root->gameObject();
}

engine::GameObject* BuildStarToChest() {
    engine::GameObject* root = engine::GameObject::Create("VFXStarToChestMenu");
    // Must stay the first child, where the star's trail is expected.
    engine::GameObject* trail = engine::GameObject::Create("Trail", root->transform());
    auto* particles = trail->AddComponent<engine::ParticleSystem>();
    particles->main().startLifetime = 0.3f;
    particles->emission().rateOverTime = 40;
    auto* glow = trail->AddComponent<engine::SpriteRenderer>();
    glow->sprite = Art("spr-star-trail");
    glow->sortingOrder = kStarOrder;
    auto* star = root->AddComponent<engine::SpriteRenderer>();
    star->sprite = Art("spr-star");
    // One above the glow, 501 over 500, so the star is never covered by its own trail.
    star->sortingOrder = kStarOrder + 1;
    return root;
}

}  // namespace

void RegisterMenuEffectPrefabs(engine::AssetCatalog& catalog) {
    catalog.RegisterPrefab("Pref_Toast", BuildToast);
    catalog.RegisterPrefab("VFXStarToChestMenu", BuildStarToChest);
}

}  // namespace game::content
