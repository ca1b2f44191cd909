/*
 * Runs an Autoplayer frame by frame in a started test room, with a stub strategy in place of the
 * usual ones. The tests check when the player asks its strategy: while a finger is held, after a
 * pause, and around a popup. Each test keeps a raw pointer to its stub, moves the owning vector
 * into the player, then reads the stub's counter between frames. One frame is player.Frame()
 * followed by a world step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "content/ContentNames.h"
#include "engine/input/InputDriver.h"
#include "tests/content/GameHarness.h"
#include "ui/popups/DialogCanvas.h"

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
        // Nothing resets pressed, so the stub touches down once and HoldsFinger stays true from
        // then on; it never lifts the finger itself.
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
    // Taken before the move below: moving the vector hands over the unique_ptr and leaves the stub
    // at the same address.
    auto* holding = static_cast<HoldingStrategy*>(strategies.back().get());
    autoplay::Autoplayer player(1, std::move(strategies));
    engine::InputDriver& input = engine::InputDriver::Current();
    for (int i = 0; i < 10; ++i) {
        player.Frame();
        game.world.Step();
    }
    EXPECT_TRUE(input.AnyFingerDown());
    // Ten frames ran, so up to two may pass without a question.
    EXPECT_GE(holding->asked, 8);
    LevelRoomBase::instance->CallPause();
    for (int i = 0; i < 3; ++i) {
        player.Frame();
        game.world.Step();
    }
    EXPECT_FALSE(input.AnyFingerDown());
}

// Counts how often it is asked to touch the room.
class CountingStrategy : public autoplay::RoomStrategy {
public:
    [[nodiscard]] const char* Name() const override { return "counting"; }
    [[nodiscard]] bool Plays(const LevelRoomBase& /*room*/) const override { return true; }
    void Next(autoplay::PlayContext& /*context*/) override { ++asked; }

    int asked = 0;
};

TEST(Autoplayer, APopupStillOpeningOrFadingOutCoversTheRoom) {
    GameHarness game;
    ASSERT_TRUE(game.StartOffMapRoom(content::kTestRoomScene));
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; }));
    std::vector<std::unique_ptr<autoplay::RoomStrategy>> strategies;
    strategies.push_back(std::make_unique<CountingStrategy>());
    auto* counting = static_cast<CountingStrategy*>(strategies.back().get());
    autoplay::Autoplayer player(1, std::move(strategies));
    DialogCanvas& host = *DialogCanvas::Instance;
    // Steps while the host is busy with a popup and off the stack; the strategy must not be asked.
    const auto stepWhileBusy = [&] {
        int busyFrames = 0;
        const int askedBefore = counting->asked;
        while (host.isBlockBack && busyFrames < 600) {
            player.Frame();
            game.world.Step();
            // Read after the step, so only frames that end with an empty stack count; those with
            // the dialog on it are left out.
            if (host.isDialogClear()) ++busyFrames;
        }
        // Tells a popup that finished from a loop that stopped at 600 frames.
        EXPECT_FALSE(host.isBlockBack);
        EXPECT_EQ(counting->asked, askedBefore);
        return busyFrames;
    };
    // The player answers the warning itself, so it is closed by hand here.
    host.ShowDialogWarning(PopupWarningType::OK, "test", {}, {});
    ASSERT_TRUE(host.isBlockBack);
    stepWhileBusy();
    ASSERT_FALSE(host.isDialogClear());
    host.CallCloseDialog();
    ASSERT_TRUE(host.isDialogClear());
    // Closing empties the stack at once while isBlockBack still holds; a result of 0 would mean
    // there was no fade to test.
    EXPECT_GT(stepWhileBusy(), 0) << "the popup fades out over frames";
    player.Frame();
    // One frame with the room uncovered brings the very first question of the whole test.
    EXPECT_EQ(counting->asked, 1);
}

}  // namespace
}  // namespace game
