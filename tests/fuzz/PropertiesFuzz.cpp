// "properties", the counters behind the analytics user properties, as the key-value store holds
// them: whatever the text, a record comes back and can be written again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "services/analytics/UserPeoperties.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::TheWorld();
    const engine::LogCapture quiet;
    const std::string_view text = game::fuzz::Text(data, size);
    if (const auto parsed = game::UserPeoperties::FromJson(text)) (void)parsed->ToJson();
    engine::Prefs::SetString(game::UserPeoperties::key, std::string(text));
    (void)game::UserPeoperties::Load().ToJson();
    return 0;
}
