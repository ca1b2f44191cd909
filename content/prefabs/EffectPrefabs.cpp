#include "content/prefabs/EffectPrefabs.h"

#include <string>

#include "content/art/PlaceholderArt.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game::content {
namespace {

// Drawn over the rooms' objects.
constexpr int kEffectOrder = 40;

// Particles draw nothing here, so a star shows where the effect plays.
engine::SpriteRenderer* Star(engine::GameObject* go, float scale) {
    auto* star = go->AddComponent<engine::SpriteRenderer>();
    star->sprite = Art("spr-star");
    star->sortingOrder = kEffectOrder;
    go->transform()->SetLocalScale({scale, scale, 1});
    return star;
}

engine::GameObject* BuildStarTrueItem() {
    engine::GameObject* root = engine::GameObject::Create(std::string(kStarTrueItemEffect));
    auto* burst = root->AddComponent<engine::ParticleSystem>();
    burst->main().loop = false;
    burst->main().duration = 0.3f;
    burst->main().startLifetime = 0.5f;
    burst->main().startColor = engine::Color(1, 0.9f, 0.3f);
    burst->emission().rateOverTime = 40;
    // Every landing makes one; each goes when its last spark has died.
    burst->main().stopAction = engine::ParticleSystemStopAction::Destroy;
    Star(engine::GameObject::Create("Star", root->transform()), 0.8f);
    return root;
}

// The star flight expects its trail as the first child.
engine::GameObject* BuildStarToChest() {
    engine::GameObject* root = engine::GameObject::Create(std::string(kStarToChestEffect));
    auto* trail = engine::GameObject::Create("Trail", root->transform())->AddComponent<engine::ParticleSystem>();
    trail->main().duration = 0.5f;
    trail->main().startLifetime = 0.5f;
    trail->main().startColor = engine::Color(1, 0.95f, 0.6f);
    trail->emission().rateOverTime = 30;
    Star(root, 0.6f);
    return root;
}

}  // namespace

void RegisterEffectPrefabs(engine::AssetCatalog& catalog) {
    catalog.RegisterPrefab(std::string(kStarTrueItemEffect), BuildStarTrueItem);
    catalog.RegisterPrefab(std::string(kStarToChestEffect), BuildStarToChest);
}

}  // namespace game::content
