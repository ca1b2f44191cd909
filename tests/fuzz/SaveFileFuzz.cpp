// The save files as the game reads them. The first byte picks the record and whether the rest is
// the file itself (the scramble's reader) or the JSON inside a file scrambled for this device
// (the record's reader).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/data/AdsProperties.h"
#include "core/data/LevelData.h"
#include "core/data/PersonalData.h"
#include "engine/core/Log.h"
#include "foundation/host/HJobs.h"
#include "foundation/save/HFile.h"
#include "foundation/save/SaveScramble.h"
#include "tests/fuzz/FuzzWorld.h"

namespace game {
namespace {

template <SaveRecord T>
void Read(std::string_view rest, bool scrambled) {
    fuzz::WriteFile(HFile::GetPath(T::kClassName),
                    scrambled ? SaveScramble::Wrap(rest, HJobs::deviceUniqueIdentifier) : std::string(rest));
    (void)HFile::LoadDataLocal<T>();
}

}  // namespace
}  // namespace game

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace game;
    if (size == 0) return 0;
    engine::testing::World& world = fuzz::TheWorld();
    HJobs::Init();
    const engine::LogCapture quiet;
    const std::string_view rest = fuzz::Text(data + 1, size - 1);
    const bool scrambled = (data[0] & 4) != 0;
    switch (data[0] % 3) {
        case 0: Read<LevelData>(rest, scrambled); break;
        case 1: Read<PersonalData>(rest, scrambled); break;
        default: Read<AdsProperties>(rest, scrambled); break;
    }
    // A file that does not read is set aside, not removed: the next input starts from a clean folder.
    for (const auto& entry : std::filesystem::directory_iterator(world.dataFolder()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) std::filesystem::remove(entry.path());
    return 0;
}
