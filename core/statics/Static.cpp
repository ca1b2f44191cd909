/*
 * Loads the tuning asset, polls connectivity and fits camera sizes to the screen's shape. The
 * start hook must run before GetOthorSize, which reads gameStatic without a null check.
 */
#include "core/statics/Static.h"

#include <exception>
#include <stdexcept>

#include "engine/assets/AssetCatalog.h"
#include "engine/render/Camera.h"
#include "engine/task/Task.h"
#include "foundation/host/HEvent.h"
#include "foundation/net/HNet.h"

namespace game {

namespace {

engine::Task<> ProbeOnce() {
    try {
        Static::isNetWorkConnected = co_await HNet::GetInternetStatus();
    } catch (const std::exception&) {
        // A failed probe leaves the last answer standing.
    }
}

}  // namespace

Static::BoosterCounts Static::NewDictBooster() {
    return {{CurrencyType::BoosterFrozenTime, 0}, {CurrencyType::BoosterHint, 0}, {CurrencyType::BoosterCompass, 0}};
}

float Static::GetOthorSize(float size) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::logic_error("GetOthorSize needs a main camera");
    // With aspect921 at 3/7, size 7 on a 0.5625 screen gives 3 / 0.5625, about 5.33: a wider
    // screen needs less height for the same width.
    return gameStatic->aspect921 * size / camera->aspect();
}

float Static::GetOthorSizeOnMenu(float size) {
    const float othorSize = GetOthorSize(size);
    return othorSize + othorSize * 0.3f;
}

void Static::OnAfterFirstSceneLoad() {
    gameStatic = engine::AssetCatalog::Current().Get<GameStatic>("StaticSO");
    HEvent::AddActionPerSecond(&Static::LoopCheckInternet);
}

// Forget detaches the probe, so the per-second callback returns without waiting for the answer.
void Static::LoopCheckInternet() { ProbeOnce().Forget(); }

}  // namespace game
