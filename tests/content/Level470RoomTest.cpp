#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputDriver.h"
#include "levels/controllers/Level470.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

class Level470RoomTest : public ::testing::Test {
protected:
    /// Whether a finger pressed on the paper's middle in the next frame holds it; it lets go
    /// where it pressed, so the paper stays out.
    bool PressPicks(HPaperTrash& paper) {
        input.Press(GameHarness::ScreenOfWorld(paper.transform()));
        game.world.Step();
        const bool picked = paper.isDragging;
        input.Release();
        game.world.Step();
        return picked;
    }

    /// Drags the paper from its middle to the bin and holds until it has caught up; it rides
    /// above the finger by its offset.
    void Throw(HPaperTrash& paper) {
        const engine::Vector2 from = GameHarness::ScreenOfWorld(paper.transform());
        const engine::Vector3 aim = engine::Camera::main()->WorldToScreenPoint(paper.target->position() - paper.offSetVector);
        const engine::Vector2 to{aim.x, aim.y};
        constexpr int kSteps = 20;
        std::vector<engine::Vector2> path;
        for (int i = 0; i <= kSteps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / kSteps));
        path.insert(path.end(), 30, to);
        input.Drag(path);
        game.world.StepFrames(static_cast<int>(path.size()) + 1);
    }

    GameHarness game;
    engine::InputDriver& input = engine::InputDriver::Current();
};

TEST_F(Level470RoomTest, EachPaperCanBePickedInTheFrameAfterTheOneBeforeWentIn) {
    auto* room = game.StartMapRoomReady<Level470>("Level470");
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(game.StepUntil(GameHarness::NothingOverTheRoom));
    ASSERT_EQ(room->trashes.size(), 3u);
    for (const auto& paper : room->trashes) {
        ASSERT_TRUE(paper);
        EXPECT_TRUE(PressPicks(*paper)) << paper->gameObject()->name();
        Throw(*paper);
        EXPECT_TRUE(paper->IsDone()) << paper->gameObject()->name();
    }
}

}  // namespace
}  // namespace game
