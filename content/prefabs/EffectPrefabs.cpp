#include "content/prefabs/EffectPrefabs.h"

#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace game::content {
namespace {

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
    return root;
}

}  // namespace

void RegisterEffectPrefabs(engine::AssetCatalog& catalog) {
    catalog.RegisterPrefab(std::string(kStarTrueItemEffect), BuildStarTrueItem);
}

}  // namespace game::content
