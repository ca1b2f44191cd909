/*
 * Checks the allocator for coroutine frames: which freed blocks are handed out again, and that
 * live blocks do not overlap. Under AddressSanitizer pooling must be off, so the reuse test is
 * skipped and a poisoning test is built instead.
 */
#include "engine/routine/FramePool.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define FRAMES_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FRAMES_UNDER_ASAN 1
#endif
#endif

#ifdef FRAMES_UNDER_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine::test {
namespace {

using detail::AllocateFrame;
using detail::FreeFrame;

TEST(FramePool, AFreedFrameIsReusedOnlyByAFrameOfItsSizeClass) {
    if (!detail::FramesArePooled()) GTEST_SKIP() << "frames come from the heap in this build";
    struct Case {
        std::size_t freed, next;
        bool reused;
    };
    // The pairs fit classes in steps of 16 bytes: 100 and 112 both round up to 112, while 120
    // rounds up to 128.
    const Case cases[] = {
        {100, 112, true}, {65, 80, true},   {1000, 1008, true},
        {64, 65, false},  {100, 120, false}, {128, 129, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.freed) + " then " + std::to_string(c.next));
        void* freed = AllocateFrame(c.freed);
        FreeFrame(freed, c.freed);
        void* next = AllocateFrame(c.next);
        // Reuse shows as the same address coming straight back.
        EXPECT_EQ(next == freed, c.reused);
        FreeFrame(next, c.next);
    }
}

TEST(FramePool, BlocksHoldTheirWholeSizeAndStayApart) {
    // Two live frames of one class never share memory, and each can be written end to end.
    constexpr std::size_t kBytes = 300;
    auto* a = static_cast<unsigned char*>(AllocateFrame(kBytes));
    auto* b = static_cast<unsigned char*>(AllocateFrame(kBytes));
    // Writing both blocks in turn lets an overlap spoil one of the patterns checked below.
    for (std::size_t i = 0; i < kBytes; ++i) {
        a[i] = 0xA5;
        b[i] = 0x5A;
    }
    EXPECT_TRUE(a + kBytes <= b || b + kBytes <= a);
    EXPECT_EQ(a[kBytes - 1], 0xA5);
    EXPECT_EQ(b[0], 0x5A);
    FreeFrame(a, kBytes);
    FreeFrame(b, kBytes);
}

#ifdef FRAMES_UNDER_ASAN
TEST(FramePool, UnderAddressSanitizerAFreedFrameIsPoisoned) {
    EXPECT_FALSE(detail::FramesArePooled());
    void* frame = AllocateFrame(200);
    FreeFrame(frame, 200);
    // The address is only queried, since reading the freed frame would itself stop the run.
    EXPECT_TRUE(__asan_address_is_poisoned(frame)) << "a use of a destroyed frame must be caught";
}
#endif

}  // namespace
}  // namespace engine::test
