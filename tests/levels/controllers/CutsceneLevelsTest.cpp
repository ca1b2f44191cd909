#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "levels/controllers/SkeletonCutsceneLevels.h"
#include "tests/frameworks/zarim/ZarimLevel.h"

namespace game {
namespace {

using testing::ZarimLevel;

constexpr std::string_view kCutsceneJson = R"json({
  "name": "cutscene",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "0-start", "duration": 0.4},
    {"name": "1-loop-wait", "duration": 0.5},
    {"name": "1-run-1", "duration": 0.6},
    {"name": "1-cat-start", "duration": 1.0},
    {"name": "1", "duration": 3.0},
    {"name": "fear", "duration": 1.0}
  ]
})json";

engine::SkeletonAnimation* Skeleton(const std::string& name) {
    auto* skeleton = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("ske-cutscene-test");
    skeleton->Initialize(true);
    return skeleton;
}

/// A room of three items ruled by T, its skeletons and objects made by `fill`.
template <typename T>
ZarimLevel::Options Room(const std::function<void(T&)>& fill) {
    return {.itemCount = 3, .controller = [fill](engine::GameObject* go) {
                engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), "ske-cutscene-test",
                                                    kCutsceneJson);
                auto* room = go->AddComponent<T>();
                fill(*room);
                return room;
            }};
}

void PlaceAll(ZarimLevel& w) {
    for (size_t i = 0; i < 3; ++i) w.Place(i);
}

TEST(CutsceneLevels, TheWinScreenComesAtTheOutrosFixedTimeWhateverTheSceneHasReached) {
    struct Case {
        const char* name;
        std::function<ZarimLevel::Options()> room;
        float delay;
    };
    const Case cases[] = {
        {"503",
         [] {
             return Room<Level503>([](Level503& r) {
                 r.skeAnimBlanket = Skeleton("Blanket");
                 r.skeAnimToy = Skeleton("Toy");
             });
         },
         7},
        {"504",
         [] {
             return Room<Level504>([](Level504& r) {
                 r.skeHero = Skeleton("Hero");
                 r.skeBear = Skeleton("Bear");
             });
         },
         9.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZarimLevel w(c.room());
        w.StartRoom();
        EXPECT_FLOAT_EQ(w.room<OutroCutsceneLevel>().OutroDelay(), c.delay);
        PlaceAll(w);
        // The camera's 1 s move, the delay, then the zoom of about 1 s.
        w.world.StepSeconds(1 + c.delay - 0.1);
        EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
        w.world.StepSeconds(1.4);
        EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
    }
}

TEST(CutsceneLevels, TheBlanketHoldsItsWaitPoseTwiceItsLengthBeforeRunningThenTheToyStarts) {
    engine::SkeletonAnimation* blanket = nullptr;
    engine::SkeletonAnimation* toy = nullptr;
    ZarimLevel w(Room<Level503>([&](Level503& r) {
        r.skeAnimBlanket = blanket = Skeleton("Blanket");
        r.skeAnimToy = toy = Skeleton("Toy");
    }));
    w.StartRoom();
    PlaceAll(w);
    w.world.StepSeconds(1.05);  // the outro's camera move ends
    EXPECT_EQ(blanket->AnimationName(), "0-start");
    w.world.StepSeconds(0.4);
    EXPECT_EQ(blanket->AnimationName(), "1-loop-wait");
    w.world.StepSeconds(0.85);
    EXPECT_EQ(blanket->AnimationName(), "1-loop-wait") << "held for twice its 0.5 s";
    w.world.StepSeconds(0.2);
    EXPECT_EQ(blanket->AnimationName(), "1-run-1");
    EXPECT_NE(toy->AnimationName(), "1-cat-start");
    w.world.StepSeconds(0.55);
    EXPECT_EQ(toy->AnimationName(), "1-cat-start");
}

TEST(CutsceneLevels, TheHeroDrinksTwoAndAHalfSecondsIntoTheSceneAndTheBearTakesFright) {
    engine::SkeletonAnimation* hero = nullptr;
    engine::SkeletonAnimation* bear = nullptr;
    engine::GameObject* cup = nullptr;
    ZarimLevel w(Room<Level504>([&](Level504& r) {
        r.skeHero = hero = Skeleton("Hero");
        r.skeBear = bear = Skeleton("Bear");
        r.coffeeCup = cup = engine::GameObject::Create("Cup");
    }));
    w.StartRoom();
    PlaceAll(w);
    w.world.StepSeconds(1.05);
    EXPECT_EQ(hero->AnimationName(), "1");
    w.world.StepSeconds(2.4);
    EXPECT_TRUE(cup->activeSelf());
    EXPECT_NE(bear->AnimationName(), "fear");
    w.world.StepSeconds(0.1);
    EXPECT_FALSE(cup->activeSelf());
    EXPECT_EQ(bear->AnimationName(), "fear");
}

}  // namespace
}  // namespace game
