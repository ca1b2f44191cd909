#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "levels/controllers/DecorCutsceneLevels.h"
#include "levels/controllers/Level468.h"
#include "tests/frameworks/zarim/ZarimLevel.h"
#include "tests/levels/controllers/LevelTestRooms.h"

namespace game {
namespace {

using testing::ZarimLevel;

// One bone is enough, since the tests look at animation names and timing and not at poses. The
// rooms and the rabbit refer to the animations by these names.
constexpr std::string_view kEndJson = R"json({
  "name": "end",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "pig1_up", "duration": 0.6},
    {"name": "pig_up", "duration": 0.6},
    {"name": "attack-fail", "duration": 1.0},
    {"name": "attack-done", "duration": 1.4},
    {"name": "win", "duration": 1.0}
  ]
})json";

constexpr testing::TestSkeletons kSkeletons{"ske-end-test", kEndJson};

// Enters the length of the bedroom scene five times, so the expected end is computed from it.
constexpr float kJumpSfxSeconds = 0.3f;

/// The bedroom's pieces; `panning` as the room allows it.
ZarimLevel::Options Bedroom(bool panning, engine::AudioClip* jump, engine::SkeletonAnimation*& jumper,
                            engine::GameObject*& suitcaseShut) {
    // The setup function keeps references to the caller's jumper and suitcaseShut and fills them
    // when it runs, so both variables must outlive the options and be read only once the room is
    // built.
    return kSkeletons.Room<Level468>(3, [&jumper, &suitcaseShut, panning, jump](Level468& r) {
        r.levelConfig.allowMoveCam = panning;
        r.pigAnimJump = jumper = kSkeletons.Skeleton("PigOut");
        // Starts hidden, as do the open suitcase and the effect; the scene brings the pig out.
        jumper->gameObject()->SetActive(false);
        r.pigAnimIdle = kSkeletons.Skeleton("Pig");
        r.suitCaseClose = suitcaseShut = engine::GameObject::Create("SuitcaseShut");
        r.suitCaseOpen = engine::GameObject::Create("SuitcaseOpen");
        r.suitCaseOpen->SetActive(false);
        r.appearEffect = engine::GameObject::Create("Poof");
        r.appearEffect->SetActive(false);
        // The scene's first second moves the camera here, which is why the tests expect x = -4.
        r.endPosAnimEndGame = {-4, 0};
        r.endPosJump = {-2, -1};
        r.jumpSfx = jump;
    });
}

engine::Vector3 CameraAt() { return engine::Camera::main()->transform()->position(); }

// Placing the last of the three items is what sets off the end scene, so the times below count
// from this call.
void PlaceAll(ZarimLevel& w) {
    for (size_t i = 0; i < 3; ++i) w.Place(i);
}

TEST(ContainerLevels, TheBedroomsSuitcaseScenePlaysInFullBeforeTheOutroBegins) {
    engine::SkeletonAnimation* jumper = nullptr;
    engine::GameObject* suitcaseShut = nullptr;
    // Declared before the level because the room holds the clip by raw pointer.
    const auto jump = engine::AudioClip::Create("pig-jump", kJumpSfxSeconds);
    ZarimLevel w(Bedroom(true, jump.get(), jumper, suitcaseShut));
    w.StartRoom();
    PlaceAll(w);
    // 1 s camera, 2.5 s shaking, 0.1 s silence, 1.5 s until the pig's jump of 1 s, then five
    // jump sounds each followed by 0.1 s.
    const double sceneEnds = 6.1 + 5 * (kJumpSfxSeconds + 0.1);
    // The pig comes out at 1 + 2.5 + 0.1 = 3.6 s; this check is at 3.5 s and the next at 3.7 s.
    w.world.StepSeconds(3.5);
    EXPECT_FALSE(jumper->gameObject()->activeSelf());
    EXPECT_TRUE(suitcaseShut->activeSelf());
    w.world.StepSeconds(0.2);
    EXPECT_TRUE(jumper->gameObject()->activeSelf()) << "out of the suitcase 3.6 s in";
    EXPECT_FALSE(suitcaseShut->activeSelf());
    // Now at 5.2 s, just after the jump began at 3.6 + 1.5 = 5.1 s and well before it ends at 6.1
    // s.
    w.world.StepSeconds(1.5);
    EXPECT_EQ(jumper->AnimationName(), "pig1_up");
    EXPECT_EQ(w.room<Level468>().pigAnimIdle->AnimationName(), "") << "the other pig waits for the landing";
    // With a 0.3 s clip the scene ends at 6.1 + 5 * 0.4 = 8.1 s, so this stops at 8.0 s, with the
    // camera still where the scene put it.
    w.world.StepSeconds(sceneEnds - 5.2 - 0.1);
    EXPECT_EQ(w.room<Level468>().pigAnimIdle->AnimationName(), "pig_up");
    EXPECT_NEAR(CameraAt().x, -4, 1e-3) << "the outro's move has not begun";
    // The outro: its 1 s move to (1, 0), its 0.5 s delay, its zoom of about 1 s.
    w.world.StepSeconds(0.1 + 1.05);
    EXPECT_NEAR(CameraAt().x, 1, 1e-3);
    // Reaches 10.45 s. The zoom runs from 9.6 to about 10.6 s, so the popup must still be closed
    // here and open at 11.05 s.
    w.world.StepSeconds(0.5 + 0.8);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
    w.world.StepSeconds(0.6);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
}

TEST(ContainerLevels, TheBedroomsSceneMovesTheCameraEvenWherePanningIsOffAndLeavesPanningOff) {
    for (const bool panning : {true, false}) {
        SCOPED_TRACE(panning ? "panning allowed" : "panning off");
        engine::SkeletonAnimation* jumper = nullptr;
        engine::GameObject* suitcaseShut = nullptr;
        const auto jump = engine::AudioClip::Create("pig-jump", kJumpSfxSeconds);
        ZarimLevel w(Bedroom(panning, jump.get(), jumper, suitcaseShut));
        w.StartRoom();
        // Fixes the starting point: without it, the final check for panning being off would say
        // little about the room that allows it.
        ASSERT_EQ(w.room<Level468>().Cam()->allowMoveCamera, panning);
        PlaceAll(w);
        // Just past the scene's 1 s camera move, which must reach (-4, 0) in either case.
        w.world.StepSeconds(1.05);
        EXPECT_NEAR(CameraAt().x, -4, 1e-3);
        EXPECT_NEAR(CameraAt().y, 0, 1e-3);
        EXPECT_FALSE(w.room<Level468>().Cam()->allowMoveCamera) << "the player may not pan during the scene";
    }
}

TEST(ContainerLevels, TheBathroomsDuckAndTheKitchensRabbitComeInAtTheEndOfTheOutrosMove) {
    // The room's setup fills the one that belongs to it and the other stays null, so the shared
    // loop uses them to tell the cases apart.
    HWumbaDuck* duck = nullptr;
    HPlayBigRabitAnim* rabbit = nullptr;
    struct Case {
        const char* name;
        ZarimLevel::Options room;
        // Seconds between the outro's camera move and its zoom.
        float delay;
    };
    const Case cases[] = {
        {"467",
         kSkeletons.Room<Level467>(3,
                                   [&duck](Level467& r) {
                                       engine::GameObject* go = engine::GameObject::Create("Duck");
                                       r.duck = duck = go->AddComponent<HWumbaDuck>();
                                       // Starts hidden, so that its being active later shows that
                                       // the outro brought it in.
                                       go->SetActive(false);
                                   }),
         5},
        {"471",
         kSkeletons.Room<Level471>(3,
                                   [&rabbit](Level471& r) {
                                       engine::SkeletonAnimation* skeleton = kSkeletons.Skeleton("Rabbit");
                                       r.bigRabitAnim = rabbit =
                                           skeleton->gameObject()->AddComponent<HPlayBigRabitAnim>();
                                       rabbit->skeAnim = skeleton;
                                       rabbit->animAttackFail = "attack-fail";
                                       rabbit->animAttackDone = "attack-done";
                                       rabbit->animWin = "win";
                                   }),
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZarimLevel w(c.room);
        w.StartRoom();
        EXPECT_FLOAT_EQ(w.room<OutroCutsceneLevel>().OutroDelay(), c.delay);
        // The rabbit plays its failing attack from the start of the room, long before the outro.
        if (rabbit) EXPECT_EQ(rabbit->skeAnim->AnimationName(), "attack-fail");
        PlaceAll(w);
        // Seconds stepped since the last placement, counting in advance the 0.95 and 0.1 below;
        // the rabbit's branch adds its own.
        double elapsed = 1.05;
        // The outro's move takes 1 s, so the duck must still be hidden at 0.95 s and shown at 1.05
        // s.
        w.world.StepSeconds(0.95);
        if (duck) EXPECT_FALSE(duck->gameObject()->activeSelf());
        w.world.StepSeconds(0.1);  // the outro's camera move ends
        if (duck) EXPECT_TRUE(duck->gameObject()->activeSelf());
        if (rabbit) {
            // The end of the move starts the zoom on the rabbit, and its animation changes only
            // after that zoom, by 3.1 s.
            EXPECT_EQ(rabbit->skeAnim->AnimationName(), "attack-fail");
            w.world.StepSeconds(2.05);  // the 2 s zoom to 5
            elapsed += 2.05;
            EXPECT_NEAR(engine::Camera::main()->orthographicSize, 5, 1e-2);
            EXPECT_EQ(rabbit->skeAnim->AnimationName(), "attack-done");
        }
        // The win screen keeps the outro's time: its move, its delay, its zoom of about 1 s.
        w.world.StepSeconds(1 + c.delay - 0.1 - elapsed);
        EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
        w.world.StepSeconds(1.4);
        EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
        // The objects belong to the level that ends with this pass, so the pointers are cleared to
        // keep the next case from following them.
        duck = nullptr;
        rabbit = nullptr;
    }
}

}  // namespace
}  // namespace game
