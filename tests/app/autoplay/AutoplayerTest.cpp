#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "content/ContentNames.h"
#include "engine/input/InputDriver.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using testing::GameHarness;

// Puts a finger down in the middle of the screen once and keeps it there.
class HoldingStrategy : public autoplay::RoomStrategy {
public:
    [[nodiscard]] const char* Name() const override { return "holding"; }
    [[nodiscard]] bool Plays(const LevelRoomBase& /*room*/) const override { return true; }
    void Next(autoplay::PlayContext& context) override {
        ++asked;
        if (!pressed) context.input.Press({540, 960});
        pressed = true;
    }
    [[nodiscard]] bool HoldsFinger() const override { return pressed; }

    bool pressed = false;
    int asked = 0;
};

TEST(Autoplayer, AStrategyHoldingAFingerIsAskedEachFrameAndLetsGoWhenTheRoomStopsTakingTouches) {
    GameHarness game;
    ASSERT_TRUE(game.StartOffMapRoom(content::kTestRoomScene));
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; }));
    std::vector<std::unique_ptr<autoplay::RoomStrategy>> strategies;
    strategies.push_back(std::make_unique<HoldingStrategy>());
    auto* holding = static_cast<HoldingStrategy*>(strategies.back().get());
    autoplay::Autoplayer player(1, std::move(strategies));
    engine::InputDriver& input = engine::InputDriver::Current();
    for (int i = 0; i < 10; ++i) {
        player.Frame();
        game.world.Step();
    }
    EXPECT_TRUE(input.AnyFingerDown());
    EXPECT_GE(holding->asked, 8);
    LevelRoomBase::instance->CallPause();
    for (int i = 0; i < 3; ++i) {
        player.Frame();
        game.world.Step();
    }
    EXPECT_FALSE(input.AnyFingerDown());
}

}  // namespace
}  // namespace game
