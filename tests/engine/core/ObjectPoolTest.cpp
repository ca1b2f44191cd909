/*
 * Checks a pool that hands out stored objects before creating new ones. Its four callbacks create,
 * take, return and discard, and they write to a log that shows which ran and when. The counts are
 * checked alongside, since the total must follow creation and discarding.
 */
#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct PoolLog {
    int created = 0;
    std::vector<std::string> events;
};

// The callbacks hold the log by reference, so it has to outlive the pool; each test declares it
// first. The created count doubles as the object's value, which makes 1, 2, 3 tell the objects
// apart.
ObjectPool<int> MakePool(PoolLog& log, int32_t maxSize) {
    return ObjectPool<int>(
        [&log] { return ++log.created; },
        [&log](int& v) { log.events.push_back("take " + std::to_string(v)); },
        [&log](int& v) { log.events.push_back("return " + std::to_string(v)); },
        [&log](int& v) { log.events.push_back("discard " + std::to_string(v)); }, true, 4, maxSize);
}

TEST(ObjectPool, TakingReusesTheLastReturnedObjectAndCreatesOnlyWhenNoneIsStored) {
    PoolLog log;
    ObjectPool<int> pool = MakePool(log, 10);
    const int a = pool.Get();
    const int b = pool.Get();
    EXPECT_EQ(log.created, 2);
    pool.Release(a);
    pool.Release(b);
    // 1 and then 2 were returned, so the store works as a stack and gives 2 back first.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(log.created, 2);
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(pool.CountActive(), 2);
    EXPECT_EQ(log.events,
              (std::vector<std::string>{"take 1", "take 2", "return 1", "return 2", "take 2", "take 1"}));
}

TEST(ObjectPool, ReturnsBeyondTheMaximumAreDiscardedAndADoubleReturnIsRefused) {
    PoolLog log;
    ObjectPool<int> pool = MakePool(log, 2);
    const int a = pool.Get(), b = pool.Get(), c = pool.Get();
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);
    EXPECT_EQ(pool.CountInactive(), 2);
    // Three were created and one was discarded, which leaves 3 - 1 = 2.
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_EQ(log.events.back(), "discard 3");
    EXPECT_THROW(pool.Release(a), std::logic_error);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(log.events.back(), "discard 3") << "a refused return runs nothing";
    pool.Clear();
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST(ObjectPool, WithoutTheCheckAReturnedObjectMayComeBackTwice) {
    ObjectPool<int> pool([] { return 7; }, {}, {}, {}, false, 1, 5);
    const int v = pool.Get();
    pool.Release(v);
    // With the check off, the same 7 is stored twice and counted twice.
    EXPECT_NO_THROW(pool.Release(v));
    EXPECT_EQ(pool.CountInactive(), 2);
    // A maximum size of 0 is refused at construction.
    EXPECT_THROW(ObjectPool<int>([] { return 0; }, {}, {}, {}, true, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace engine
