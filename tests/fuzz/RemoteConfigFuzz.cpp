// The remote values and their cache: the text as a value of every key, then as the cache
// "CachingRemoteConfig" that the manager reads at its start, after which every value is asked for.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/config/AdsNetworkConfig.h"
#include "core/config/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    engine::testing::World& world = fuzz::TheWorld();
    const engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    for (int32_t key = 0; key <= static_cast<int32_t>(TypeRemoteConfig::ads_net_config); ++key)
        (void)RemoteConfigManager::IsValidValue(ToString(static_cast<TypeRemoteConfig>(key)), text);
    (void)AdsNetworkConfig::TryParse(text);

    engine::Prefs::SetString(RemoteConfigManager::cachingRemoteConfigKey, std::string(text));
    engine::GameObject* holder = engine::GameObject::Create("RemoteConfigManager");
    holder->AddComponent<RemoteConfigManager>();
    world.Step();
    for (int32_t key = 1; key <= static_cast<int32_t>(TypeRemoteConfig::ads_net_config); ++key) {
        try {
            (void)RemoteConfigManager::GetValue(static_cast<TypeRemoteConfig>(key));
        } catch (const std::invalid_argument&) {
            // The lists, the sequence and the ad table are not numbers: documented, not a fault.
        }
    }
    engine::Object::DestroyImmediate(holder);
    return 0;
}
