#include <gtest/gtest.h>

#include <algorithm>

#include "app/autoplay/Autoplayer.h"
#include "frameworks/zarim/HOpenBoxBase.h"
#include "levels/controllers/Level533.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

// The clinic through the autoplayer's touches: every piece of trash into the bin, the floor swept
// clean, and only then the boxes and the sorting; at no frame does a later phase start early.
TEST(MiniGamePlayer, TheClinicIsWonThroughTouchesInItsPhaseOrder) {
    GameHarness run;
    ASSERT_TRUE(run.StartMapRoom("Level533"));
    auto* room = dynamic_cast<Level533*>(LevelRoomBase::instance.get());
    ASSERT_NE(room, nullptr);
    const auto allThrown = [room] {
        return std::all_of(room->trashes.begin(), room->trashes.end(), [](const auto& t) { return t->IsDone(); });
    };
    bool broomEarly = false;
    bool boxEarly = false;
    bool swept = false;
    autoplay::Autoplayer player(3);
    EXPECT_TRUE(run.PlayUntilLevelComplete(player, 300, [&] {
        const bool broomIn = room->broom->gameObject()->activeSelf();
        const bool boxIn = room->Boxes()[0]->gameObject()->activeSelf();
        broomEarly = broomEarly || (broomIn && !allThrown());
        swept = swept || room->broom->isDoneClean;
        boxEarly = boxEarly || (boxIn && !swept);
    }));
    EXPECT_TRUE(allThrown());
    EXPECT_LT(room->broom->cleanCounters->alphaShare(), room->broom->thresHoldFinish);
    EXPECT_FALSE(broomEarly);
    EXPECT_FALSE(boxEarly);
    for (const auto& item : room->Items()) EXPECT_TRUE(item->IsCorrect()) << item->gameObject()->name();
}

}  // namespace
}  // namespace game
