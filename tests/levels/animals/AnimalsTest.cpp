/*
 * Exercises the animal items of the rooms through picking, dropping and hint flights, and checks
 * their sorting orders, the animation on track 0 and the arrival events. Make builds an animal
 * with its place and the test skeleton, then Pick, Drop or Hint drives it. Moves and animation
 * chains advance as the world is stepped, so a check made right after a call sees what that call
 * did by itself. HRoomItemBase::layer is static and carries over from one animal to the next, so
 * the test that compares orders sets it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/skeleton/AnimationState.h"
#include "levels/animals/HDrDog533.h"
#include "levels/animals/HWumbaItem422.h"
#include "levels/animals/PlainAnimals.h"
#include "levels/animals/RoutineAnimals.h"
#include "tests/levels/LevelPieces.h"

namespace game {
namespace {

using Events = std::vector<std::string>;

// The same view of an animal whatever its class, so that one table can hold factories for
// different types. The pointers own nothing.
struct Animal {
    HRoomItemBase* item = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
};

class AnimalsTest : public testing::LevelPieces {
protected:
    /// An animal at (0.2, 0) whose place lies at (0, 0) with sorting order 7; its skeleton sits
    /// on a child object, whose renderer is the animal's mesh.
    template <typename T>
    std::pair<T*, Animal> Make() {
        // Overwritten by each Make, so the field names the place of the animal made last.
        place = Place({0, 0, 0}, 7);
        auto* item = Item<T>({0.2f, 0, 0}, {place});
        engine::GameObject* body = engine::GameObject::Create("Skeleton", item->transform());
        engine::SkeletonAnimation* skeleton = Skeleton(body);
        item->meshRenderer = skeleton->meshRenderer();
        // Inside a template, a requires test on a member the class lacks is false and the
        // assignment is discarded. That lets one body serve animals with different sets of fields.
        if constexpr (requires { item->skeAnim; }) item->skeAnim = skeleton;
        // The test skeleton's names, for the fields each animal has.
        if constexpr (requires { item->animPick; }) item->animPick = "pick";
        if constexpr (requires { item->animSit; }) item->animSit = "sit";
        if constexpr (requires { item->animSleep; }) item->animSleep = "sleep";
        if constexpr (requires { item->animPlace; }) item->animPlace = "place";
        if constexpr (requires { item->animIdle; }) item->animIdle = "idle";
        if constexpr (requires { item->animDone; }) item->animDone = "done";
        if constexpr (requires { item->animDoneLoop; }) item->animDoneLoop = "done-loop";
        if constexpr (requires { item->animStart; }) item->animStart = "start";
        // The skeleton has no separate animation for this field or the next, so they share "idle"
        // and "sit" with others. A check by name cannot tell such fields apart.
        if constexpr (requires { item->animIdle2; }) item->animIdle2 = "idle";
        if constexpr (requires { item->animIdle1Chair; }) item->animIdle1Chair = "sit";
        if constexpr (requires { item->animCry; }) item->animCry = "cry";
        return {item, Animal{item, skeleton->meshRenderer(), skeleton}};
    }
    // Presses without releasing: the item stays picked until the test calls Drop.
    void Pick(HRoomItemBase* item) {
        engine::PointerEventData data;
        item->MouseDown(data);
    }
    // Starts the flight and returns; the caller must step the world past its end, hence the 2
    // seconds most tests use.
    void Hint(HRoomItemBase* item) {
        item->SetIsAppeared(true);
        item->OnBeAppliedMoveBooster();
    }

    HPlaceHolder* place = nullptr;
};

TEST_F(AnimalsTest, EveryAnimalsSkeletonTakesItsSpritesOrderOnPickHintAndPlacement) {
    // Factories rather than finished animals, because each row needs two fresh ones, made after
    // the layer is set.
    const std::vector<std::pair<const char*, std::function<Animal()>>> family{
        {"mascot", [this] { return Make<HWumbaItem422>().second; }},
        {"pig 468", [this] { return Make<HPigControl>().second; }},
        {"cat", [this] { return Make<HCatItem470>().second; }},
        {"snake", [this] { return Make<HSnake493>().second; }},
        {"rabbit 494", [this] { return Make<HRabit494>().second; }},
        {"bear", [this] { return Make<HBear504>().second; }},
        {"rabbit 505", [this] { return Make<HRabit505>().second; }},
        {"bird", [this] { return Make<HWumbaBird532>().second; }},
        {"pig 533", [this] { return Make<HPig533>().second; }},
        {"dog", [this] { return Make<HDrDog533>().second; }},
    };
    for (const auto& [name, make] : family) {
        SCOPED_TRACE(name);
        // Picking raises the shared layer by one, 40 to 41, and both the skeleton's mesh and the
        // sprite take the new value. Placement then gives both the place's own order, 7.
        HRoomItemBase::layer = 40;
        Animal byHand = make();
        Pick(byHand.item);
        EXPECT_EQ(HRoomItemBase::layer, 41);
        EXPECT_EQ(byHand.mesh->sortingOrder, 41);
        EXPECT_EQ(byHand.item->sprite->sortingOrder, 41);
        world.Step();
        byHand.item->transform()->SetPosition({0.1f, 0, 0});
        Drop(byHand.item);
        EXPECT_TRUE(byHand.item->IsCorrect());
        // The dog deactivates itself once placed, so its orders are not compared.
        if (byHand.item->gameObject()->activeSelf()) {
            EXPECT_EQ(byHand.mesh->sortingOrder, 7);
            EXPECT_EQ(byHand.item->sprite->sortingOrder, 7);
        }
        // Placement leaves the shared layer where the pick put it.
        EXPECT_EQ(HRoomItemBase::layer, 41);

        // A different start from the first half, so that a leftover 41 cannot pass for the 51
        // expected here.
        HRoomItemBase::layer = 50;
        Animal flown = make();
        Hint(flown.item);
        EXPECT_EQ(flown.mesh->sortingOrder, 51);
        EXPECT_EQ(flown.item->sprite->sortingOrder, 51);
        world.StepSeconds(2);
        EXPECT_TRUE(flown.item->IsCorrect());
        if (flown.item->gameObject()->activeSelf()) {
            EXPECT_EQ(flown.mesh->sortingOrder, 7);
            EXPECT_EQ(flown.item->sprite->sortingOrder, 7);
        }
        for (const Animal& animal : {byHand, flown}) animal.item->gameObject()->SetActive(false);
    }
}

TEST_F(AnimalsTest, TheMascotStartsUprightSleepsWhenRefusedAndSitsWhenPlaced) {
    auto [mascot, animal] = Make<HWumbaItem422>();
    EXPECT_EQ(mascot->transform()->rotation(), engine::Quaternion::identity());
    Pick(mascot);
    EXPECT_EQ(Playing(animal.skeleton), "pick");
    world.StepSeconds(0.3);
    // Too far from the place at the origin to be accepted, unlike the 0.1 used for the second
    // drop.
    mascot->transform()->SetPosition({2, 2, 0});
    Drop(mascot);
    world.StepSeconds(0.5);
    EXPECT_FALSE(mascot->IsCorrect());
    EXPECT_TRUE(mascot->isFloating);
    EXPECT_EQ(Playing(animal.skeleton), "sleep");
    EXPECT_EQ(mascot->transform()->rotation(), engine::Quaternion::identity());

    Pick(mascot);
    EXPECT_EQ(Playing(animal.skeleton), "pick");
    mascot->transform()->SetPosition({0.1f, 0, 0});
    Drop(mascot);
    // Sitting shows within the drop itself, while the move to the place still needs the 0.2 s
    // stepped below.
    EXPECT_EQ(Playing(animal.skeleton), "sit");
    world.StepSeconds(0.2);
    EXPECT_EQ(mascot->transform()->position(), (engine::Vector3{0, 0, 0}));

    auto [flown, flownAnimal] = Make<HWumbaItem422>();
    Hint(flown);
    EXPECT_EQ(Playing(flownAnimal.skeleton), "pick");
    world.StepSeconds(2);
    EXPECT_EQ(Playing(flownAnimal.skeleton), "sit");
}

TEST_F(AnimalsTest, PlayAnimIgnoresTheAnimationLastAskedForEvenWhenAnotherShowsSince) {
    auto [mascot, animal] = Make<HWumbaItem422>();
    Pick(mascot);
    world.StepSeconds(0.2);
    // A pick cut off without a drop, then a second pick: the animation runs on.
    Pick(mascot);
    const engine::skeleton::TrackEntry* entry = animal.skeleton->AnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    // A restarted animation would be back at 0; about 0.2 s on the track shows that the second
    // pick left it running.
    EXPECT_GT(entry->trackTime, 0.15f);
    // Changes the track without going through PlayAnim, whose last request is still "pick". Asking
    // for "pick" again is therefore ignored and "idle" stays, while "sleep" differs from that
    // request and gets through.
    animal.skeleton->AnimationState()->SetAnimation(0, "idle", true);
    mascot->PlayAnim("pick", false);
    EXPECT_EQ(Playing(animal.skeleton), "idle");
    mascot->PlayAnim("sleep", true);
    EXPECT_EQ(Playing(animal.skeleton), "sleep");

    auto [rabbit, rabbitAnimal] = Make<HRabit505>();
    rabbit->PlayAnim("start", false);
    rabbitAnimal.skeleton->AnimationState()->SetAnimation(0, "idle", true);
    rabbit->PlayAnim("start", false);
    EXPECT_EQ(Playing(rabbitAnimal.skeleton), "idle");
}

TEST_F(AnimalsTest, PlacedAnimalsPlayTheirChainsByHandAndAfterAHintFlight) {
    using Timeline =
        std::vector<std::pair<double, std::string>>;  // seconds to step, then what shows
    // Steps add up along a timeline. The snake by hand is checked at 0.1, 0.2 and 0.7 s: its snap
    // ends at 0.15 s and starts "place", which lasts 0.5 s, so "idle" follows at about 0.65 s.
    struct Case {
        const char* name;
        std::function<Animal()> make;
        bool byHint;
        Timeline timeline;
    };
    auto snake = [this] { return Make<HSnake493>().second; };
    auto rabbit494 = [this] { return Make<HRabit494>().second; };
    auto rabbit505 = [this] { return Make<HRabit505>().second; };
    auto bear = [this] { return Make<HBear504>().second; };
    auto bird = [this] { return Make<HWumbaBird532>().second; };
    // The snap's move ends 0.15 s after the drop; a Hint flight ends 1.8 s after it starts.
    const std::vector<Case> table{
        {"snake by hand", snake, false, {{0.1, ""}, {0.1, "place"}, {0.5, "idle"}}},
        {"snake by hint", snake, true, {{1.85, "place"}, {0.5, "idle"}}},
        {"rabbit 494 by hand",
         rabbit494,
         false,
         {{0.1, ""}, {0.1, "place"}, {0.5, "done"}, {0.4, "done-loop"}}},
        {"rabbit 494 by hint",
         rabbit494,
         true,
         {{1.7, ""}, {0.15, "place"}, {0.5, "done"}, {0.45, "done-loop"}}},
        {"rabbit 505 by hand", rabbit505, false, {{0, "start"}, {0.7, "idle"}}},
        {"rabbit 505 by hint", rabbit505, true, {{1.85, "start"}, {0.65, "idle"}}},
        {"bear by hand", bear, false, {{0.1, ""}, {0.1, "idle"}}},
        {"bear by hint", bear, true, {{1.85, "idle"}}},
        {"bird by hand", bird, false, {{0.1, ""}, {0.1, "idle"}}},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        Animal animal = row.make();
        if (row.byHint) {
            Hint(animal.item);
        } else {
            animal.item->transform()->SetPosition({0.1f, 0, 0});
            Drop(animal.item);
        }
        for (const auto& [seconds, shown] : row.timeline) {
            // A zero entry is checked straight after the drop with no frame between, which shows
            // that rabbit 505 starts its chain without waiting for the snap.
            if (seconds > 0) world.StepSeconds(seconds);
            EXPECT_EQ(Playing(animal.skeleton), shown) << "after " << seconds << " s more";
        }
        EXPECT_TRUE(animal.item->IsCorrect());
        animal.item->gameObject()->SetActive(false);
    }
}

TEST_F(AnimalsTest, TheSnakeStartsItsChainBeforeItsArrivalEventsAndTheRabbitAfterThem) {
    for (bool snake : {true, false}) {
        SCOPED_TRACE(snake ? "snake" : "rabbit 494");
        Animal animal = snake ? Make<HSnake493>().second : Make<HRabit494>().second;
        // Differs from the empty name expected of the rabbit, so a listener that was not called
        // fails for both animals.
        std::string atArrival = "unset";
        animal.item->OnEndSnap.Add([&](HRoomItemBase*) { atArrival = Playing(animal.skeleton); });
        Drop(animal.item);
        world.StepSeconds(0.2);
        // When the event fires the snake already shows "place" and the rabbit's track is still
        // empty; by the end of the step both show it.
        EXPECT_EQ(atArrival, snake ? "place" : "");
        EXPECT_EQ(Playing(animal.skeleton), "place");
        animal.item->gameObject()->SetActive(false);
    }
}

TEST_F(AnimalsTest, TheDogVanishesWithItsChairAndItsSeatedPictureShowsInTheSameFrame) {
    for (bool byHint : {false, true}) {
        SCOPED_TRACE(byHint ? "hint" : "hand");
        auto [dog, animal] = Make<HDrDog533>();
        engine::GameObject* chair = Thing("Chair");
        dog->chair = chair;
        // Hidden beforehand, so that finding it active at the end proves the dog's placement
        // showed it.
        place->gameObject()->SetActive(false);
        events.clear();
        if (byHint) {
            Hint(dog);
            world.StepSeconds(2);
            EXPECT_EQ(Playing(animal.skeleton), "sit");
        } else {
            Drop(dog);
            // By hand the whole sequence completes inside Drop, without a step, and the dog stays
            // at 0.2 instead of moving to the place.
            EXPECT_EQ(events, (Events{"OnDoneSort", "OnEndSnap", "OnFinish"}));
            EXPECT_TRUE(dog->isBlocked);
            EXPECT_EQ(dog->transform()->position(), (engine::Vector3{0.2f, 0, 0}));
        }
        EXPECT_TRUE(dog->IsCorrect());
        EXPECT_FALSE(dog->gameObject()->activeSelf());
        EXPECT_FALSE(chair->activeSelf());
        EXPECT_TRUE(place->gameObject()->activeSelf());
    }
}

TEST_F(AnimalsTest, ThePigOf533CriesWhenItsRoomAsksAndIsBlockedOncePlaced) {
    auto [pig, animal] = Make<HPig533>();
    pig->PlayAnimCry();
    EXPECT_EQ(Playing(animal.skeleton), "cry");
    EXPECT_TRUE(animal.skeleton->AnimationState()->GetCurrent(0)->loop);
    Drop(pig);
    // Blocking and the disabled collider take effect at the drop, before the snap's move has
    // ended.
    EXPECT_TRUE(pig->isBlocked);
    EXPECT_FALSE(pig->coll2d->enabled());
    world.StepSeconds(0.2);
    EXPECT_EQ(pig->transform()->position(), (engine::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace game
