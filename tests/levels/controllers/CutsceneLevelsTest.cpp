#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "foundation/audio/AudioManager.h"
#include "levels/controllers/CameraCutsceneLevels.h"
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
    {"name": "fear", "duration": 1.0},
    {"name": "2-end", "duration": 1.5}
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
        {"493", [] { return Room<Level493>([](Level493&) {}); }, 2},
        {"505",
         [] {
             return Room<Level505>([](Level505& r) {
                 r.maleRabit = Skeleton("Male");
                 r.endPosZoomEndGame = {-2, 0};
             });
         },
         7},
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

size_t TimesPlayed(const std::string& clip) {
    size_t times = 0;
    for (const auto& played : engine::AudioSystem::Current().played()) times += played.clip == clip ? 1 : 0;
    return times;
}

TEST(CutsceneLevels, TheFireworksGoOffASecondIntoTheCloseUpAndTheirSoundLoopsThroughTheWinScreen) {
    const auto boom = engine::AudioClip::Create("boom", 0.5f);
    engine::ParticleSystem* fireWork = nullptr;
    ZarimLevel w(Room<Level493>([&](Level493& r) {
        auto* sounds = engine::GameObject::Create("Sounds");
        auto* audio = sounds->AddComponent<AudioManager>();
        audio->audioMusic = sounds->AddComponent<engine::AudioSource>();
        audio->audioSfx = sounds->AddComponent<engine::AudioSource>();
        auto* effect = engine::GameObject::Create("FireWork")->AddComponent<engine::ParticleSystem>();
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
    w.world.StepSeconds(0.9);
    EXPECT_FALSE(fireWork->isPlaying());
    EXPECT_EQ(TimesPlayed("boom"), 0u);
    EXPECT_LT(engine::Camera::main()->orthographicSize, before);
    w.world.StepSeconds(0.1);
    EXPECT_NEAR(engine::Camera::main()->orthographicSize, 3, 0.05);
    EXPECT_TRUE(fireWork->isPlaying());
    EXPECT_EQ(TimesPlayed("boom"), 1u);
    w.world.StepSeconds(2.5);
    ASSERT_EQ(w.Opened("PopupLevelComplete"), 1);
    const size_t atWin = TimesPlayed("boom");
    w.world.StepSeconds(2);
    EXPECT_GE(TimesPlayed("boom"), atWin + 3) << "the explosions keep looping";
}

TEST(CutsceneLevels, TheRabbitCoupleMeetsThenTheCameraPansToThemThoughTheOutroForbadePanning) {
    engine::SkeletonAnimation* male = nullptr;
    engine::GameObject* female = nullptr;
    engine::GameObject* hearts = nullptr;
    ZarimLevel w(Room<Level505>([&](Level505& r) {
        r.maleRabit = male = Skeleton("Male");
        r.femaleRabit = female = engine::GameObject::Create("Female");
        r.heartEffect = hearts = engine::GameObject::Create("Hearts");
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
    w.world.StepSeconds(3.9);
    EXPECT_NEAR(cam->transform()->position().x, 1, 0.01) << "still where the outro left it";
    w.world.StepSeconds(2.2);
    EXPECT_NEAR(cam->transform()->position().x, -2, 0.01);
    EXPECT_NEAR(cam->transform()->position().y, 0.5f, 0.01);
    EXPECT_FALSE(cam->allowMoveCamera) << "panning is forbidden again after the move";
}

}  // namespace
}  // namespace game
