// settings.json in the data folder, overlaid on the built-in settings key by key.

#include <cstddef>
#include <cstdint>

#include "engine/core/Log.h"
#include "platform/settings/Settings.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::testing::World& world = game::fuzz::TheWorld();
    const engine::LogCapture quiet;
    game::fuzz::WriteFile(world.dataFolder() / "settings.json", game::fuzz::Text(data, size));
    (void)platform::Settings::Load(world.dataFolder());
    return 0;
}
