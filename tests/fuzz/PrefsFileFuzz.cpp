// The preferences file prefs.db: whatever its bytes, the store opens (setting a bad file aside)
// and its values read.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/PrefsStore.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::testing::World& world = game::fuzz::TheWorld();
    const engine::LogCapture quiet;
    const auto folder = world.dataFolder() / "prefs-fuzz";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game::fuzz::WriteFile(folder / "prefs.db", game::fuzz::Text(data, size));
    if (const std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(folder)) {
        for (const char* key : {"isMusicON", "keySetLanguage", "495Data", "properties"}) {
            (void)store->HasKey(key);
            (void)store->GetInt(key);
            (void)store->GetString(key);
        }
    }
    return 0;
}
