/*
 * Checks what two rooms add to the common level flow: Level422 holds the win screen back for a
 * clip while a short wind clip repeats, and Level502 hides a base box when a box has emptied. Each
 * test passes ZarimLevel a callback that builds and fills the controller, starts the room, and
 * then places items or invokes events and looks at the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "foundation/audio/AudioManager.h"
#include "frameworks/zarim/HOpenBoxBase.h"
#include "levels/controllers/AmbientLevels.h"
#include "tests/frameworks/zarim/ZarimLevel.h"
#include "tests/levels/controllers/LevelTestRooms.h"

namespace game {
namespace {

using testing::AddSounds;
using testing::TimesPlayed;
using testing::ZarimLevel;

struct Clips {
    std::unique_ptr<engine::AudioClip> wind = engine::AudioClip::Create("wind", 0.5f);
    std::unique_ptr<engine::AudioClip> xmas = engine::AudioClip::Create("xmas", 2);
};

TEST(Level422, TheWinScreenWaitsForTheFestiveClipWhileTheWindKeepsBlowing) {
    // Declared before the level because the room keeps raw pointers to these clips.
    Clips clips;
    ZarimLevel w({.itemCount = 3, .controller = [&](engine::GameObject* go) {
                      AddSounds();
                      auto* room = go->AddComponent<Level422>();
                      room->windSfx = clips.wind.get();
                      room->xmasSfx = clips.xmas.get();
                      return room;
                  }});
    // With the sound service on, the game's common sounds are asked for; this scene has none.
    w.allowedErrors.push_back("could not be loaded: no such key");
    w.StartRoom();
    // The wind may already have played when the room starts, so later plays are counted from here.
    const size_t windAtStart = TimesPlayed("wind");
    EXPECT_GE(windAtStart, 1u);
    for (size_t i = 0; i < 3; ++i) w.Place(i);
    // The framework would show it about 3 s after the last placement; the clip adds its 2 s.
    w.world.StepSeconds(3.3);
    // The checks fall at 3.3, 4.8 and 5.4 s after the last placement, around the expected 3 + 2 =
    // 5 s.
    EXPECT_EQ(TimesPlayed("xmas"), 1u);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
    w.world.StepSeconds(1.5);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
    w.world.StepSeconds(0.6);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
    // A 0.5 s clip fits about ten times into the 5.4 s stepped, so more than eight further plays
    // mean that the wind did not stop for the festive clip.
    EXPECT_GT(TimesPlayed("wind"), windAtStart + 8);
}

TEST(Level502, TheFirstBoxToEmptyHidesTheBaseBox) {
    engine::GameObject* base = nullptr;
    std::vector<HOpenBoxBase*> boxes;
    ZarimLevel w({.itemCount = 1, .controller = [&](engine::GameObject* go) {
                      auto* room = go->AddComponent<Level502>();
                      base = engine::GameObject::Create("BaseBox");
                      room->baseBox = base;
                      for (int i = 0; i < 2; ++i) {
                          boxes.push_back(engine::GameObject::Create("Box")->AddComponent<HOpenBoxBase>());
                          room->levelConfig.boxes.emplace_back(boxes.back());
                      }
                      return room;
                  }});
    w.StartRoom();
    EXPECT_TRUE(base->activeSelf());
    // The event is raised by hand, on the second box first, to show that the order of the list
    // does not matter.
    boxes[1]->OnEndPushAllItem.Invoke();
    EXPECT_FALSE(base->activeSelf());
    // Shown again so that the first box's own effect can be seen.
    base->SetActive(true);
    boxes[0]->OnEndPushAllItem.Invoke();
    EXPECT_FALSE(base->activeSelf());
}

}  // namespace
}  // namespace game
