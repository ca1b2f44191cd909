#include "content/assets/TuningAssets.h"

#include <memory>

#include "core/levelmap/LevelMapSO.h"
#include "core/statics/GameStatic.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"

namespace game::content {
namespace {

std::unique_ptr<engine::Object> MakeStaticSO() {
    auto asset = std::make_unique<GameStatic>("StaticSO");
    asset->aspect921 = 0.42857143f;
    asset->fDelayTimeFadeDialog = 0.4f;
    asset->intDelayTimeFadeDialog = 400;
    asset->boosterRequiredOnce = 1;
    // Clock outline: dark brown normally, icy blue while Frozen Time runs.
    asset->colorOutLineTimeGamePlay = {engine::Color(0.36f, 0.2f, 0.09f), engine::Color(0.1f, 0.55f, 0.95f)};
    // Count text and outline when owned (white on green), then the "+" (white on orange).
    asset->colorTextBoosterExits = {engine::Color::white(), engine::Color(0.13f, 0.55f, 0.13f),
                                    engine::Color::white(), engine::Color(0.9f, 0.45f, 0.05f)};
    // Small, Medium, Big: bigger objects jump higher and land more softly.
    for (float height : {0.3f, 0.45f, 0.6f}) {
        asset->itemStatic.curveItemJumpDrag.push_back(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
        asset->itemStatic.itemJumpDistanceDrag.push_back({0, height, 0});
        asset->itemStatic.itemJumpDistanceUnpack.push_back({0, 2.5f * height, 0});
    }
    asset->cameraBorder = {0, 0};
    return asset;
}

std::unique_ptr<engine::Object> MakeLevelMapSO() {
    auto asset = std::make_unique<LevelMapSO>("levelMapSO");
    asset->levelString = std::string(kBuiltInLevelMap);
    return asset;
}

}  // namespace

void RegisterTuningAssets(engine::AssetCatalog& catalog) {
    catalog.Register("StaticSO", MakeStaticSO);
    catalog.Register("levelMapSO", MakeLevelMapSO);
}

}  // namespace game::content
