// "495Data", the home room's record of its add-on animals, as the key-value store holds it.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "frameworks/home/Level495Data.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::TheWorld();
    const engine::LogCapture quiet;
    engine::Prefs::SetString(game::Level495Data::kKey, std::string(game::fuzz::Text(data, size)));
    const game::Level495Data record = game::Level495Data::Load();
    for (const auto& [name, value] : record.dicrItemAddMore) (void)record.Get(name);
    return 0;
}
