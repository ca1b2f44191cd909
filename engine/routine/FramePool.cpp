#include "engine/routine/FramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ROOMSORT_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROOMSORT_FRAMES_FROM_HEAP 1
#endif
#endif

namespace engine::detail {

#ifdef ROOMSORT_FRAMES_FROM_HEAP

bool FramesArePooled() { return false; }
void* AllocateFrame(std::size_t bytes) { return ::operator new(bytes); }
void FreeFrame(void* frame, std::size_t /*bytes*/) noexcept { ::operator delete(frame); }

#else

namespace {

// Fine classes keep a pass over thousands of frames in as few cache lines as it can.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 64;  // frames of up to 1 KiB; larger ones are rare

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so it can be used until the thread has ended.
thread_local FreeBlock* freeLists[kClasses];

// Class c holds blocks of (c + 1) granules.
constexpr std::size_t ClassOf(std::size_t bytes) { return (bytes - 1) / kGranule; }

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

}  // namespace

bool FramesArePooled() { return true; }

void* AllocateFrame(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    if (!freeLists[c]) [[unlikely]]
        AddSlab(c);
    FreeBlock* block = freeLists[c];
    freeLists[c] = block->next;
    return block;
}

void FreeFrame(void* frame, std::size_t bytes) noexcept {
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = freeLists[c];
    freeLists[c] = block;
}

#endif

}  // namespace engine::detail
