/*
 * Runs decor components in a world on simulated time and reads back what they show: the animation
 * on a skeleton, the active state of an object or the sprite of a renderer. Each test builds its
 * objects, fills the component's fields by hand and only then steps the world. Where a moment
 * matters, the checks sit just before and just after it. Tests with a case table put their cases
 * through one world in turn, so objects of earlier cases are still there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/AnimationState.h"
#include "levels/decor/BlinkingDecor.h"
#include "levels/decor/CatDecor493.h"
#include "levels/decor/EntranceLoopDecor.h"
#include "tests/levels/LevelPieces.h"

namespace game {
namespace {

class DecorTest : public testing::LevelPieces {
protected:
    /// Whether the animation on track 0 loops; false when none plays.
    static bool Looping(engine::SkeletonAnimation* skeleton) {
        // An empty track gives null, so false can mean a one-shot or nothing at all; the tests
        // check Playing first to tell the two apart.
        const engine::skeleton::TrackEntry* entry = skeleton->AnimationState()->GetCurrent(0);
        return entry && entry->loop;
    }
    /// A sprite of its own, owned by the run.
    static engine::Sprite* Frame(float width) {
        return engine::Sprite::Create(nullptr, engine::Rect(0, 0, width, 4), {0.5f, 0.5f});
    }
};

TEST_F(DecorTest, EntranceDecorPlaysItsEntranceOnceThenLoopsItsIdle) {
    struct Case {
        const char* name;
        // A function per case, because the idle field is animIdleLoop on the bed but animIdle on
        // the cat and the tree.
        std::function<void(engine::GameObject*, engine::SkeletonAnimation*)> add;
        /// The entrance is the test skeleton's 0.6 s "start"; the bed waits its own 0.7 s.
        double idleAt;
    };
    auto entrance = [](auto* decor, engine::SkeletonAnimation* skeleton) {
        decor->skeAnim = skeleton;
        decor->animAppear = "start";
    };
    const Case cases[] = {
        {"bed",
         [&](engine::GameObject* go, engine::SkeletonAnimation* s) {
             auto* bed = go->AddComponent<HBedAnim>();
             entrance(bed, s);
             bed->animIdleLoop = "idle";
         },
         0.7},
        {"cat",
         [&](engine::GameObject* go, engine::SkeletonAnimation* s) {
             auto* cat = go->AddComponent<HPlayAnimCat>();
             entrance(cat, s);
             cat->animIdle = "idle";
         },
         0.6},
        {"tree",
         [&](engine::GameObject* go, engine::SkeletonAnimation* s) {
             auto* tree = go->AddComponent<HPlayAnimTree>();
             entrance(tree, s);
             tree->animIdle = "idle";
         },
         0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = Thing(c.name);
        engine::SkeletonAnimation* skeleton = Skeleton(go);
        c.add(go, skeleton);
        world.Step();
        EXPECT_EQ(Playing(skeleton), "start");
        EXPECT_FALSE(Looping(skeleton));
        // For the cat this lands 0.55 s after the first step, inside the 0.6 s entrance; the next
        // 0.1 s brings it to 0.65 s, past the switch. The bed is read at 0.65 s and 0.75 s, around
        // its 0.7 s.
        world.StepSeconds(c.idleAt - 0.05);
        EXPECT_EQ(Playing(skeleton), "start");
        world.StepSeconds(0.1);
        EXPECT_EQ(Playing(skeleton), "idle");
        EXPECT_TRUE(Looping(skeleton));
    }
}

TEST_F(DecorTest, TheCatAndItsBedAnswerTheirBindingsAndStayStillUntilThen) {
    engine::GameObject* go = Thing("Cat");
    auto* cat = go->AddComponent<HCatAnim493>();
    cat->skeAnim = Skeleton(go);
    cat->animPlace = "place";
    cat->animIdle = "idle";
    cat->animEnd = "done";
    engine::GameObject* bedObject = Thing("CatBed");
    auto* bed = bedObject->AddComponent<HCatBedAnim>();
    bed->skeAnim = Skeleton(bedObject);
    bed->animPlace = "start";
    bed->animDone = "sit";
    world.StepSeconds(2);
    EXPECT_EQ(Playing(cat->skeAnim.get()), "");
    EXPECT_EQ(Playing(bed->skeAnim.get()), "");

    // No step lies between these calls and the checks, so the animation must be on the track when
    // OnPlaced returns.
    cat->OnPlaced();
    bed->OnPlaced();
    EXPECT_EQ(Playing(cat->skeAnim.get()), "place");
    EXPECT_EQ(Playing(bed->skeAnim.get()), "start");
    world.StepSeconds(0.55);  // the cat's place is 0.5 s, the bed's start 0.6 s
    EXPECT_EQ(Playing(cat->skeAnim.get()), "idle");
    EXPECT_TRUE(Looping(cat->skeAnim.get()));
    EXPECT_EQ(Playing(bed->skeAnim.get()), "start");
    world.StepSeconds(0.1);
    EXPECT_EQ(Playing(bed->skeAnim.get()), "sit");
    EXPECT_FALSE(Looping(bed->skeAnim.get())) << "the bed's last animation plays once";

    cat->OnEnd();
    EXPECT_EQ(Playing(cat->skeAnim.get()), "done");
    EXPECT_FALSE(Looping(cat->skeAnim.get()));
}

TEST_F(DecorTest, LightsSwapTheirShownStateAtEveryTickOfTheirCountdown) {
    struct Case {
        const char* name;
        bool lightEffect;
        bool onAtStart, offAtStart;
        bool withOff;
    };
    const Case cases[] = {
        {"led, one on one off", false, true, false, true},
        {"led, both on blink together", false, true, true, true},
        {"light without its off object", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* on = Thing("On", c.onAtStart);
        engine::GameObject* off = Thing("Off", c.offAtStart);
        HLedDecor* led =
            c.lightEffect ? Thing("Light")->AddComponent<HLightEffect>() : Thing("Led")->AddComponent<HLedDecor>();
        led->ledOn = on;
        if (c.withOff) led->ledOff = off;
        led->timeChangeSprite = 0.4f;
        // With a 0.4 s countdown the ticks fall at 0.4 s and 0.8 s; the reads at 0.35 s, 0.45 s
        // and 0.85 s see no swap, one and two.
        world.StepSeconds(0.35);
        EXPECT_EQ(on->activeSelf(), c.onAtStart);
        EXPECT_EQ(off->activeSelf(), c.offAtStart);
        world.StepSeconds(0.1);
        EXPECT_EQ(on->activeSelf(), !c.onAtStart);
        // A tick flips each object's own state, so two that start on go dark together. Without
        // ledOff the Off object is unknown to the light and keeps its state.
        EXPECT_EQ(off->activeSelf(), c.withOff ? !c.offAtStart : c.offAtStart);
        world.StepSeconds(0.4);
        EXPECT_EQ(on->activeSelf(), c.onAtStart);
        // Frozen while the game's time stands still.
        engine::Time::SetTimeScale(0);
        world.StepSeconds(1);
        EXPECT_EQ(on->activeSelf(), c.onAtStart);
        // The scale is static and outlives the case, so at 0 it would hold the next case's
        // countdown still.
        engine::Time::SetTimeScale(1);
        led->gameObject()->SetActive(false);
    }
}

TEST_F(DecorTest, TheHorseShowsItsPicturesInTurnFromTheSecondAndWraps) {
    engine::GameObject* go = Thing("Horse");
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    engine::Sprite* first = Frame(10);
    engine::Sprite* second = Frame(20);
    engine::Sprite* third = Frame(30);
    picture->sprite = first;
    auto* horse = go->AddComponent<HorseAnim>();
    horse->mainSprite = picture;
    horse->animSprite = {first, second, third};
    std::vector<engine::Sprite*> shown;
    // Each 0.5 s pass meets one change. The index goes 1, 2, wraps to 0 and ends at 1, so the
    // picture set at the start is first seen again on the third pass.
    for (int tick = 0; tick < 4; ++tick) {
        world.StepSeconds(0.5);
        shown.push_back(picture->sprite.get());
    }
    EXPECT_EQ(shown, (std::vector<engine::Sprite*>{second, third, first, second}));
    EXPECT_EQ(horse->indexSprite, 1);
}

TEST_F(DecorTest, AHorseWithoutPicturesKeepsItsSpriteAndRuns) {
    engine::GameObject* go = Thing("Horse");
    auto* picture = go->AddComponent<engine::SpriteRenderer>();
    engine::Sprite* only = Frame(10);
    picture->sprite = only;
    auto* horse = go->AddComponent<HorseAnim>();
    horse->mainSprite = picture;
    // Time for four of the 0.5 s changes seen with pictures; with an empty list none may touch the
    // sprite or move the index.
    world.StepSeconds(2);
    EXPECT_EQ(picture->sprite.get(), only);
    EXPECT_EQ(horse->indexSprite, 0);
}

}  // namespace
}  // namespace game
