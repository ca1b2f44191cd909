#include "engine/routine/FramePool.h"

namespace engine::detail {

#ifdef ROOMSORT_FRAMES_FROM_HEAP

bool FramesArePooled() { return false; }

#else

bool FramesArePooled() { return true; }

namespace frame_pool {

// Blocks are carved from slabs: no heap header between frames, and frames made one after the
// other lie side by side, as a pass over them reads them.
constexpr std::size_t kSlabBytes = 4096;

[[gnu::noinline]] void AddSlab(std::size_t c) {
    const std::size_t size = (c + 1) * kGranule;
    const std::size_t count = kSlabBytes / size > 0 ? kSlabBytes / size : 1;
    auto* slab = static_cast<unsigned char*>(::operator new(count * size));
    for (std::size_t i = count; i-- > 0;) {  // the lowest block is handed out first
        auto* block = reinterpret_cast<FreeBlock*>(slab + i * size);
        block->next = freeLists[c];
        freeLists[c] = block;
    }
}

}  // namespace frame_pool

#endif

}  // namespace engine::detail
