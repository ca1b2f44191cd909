/*
 * Checks the two halves of the free gold's clock: the count of seconds left until the local
 * midnight after a claim, and the text that keeps the claim in the prefs. The count is worked out
 * from fixed local times and needs no engine world. The storage test builds a world and captures
 * the log, because an unreadable claim must read as none and leave a warning.
 */
#include "ui/shop/FreeGoldClock.h"

#include <gtest/gtest.h>

#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

namespace game {
namespace {

DateTime At(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
    return {year, month, day, hour, minute, second, 0, DateTimeKind::Local};
}

TEST(FreeGoldClock, TheGoldIsDueFromTheFirstMidnightAfterTheClaim) {
    struct Case {
        const char* what;
        DateTime last;
        DateTime now;
        // Zero or less means due: at noon on 4 June, a claim from 3 June came due 43200 seconds
        // ago.
        int64_t seconds;
    };
    const Case cases[] = {
        {"claimed at 23:59:30", At(2025, 6, 3, 23, 59, 30), At(2025, 6, 3, 23, 59, 30), 30},
        {"claimed at 00:00:10", At(2025, 6, 3, 0, 0, 10), At(2025, 6, 3, 0, 0, 10), 86390},
        {"the midnight itself", At(2025, 6, 3, 12, 0, 0), At(2025, 6, 4, 0, 0, 0), 0},
        {"a day later", At(2025, 6, 3, 12, 0, 0), At(2025, 6, 4, 12, 0, 0), -43200},
        {"over a month's end", At(2025, 6, 30, 22, 0, 0), At(2025, 6, 30, 23, 0, 0), 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(free_gold::SecondsUntilNextDay(c.last, c.now), c.seconds);
    }
    // The shop's stand-in for "never claimed", the first day of year 1, is long due.
    EXPECT_LT(free_gold::SecondsUntilNextDay(DateTime{}, At(2025, 6, 3, 9, 0, 0)), -86400LL * 365 * 2000);
}

TEST(FreeGoldClock, TheClaimIsKeptAsLocalTextAndAnUnreadableOneCountsAsNone) {
    engine::testing::World world;
    engine::LogCapture log;
    EXPECT_FALSE(free_gold::LastClaim());
    free_gold::StoreClaim(At(2025, 6, 3, 23, 59, 30));
    // The day is written before the month, so 3 June gives 03/06.
    EXPECT_EQ(engine::Prefs::GetString(Static::keySavePackGold), "03/06/2025 23:59:30");
    ASSERT_TRUE(free_gold::LastClaim());
    EXPECT_EQ(*free_gold::LastClaim(), At(2025, 6, 3, 23, 59, 30));
    engine::Prefs::SetString(Static::keySavePackGold, "yesterday");
    EXPECT_FALSE(free_gold::LastClaim());
    // One warning for the whole test: reading the prefs before any claim was stored logged none,
    // only the unreadable text did.
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace game
