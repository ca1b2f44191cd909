#pragma once
// Memory for routine frames. Rooms start and end routines by the thousand a frame; a free list
// per size class hands a finished frame's block to the next one of its size without a trip
// through the heap. Blocks are cut from slabs, side by side with no heap header between them,
// and stay with the thread that freed them, for its next frames. Under
// AddressSanitizer every frame comes from the heap, so that a use of a destroyed frame is caught.

#include <cstddef>

namespace engine::detail {

/// Whether freed frames are kept for reuse (false under AddressSanitizer).
[[nodiscard]] bool FramesArePooled();
/// A block of at least `bytes` for a coroutine frame; throws std::bad_alloc when out of memory.
[[nodiscard]] void* AllocateFrame(std::size_t bytes);
/// Gives back a block from AllocateFrame, with the size it was asked for.
void FreeFrame(void* frame, std::size_t bytes) noexcept;

}  // namespace engine::detail
