// A string-table file of one locale, and a formatted lookup of each of its entries.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/localization/StringTable.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::testing::World& world = game::fuzz::TheWorld();
    const engine::LogCapture quiet;
    const auto file = world.dataFolder() / "LocalizeTable_en.json";
    game::fuzz::WriteFile(file, game::fuzz::Text(data, size));
    const std::unique_ptr<engine::StringTable> table = engine::StringTable::Load(file, "LocalizeTable", "en");
    if (table)
        for (const auto& entry : table->Entries()) (void)table->GetEntry(entry.Key());
    return 0;
}
