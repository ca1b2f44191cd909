#pragma once
// Memory for routine frames. Rooms start and end routines by the thousand a frame; a free list
// per size class hands a finished frame's block to the next one of its size without a trip
// through the heap. Blocks are cut from slabs, side by side with no heap header between them,
// and stay with the thread that freed them, for its next frames. Under
// AddressSanitizer every frame comes from the heap, so that a use of a destroyed frame is caught.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ROOMSORT_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROOMSORT_FRAMES_FROM_HEAP 1
#endif
#endif

namespace engine::detail {

/// Whether freed frames are kept for reuse (false under AddressSanitizer).
[[nodiscard]] bool FramesArePooled();
/// A block of at least `bytes` for a coroutine frame; throws std::bad_alloc when out of memory.
[[nodiscard]] inline void* AllocateFrame(std::size_t bytes);
/// Gives back a block from AllocateFrame, with the size it was asked for.
inline void FreeFrame(void* frame, std::size_t bytes) noexcept;

#ifdef ROOMSORT_FRAMES_FROM_HEAP

inline void* AllocateFrame(std::size_t bytes) { return ::operator new(bytes); }
inline void FreeFrame(void* frame, std::size_t /*bytes*/) noexcept { ::operator delete(frame); }

#else

// Inline: every routine takes and gives back one block, and a call each way costs as much as
// the list work itself.
namespace frame_pool {
// Fine classes keep a pass over thousands of frames in as few cache lines as it can.
inline constexpr std::size_t kGranule = 16;
inline constexpr std::size_t kClasses = 64;  // frames of up to 1 KiB; larger ones are rare

struct FreeBlock {
    FreeBlock* next;
};

// Constant-initialised and trivially destructible: read without a guard, usable until the
// thread has ended.
inline thread_local FreeBlock* freeLists[kClasses] = {};

// Class c holds blocks of (c + 1) granules.
constexpr std::size_t ClassOf(std::size_t bytes) { return (bytes - 1) / kGranule; }

/// Fills the empty free list of class c from a new slab.
void AddSlab(std::size_t c);
}  // namespace frame_pool

inline void* AllocateFrame(std::size_t bytes) {
    using namespace frame_pool;
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) [[unlikely]]
        return ::operator new(bytes);
    if (!freeLists[c]) [[unlikely]]
        AddSlab(c);
    FreeBlock* block = freeLists[c];
    freeLists[c] = block->next;
    return block;
}

inline void FreeFrame(void* frame, std::size_t bytes) noexcept {
    using namespace frame_pool;
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) [[unlikely]] {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = freeLists[c];
    freeLists[c] = block;
}

#endif

}  // namespace engine::detail
