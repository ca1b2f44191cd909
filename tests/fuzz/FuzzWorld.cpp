#include "tests/fuzz/FuzzWorld.h"

#include <fstream>
#include <memory>

namespace game::fuzz {

engine::testing::World& TheWorld() {
    // Never destroyed: libFuzzer leaves by exit(), after which no App may be torn down.
    static engine::testing::World* world = new engine::testing::World();
    return *world;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace game::fuzz
