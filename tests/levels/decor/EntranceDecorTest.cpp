/*
 * Follows characters that play an entrance once and then settle into a loop, and checks when each
 * change comes and which sound goes with it. It also covers the still picture that a character
 * replaces and the closing moves that OnEndGame sets off once the loops are running. Sounds are
 * looked up by clip name, so silence before a change can be checked as well as the clip after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "levels/decor/GymCharacters534.h"
#include "levels/decor/HBirdAnim543.h"
#include "tests/levels/LevelPieces.h"

namespace game {
namespace {

class EntranceDecorTest : public testing::LevelPieces {
protected:
    // Tells that the clip is among the recorded sounds, not how often or when it played.
    bool Heard(const std::string& clip) const {
        const auto sounds = Sounds();
        return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
    }
};

// Each one's entrance ("start", 0.6 s) then its loop ("idle"), after its own wait.
TEST_F(EntranceDecorTest, EachCharacterPlaysItsEntranceThenLoopsFromItsFirstFrame) {
    struct Case {
        const char* name;
        float wait;
        std::function<engine::SkeletonAnimation*()> make;
    };
    const Case cases[] = {
        {"bird", 0.5f,
         [this] {
             auto* bird = Thing("Bird")->AddComponent<HBirdAnim543>();
             bird->skeAnim = Skeleton(bird->gameObject());
             bird->sfxAppear = Clip("entrance");
             bird->animStart = "start";
             bird->animLoop = "idle";
             return bird->skeAnim.get();
         }},
        {"dog", 0,
         [this] {
             auto* dog = Thing("Dog")->AddComponent<HDogGymerAnim534>();
             dog->skeAnim = Skeleton(dog->gameObject());
             dog->sfxStartAnm = Clip("entrance");
             dog->animStart = "start";
             dog->animLoopInGame = "idle";
             return dog->skeAnim.get();
         }},
        {"rabbit", 0,
         [this] {
             auto* rabbit = Thing("Rabbit")->AddComponent<HRabitRunnerAnim534>();
             rabbit->skeAnim = Skeleton(rabbit->gameObject());
             rabbit->appearSfx = Clip("entrance");
             rabbit->animStart = "start";
             rabbit->animLoop = "idle";
             return rabbit->skeAnim.get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three cases use the clip name "entrance", so a sound left from the case before would
        // pass as this one's.
        ClearSounds();
        engine::SkeletonAnimation* skeleton = c.make();
        world.Step();
        if (c.wait > 0) {
            // Only the bird waits: it is read about 0.1 s before its 0.5 s are up and again about
            // 0.05 s after.
            world.StepSeconds(c.wait - 0.1);
            EXPECT_EQ(Playing(skeleton), "");
            EXPECT_FALSE(Heard("entrance"));
            world.StepSeconds(0.15);
        }
        EXPECT_EQ(Playing(skeleton), "start");
        EXPECT_TRUE(Heard("entrance"));
        // The 0.6 s entrance is read at about 0.5 s and 0.65 s; the bird is about 0.05 s further
        // on both times.
        world.StepSeconds(0.5);
        EXPECT_EQ(Playing(skeleton), "start");
        world.StepSeconds(0.15);
        EXPECT_EQ(Playing(skeleton), "idle");
        world.StepSeconds(2);
        EXPECT_EQ(Playing(skeleton), "idle") << "it loops";
        skeleton->gameObject()->SetActive(false);
    }
}

TEST_F(EntranceDecorTest, TheRunnerTakesThePicturesPlaceAndItsDrawingOrder) {
    auto* still = Thing("Treadmill")->AddComponent<engine::SpriteRenderer>();
    still->sprite = sprite;
    // A value of its own, so finding it on the mesh shows it was taken from this renderer.
    still->sortingOrder = 37;
    auto* rabbit = Thing("Rabbit")->AddComponent<HRabitRunnerAnim534>();
    rabbit->skeAnim = Skeleton(rabbit->gameObject());
    rabbit->mesh = rabbit->skeAnim->meshRenderer();
    rabbit->parentSprite = still;
    rabbit->animStart = "start";
    rabbit->animLoop = "idle";
    // One step is enough: the swap comes as the character starts, not at the end of its entrance.
    world.Step();
    EXPECT_FALSE(still->enabled());
    EXPECT_EQ(rabbit->mesh->sortingOrder, 37);
}

// At the end of the level both change moves one second after they are told.
TEST_F(EntranceDecorTest, AtTheEndTheDogFlexesAndTheRabbitWavesOneSecondLater) {
    auto* dog = Thing("Dog")->AddComponent<HDogGymerAnim534>();
    dog->skeAnim = Skeleton(dog->gameObject());
    dog->sfxEndGame = Clip("dog-end");
    dog->animStart = "start";
    dog->animLoopInGame = "idle";
    dog->animStartEndGame = "done";
    dog->animLoopEndGame = "done-loop";
    auto* rabbit = Thing("Rabbit")->AddComponent<HRabitRunnerAnim534>();
    rabbit->skeAnim = Skeleton(rabbit->gameObject());
    rabbit->endSfx = Clip("rabbit-end");
    rabbit->animStart = "start";
    rabbit->animLoop = "idle";
    rabbit->animEnd = "cry";
    // Takes both past the 0.6 s entrance, so OnEndGame meets them in their loop.
    world.StepSeconds(1);
    dog->OnEndGame();
    rabbit->OnEndGame();
    // Just short of the one second delay; the 0.1 s below carries both to 1.05 s. The dog's sound
    // is held back with its move.
    world.StepSeconds(0.95);
    EXPECT_EQ(Playing(dog->skeAnim.get()), "idle");
    EXPECT_EQ(Playing(rabbit->skeAnim.get()), "idle");
    EXPECT_FALSE(Heard("dog-end"));
    world.StepSeconds(0.1);
    EXPECT_EQ(Playing(dog->skeAnim.get()), "done");
    EXPECT_EQ(Playing(rabbit->skeAnim.get()), "cry");
    EXPECT_TRUE(Heard("dog-end"));
    EXPECT_TRUE(Heard("rabbit-end"));
    // The dog's end has two parts: at 1.45 s the first, begun at about 1 s, is over and its loop
    // has followed.
    world.StepSeconds(0.4);
    EXPECT_EQ(Playing(dog->skeAnim.get()), "done-loop");
    world.StepSeconds(2);
    EXPECT_EQ(Playing(rabbit->skeAnim.get()), "cry") << "its end move loops";
}

}  // namespace
}  // namespace game
