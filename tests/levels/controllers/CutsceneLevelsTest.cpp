/*
 * Plays the end scenes of several rooms in simulated time and checks what is on screen at chosen
 * moments. A test describes its room through kSkeletons.Room, whose callback creates the pieces
 * and hands them to the controller. StartRoom then starts the room, PlaceAll finishes it, and
 * StepSeconds moves the clock across the expected changes. Many checks come in pairs, a little
 * before and a little after a change, which pins its time closely. The steps in a test add up, so
 * altering one shifts the checks after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "levels/controllers/CameraCutsceneLevels.h"
#include "levels/controllers/Level534.h"
#include "levels/controllers/Level542.h"
#include "levels/controllers/SkeletonCutsceneLevels.h"
#include "tests/frameworks/zarim/ZarimLevel.h"
#include "tests/levels/controllers/LevelTestRooms.h"

namespace game {
namespace {

using testing::AddSounds;
using testing::TimesPlayed;
using testing::ZarimLevel;

// One set of animations serves all the skeletons here, so it holds the names that different rooms
// play. The durations fix the times the tests step by: a "0-start" longer than 0.4 s would move
// the checks of both the blanket and the dog.
constexpr std::string_view kCutsceneJson = R"json({
  "name": "cutscene",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "0-start", "duration": 0.4},
    {"name": "1-loop-wait", "duration": 0.5},
    {"name": "1-run-1", "duration": 0.6},
    {"name": "1-cat-start", "duration": 1.0},
    {"name": "1", "duration": 3.0},
    {"name": "fear", "duration": 1.0},
    {"name": "2-end", "duration": 1.5}
  ]
})json";

constexpr testing::TestSkeletons kSkeletons{"ske-cutscene-test", kCutsceneJson};

// The 3 matches the item count these tests pass to Room. The outro starts from the last placement,
// so the clock of each scene counts from here.
void PlaceAll(ZarimLevel& w) {
    for (size_t i = 0; i < 3; ++i) w.Place(i);
}

TEST(CutsceneLevels, TheWinScreenComesAtTheOutrosFixedTimeWhateverTheSceneHasReached) {
    struct Case {
        const char* name;
        // A function, so that the loop makes fresh options for each case and the level built from
        // them is gone before the next one starts.
        std::function<ZarimLevel::Options()> room;
        float delay;
    };
    const Case cases[] = {
        {"503",
         [] {
             return kSkeletons.Room<Level503>(3, [](Level503& r) {
                 r.skeAnimBlanket = kSkeletons.Skeleton("Blanket");
                 r.skeAnimToy = kSkeletons.Skeleton("Toy");
             });
         },
         7},
        {"504",
         [] {
             return kSkeletons.Room<Level504>(3, [](Level504& r) {
                 r.skeHero = kSkeletons.Skeleton("Hero");
                 r.skeBear = kSkeletons.Skeleton("Bear");
             });
         },
         9.5f},
        {"493", [] { return kSkeletons.Room<Level493>(3, [](Level493&) {}); }, 2},
        {"505",
         [] {
             return kSkeletons.Room<Level505>(3, [](Level505& r) {
                 r.maleRabit = kSkeletons.Skeleton("Male");
                 r.endPosZoomEndGame = {-2, 0};
             });
         },
         7},
        {"534", [] { return kSkeletons.Room<Level534>(3, [](Level534&) {}); }, 8.5f},
        {"542", [] { return kSkeletons.Room<Level542>(3, [](Level542&) {}); }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZarimLevel w(c.room());
        w.StartRoom();
        EXPECT_FLOAT_EQ(w.room<OutroCutsceneLevel>().OutroDelay(), c.delay);
        PlaceAll(w);
        // The camera's 1 s move, the delay, then the zoom of about 1 s.
        w.world.StepSeconds(1 + c.delay - 0.1);
        // For "503" the clock stands at 1 + 7 - 0.1 = 7.9 s, just before the zoom. The next step
        // takes it to 9.3 s, past the zoom's end at about 9 s.
        EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
        w.world.StepSeconds(1.4);
        EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
    }
}

TEST(CutsceneLevels, TheBlanketHoldsItsWaitPoseTwiceItsLengthBeforeRunningThenTheToyStarts) {
    engine::SkeletonAnimation* blanket = nullptr;
    engine::SkeletonAnimation* toy = nullptr;
    ZarimLevel w(kSkeletons.Room<Level503>(3, [&](Level503& r) {
        r.skeAnimBlanket = blanket = kSkeletons.Skeleton("Blanket");
        r.skeAnimToy = toy = kSkeletons.Skeleton("Toy");
    }));
    w.StartRoom();
    PlaceAll(w);
    w.world.StepSeconds(1.05);  // the outro's camera move ends
    EXPECT_EQ(blanket->AnimationName(), "0-start");
    // "0-start" runs for 0.4 s from the end of the 1 s camera move, so it is over at about 1.4 s
    // and this step stops at 1.45 s.
    w.world.StepSeconds(0.4);
    EXPECT_EQ(blanket->AnimationName(), "1-loop-wait");
    // The wait pose lasts from 1.4 s to 1.4 + 2 x 0.5 = 2.4 s. This step stops at 2.3 s, inside
    // the second round, and the next one at 2.5 s, when the run has begun.
    w.world.StepSeconds(0.85);
    EXPECT_EQ(blanket->AnimationName(), "1-loop-wait") << "held for twice its 0.5 s";
    w.world.StepSeconds(0.2);
    EXPECT_EQ(blanket->AnimationName(), "1-run-1");
    EXPECT_NE(toy->AnimationName(), "1-cat-start");
    // The run takes 0.6 s from 2.4 s, so the toy is due at about 3.0 s and the clock stops at 3.05
    // s.
    w.world.StepSeconds(0.55);
    EXPECT_EQ(toy->AnimationName(), "1-cat-start");
}

TEST(CutsceneLevels, TheHeroDrinksTwoAndAHalfSecondsIntoTheSceneAndTheBearTakesFright) {
    engine::SkeletonAnimation* hero = nullptr;
    engine::SkeletonAnimation* bear = nullptr;
    engine::GameObject* cup = nullptr;
    ZarimLevel w(kSkeletons.Room<Level504>(3, [&](Level504& r) {
        r.skeHero = hero = kSkeletons.Skeleton("Hero");
        r.skeBear = bear = kSkeletons.Skeleton("Bear");
        r.coffeeCup = cup = engine::GameObject::Create("Cup");
    }));
    w.StartRoom();
    PlaceAll(w);
    w.world.StepSeconds(1.05);
    EXPECT_EQ(hero->AnimationName(), "1");
    // The scene starts at about 1 s, which puts the drink near 3.5 s. The clock stops at 3.45 s
    // and then at 3.55 s, with the cup and the bear checked on both sides.
    w.world.StepSeconds(2.4);
    EXPECT_TRUE(cup->activeSelf());
    EXPECT_NE(bear->AnimationName(), "fear");
    w.world.StepSeconds(0.1);
    EXPECT_FALSE(cup->activeSelf());
    EXPECT_EQ(bear->AnimationName(), "fear");
}

TEST(CutsceneLevels, TheFireworksGoOffASecondIntoTheCloseUpAndTheirSoundLoopsThroughTheWinScreen) {
    // Declared before the level so that it outlives it, since the room gets only a raw pointer.
    // Its 0.5 s length also sets the pace of the loop counted at the end.
    const auto boom = engine::AudioClip::Create("boom", 0.5f);
    engine::ParticleSystem* fireWork = nullptr;
    ZarimLevel w(kSkeletons.Room<Level493>(3, [&](Level493& r) {
        AddSounds();
        auto* effect = engine::GameObject::Create("FireWork")->AddComponent<engine::ParticleSystem>();
        // With playOnAwake on, the effect could be playing before the controller started it, and
        // the check before the close-up's end would prove nothing.
        effect->main().playOnAwake = false;
        r.fireWork = fireWork = effect;
        r.effectExplosion = boom.get();
        r.othorViewFireWork = 3;
    }));
    w.allowedErrors.push_back("could not be loaded: no such key");
    w.StartRoom();
    PlaceAll(w);
    w.world.StepSeconds(1.05);  // the outro's camera move ends
    const float before = engine::Camera::main()->orthographicSize;
    // The close-up begins at about 1 s. At 1.95 s the view is still shrinking; at 2.05 s it has
    // reached size 3, and the effect and the first bang have started together.
    w.world.StepSeconds(0.9);
    EXPECT_FALSE(fireWork->isPlaying());
    EXPECT_EQ(TimesPlayed("boom"), 0u);
    EXPECT_LT(engine::Camera::main()->orthographicSize, before);
    w.world.StepSeconds(0.1);
    EXPECT_NEAR(engine::Camera::main()->orthographicSize, 3, 0.05);
    EXPECT_TRUE(fireWork->isPlaying());
    EXPECT_EQ(TimesPlayed("boom"), 1u);
    // This brings the clock to 4.55 s. The room's 2 s delay puts the win screen at about 1 + 2 + 1
    // = 4 s.
    w.world.StepSeconds(2.5);
    ASSERT_EQ(w.Opened("PopupLevelComplete"), 1);
    const size_t atWin = TimesPlayed("boom");
    // Two seconds hold about four starts of a 0.5 s clip; asking for three leaves a margin at the
    // edges.
    w.world.StepSeconds(2);
    EXPECT_GE(TimesPlayed("boom"), atWin + 3) << "the explosions keep looping";
}

TEST(CutsceneLevels, TheRabbitCoupleMeetsThenTheCameraPansToThemThoughTheOutroForbadePanning) {
    engine::SkeletonAnimation* male = nullptr;
    engine::GameObject* female = nullptr;
    engine::GameObject* hearts = nullptr;
    ZarimLevel w(kSkeletons.Room<Level505>(3, [&](Level505& r) {
        r.maleRabit = male = kSkeletons.Skeleton("Male");
        r.femaleRabit = female = engine::GameObject::Create("Female");
        r.heartEffect = hearts = engine::GameObject::Create("Hearts");
        // Both start hidden, so finding them active later shows that the scene turned them on.
        female->SetActive(false);
        hearts->SetActive(false);
        r.endPosZoomEndGame = {-2, 0.5f};
    }));
    w.StartRoom();
    PlaceAll(w);
    w.world.StepSeconds(1.05);
    EXPECT_TRUE(female->activeSelf());
    EXPECT_TRUE(hearts->activeSelf());
    EXPECT_EQ(male->AnimationName(), "2-end");
    HCameraControl* cam = w.room<Level505>().Cam();
    EXPECT_FALSE(cam->allowMoveCamera);
    // At 4.95 s the camera has not yet left x 1. By 7.15 s it has reached endPosZoomEndGame, still
    // ahead of the win zoom, which the 7 s delay puts at about 8 s.
    w.world.StepSeconds(3.9);
    EXPECT_NEAR(cam->transform()->position().x, 1, 0.01) << "still where the outro left it";
    w.world.StepSeconds(2.2);
    EXPECT_NEAR(cam->transform()->position().x, -2, 0.01);
    EXPECT_NEAR(cam->transform()->position().y, 0.5f, 0.01);
    EXPECT_FALSE(cam->allowMoveCamera) << "panning is forbidden again after the move";
}

TEST(CutsceneLevels, TheGymsCharactersChangeMovesOneSecondAfterTheOutrosCameraMove) {
    HDogGymerAnim534* dog = nullptr;
    HRabitRunnerAnim534* rabbit = nullptr;
    ZarimLevel w(kSkeletons.Room<Level534>(3, [&](Level534& r) {
        dog = kSkeletons.Skeleton("Dog")->gameObject()->AddComponent<HDogGymerAnim534>();
        dog->skeAnim = dog->gameObject()->GetComponent<engine::SkeletonAnimation>();
        // The dog idles in "fear", so its return to "0-start" marks the start of the end scene.
        // That animation lasts 0.4 s and gives way to "1-loop-wait".
        dog->animStart = "0-start";
        dog->animLoopInGame = "fear";
        dog->animStartEndGame = "0-start";
        dog->animLoopEndGame = "1-loop-wait";
        rabbit = kSkeletons.Skeleton("Rabbit")->gameObject()->AddComponent<HRabitRunnerAnim534>();
        rabbit->skeAnim = rabbit->gameObject()->GetComponent<engine::SkeletonAnimation>();
        rabbit->animStart = "0-start";
        rabbit->animLoop = "fear";
        rabbit->animEnd = "1-loop-wait";
        r.dogGymerAnim = dog;
        r.rabbitRunnerAnim = rabbit;
    }));
    w.StartRoom();
    EXPECT_EQ(dog->skeAnim->AnimationName(), "fear");
    PlaceAll(w);
    w.world.StepSeconds(1 + 0.95);  // the camera's move, then most of a second
    EXPECT_EQ(dog->skeAnim->AnimationName(), "fear");
    EXPECT_EQ(rabbit->skeAnim->AnimationName(), "fear");
    // The clock goes from 1.95 s to 2.1 s, across the change due at 2 s. The rabbit switches
    // straight to its end animation, while the dog plays its 0.4 s start first and is in its loop
    // by 2.6 s.
    w.world.StepSeconds(0.15);
    EXPECT_EQ(dog->skeAnim->AnimationName(), "0-start");
    EXPECT_EQ(rabbit->skeAnim->AnimationName(), "1-loop-wait");
    w.world.StepSeconds(0.5);
    EXPECT_EQ(dog->skeAnim->AnimationName(), "1-loop-wait");
}

TEST(CutsceneLevels, TheNightSceneClosesInThenFadesTheSkyInThenDriftsTheClouds) {
    engine::SpriteRenderer* moon = nullptr;
    engine::SpriteRenderer* cloud = nullptr;
    engine::Transform* other = nullptr;
    ZarimLevel w(kSkeletons.Room<Level542>(3, [&](Level542& r) {
        moon = engine::GameObject::Create("Moon")->AddComponent<engine::SpriteRenderer>();
        cloud = engine::GameObject::Create("Cloud1")->AddComponent<engine::SpriteRenderer>();
        other = engine::GameObject::Create("Cloud2")->transform();
        moon->color.a = 0;
        cloud->color.a = 0;
        // The first cloud is both faded with the moon and moved afterwards. The second is a bare
        // transform without a sprite, so it takes part in the drift alone.
        r.cloudAndMoons = {moon, cloud};
        r.cloud1 = cloud->transform();
        r.cloud2 = other;
        r.othorViewStar = 3;
        r.endXCloud1 = -5;
        r.endXCloud2 = 5;
    }));
    w.StartRoom();
    PlaceAll(w);
    w.world.StepSeconds(0.95 + 1.9);  // the outro's camera move, then most of the close-up
    EXPECT_FLOAT_EQ(moon->color.a, 0) << "the sky waits for the close-up";
    // At 3.35 s the view has reached size 3 and the fade is partway. By 4 s the fade is complete,
    // while the first cloud is still within 0.2 of its starting x.
    w.world.StepSeconds(0.5);
    EXPECT_NEAR(engine::Camera::main()->orthographicSize, 3, 1e-2f);
    EXPECT_GT(moon->color.a, 0.2f);
    EXPECT_LT(moon->color.a, 0.8f);
    w.world.StepSeconds(0.65);
    EXPECT_FLOAT_EQ(moon->color.a, 1);
    EXPECT_FLOAT_EQ(cloud->color.a, 1);
    EXPECT_NEAR(cloud->transform()->position().x, 0, 0.2f) << "the clouds drift only after the fade";
    // The clock reaches 9 s, so the drift is over before the win zoom, which the 10 s delay puts
    // at about 11 s.
    w.world.StepSeconds(5);
    EXPECT_NEAR(cloud->transform()->position().x, -5, 1e-3f);
    EXPECT_NEAR(other->position().x, 5, 1e-3f);
}

}  // namespace
}  // namespace game
