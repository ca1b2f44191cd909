// A skeleton file: it reads as a skeleton or is refused with SkeletonDataError, nothing else.

#include <cstddef>
#include <cstdint>

#include "engine/skeleton/SkeletonJson.h"
#include "tests/fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)engine::skeleton::ParseSkeletonJson(game::fuzz::Text(data, size));
    } catch (const engine::skeleton::SkeletonDataError&) {
    }
    return 0;
}
