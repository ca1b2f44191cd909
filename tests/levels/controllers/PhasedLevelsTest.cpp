/*
 * Checks three rooms whose work comes in phases: glass, trash and a box in Level508; papers, a
 * camera move, a box and a tutorial in Level470; boxes released floor by floor in Level507. Small
 * helpers make the hidden and the throwable pieces, and the build callbacks give these to the
 * controller while keeping pointers for the tests. The tests act by calling pointer handlers or
 * Place, then step the clock to just before and just after the next phase is due. The last test
 * takes the end scenes of all three rooms through one common timeline.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/storage/Prefs.h"
#include "frameworks/zarim/ZarimStatic.h"
#include "levels/controllers/Level470.h"
#include "levels/controllers/Level507.h"
#include "levels/controllers/Level508.h"
#include "tests/frameworks/zarim/ZarimLevel.h"
#include "tests/levels/AtAwake.h"
#include "tests/levels/controllers/LevelTestRooms.h"

namespace game {
namespace {

using testing::AtAwake;
using testing::ZarimLevel;

// The 20 s openings must still be playing when the win screen is checked: Level508's scene starts
// at about 1 s and is checked at 14.3 s. "1start" takes 1 s instead, so the cat has long passed to
// "2loop" at its check at 7.8 s.
constexpr std::string_view kEndSceneJson = R"json({
  "name": "end-scene",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "05-endgame-start", "duration": 20},
    {"name": "06-endgame-loop", "duration": 1},
    {"name": "1start", "duration": 1},
    {"name": "2loop", "duration": 1},
    {"name": "1-anim-start", "duration": 20},
    {"name": "1-loop", "duration": 1}
  ]
})json";

constexpr testing::TestSkeletons kSkeletons{"ske-end-scene-test", kEndSceneJson};

engine::GameObject* Thing(const std::string& name, bool active) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(active);
    return go;
}

/// A skeleton kept out of the room until its scene shows it.
engine::SkeletonAnimation* HiddenSkeleton(const std::string& name) {
    // The skeleton is initialised while its object is active and hidden afterwards, so it is ready
    // when its scene shows it.
    engine::SkeletonAnimation* skeleton = kSkeletons.Skeleton(name);
    skeleton->gameObject()->SetActive(false);
    return skeleton;
}

/// A box kept out of the room until its phase shows it.
HOpenBoxBase* HiddenBox(const std::string& name) {
    // The object is inactive before the box component is added, so the box is not on show at any
    // point of the build.
    return Thing(name, false)->AddComponent<HOpenBoxBase>();
}

/// A bin whose opening spans x 4 to 6 and y 1 to 3, on a stand so that its local height is 0.
engine::BoxCollider2D* BinOpening(engine::Transform*& bin) {
    engine::GameObject* stand = engine::GameObject::Create("BinStand");
    stand->transform()->SetPosition({5, 2, 0});
    // As a child at the stand's origin, the bin reads y 0 in local position, which the bob's
    // checks use, and (5, 2) in world position, which the throws and the slide use.
    engine::GameObject* body = engine::GameObject::Create("Bin", stand->transform());
    bin = body->transform();
    auto* opening = body->AddComponent<engine::BoxCollider2D>();
    opening->size = {2, 2};
    opening->isTrigger = true;
    return opening;
}

template <typename T>
T* ThrownPiece(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.5f};
    auto* piece = go->AddComponent<T>();
    piece->InitCollAndSprite();
    return piece;
}

/// Lets the piece go at `at`, as a release there does; a blocked piece ignores it.
void LetGo(ThrowablePiece& piece, engine::Vector3 at) {
    // The release comes without a press or drag. An accepted piece answers IsDone at once, while
    // the room's next phase needs stepped time.
    piece.Tf()->SetPosition(at);
    engine::PointerEventData data;
    piece.MouseUp(data);
}

// The glass breaks on the press, so no release is sent. The room's answer is looked for two frames
// later.
void Tap(HBreakGlass508& glass) {
    engine::PointerEventData data;
    glass.MouseDown(data);
}

// Level 508: glass, then trash, then the one box.
class Level508Test : public ::testing::Test {
protected:
    // The build callback writes into the members declared below. They must be initialised before
    // it runs and must last as long as the level, which is why w stands last among them.
    Level508Test()
        : w(kSkeletons.Room<Level508>(2, [this](Level508& r) {
              for (int i = 0; i < 2; ++i) {
                  auto* glass = ThrownGlass("Glass" + std::to_string(i));
                  r.glasses.emplace_back(glass);
                  glasses.push_back(glass);
              }
              engine::BoxCollider2D* opening = BinOpening(bin);
              for (int i = 0; i < 2; ++i) {
                  // The pieces lie at (-4, 0) and (-4, 1.5), far from the opening at x 4 to 6, so
                  // none is in the bin until LetGo moves it there.
                  auto* trash = ThrownPiece<HTrash508>("Trash" + std::to_string(i), {-4, 1.5f * static_cast<float>(i), 0});
                  trash->sizeBin = opening;
                  // The bin itself serves as both points of the throw, so the scene needs no
                  // separate targets.
                  trash->placeHolder = bin;
                  trash->targetToStartThrow = bin;
                  r.trashes.emplace_back(trash);
                  trashes.push_back(trash);
              }
              bin->gameObject()->SetActive(false);
              r.bin = bin;
              box = HiddenBox("Box");
              // A second box in the configuration, there to show that the room leaves it hidden.
              second = HiddenBox("Unused");
              r.levelConfig.boxes = {box, second};
              r.skeAnimFish = fish = HiddenSkeleton("Fish");
              r.rainyEffect = rain = Thing("Rain", false);
          })) {}

    static HBreakGlass508* ThrownGlass(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        auto* glass = go->AddComponent<HBreakGlass508>();
        glass->sprite = go->AddComponent<engine::SpriteRenderer>();
        glass->coll2d = go->AddComponent<engine::BoxCollider2D>();
        return glass;
    }
    // The two frames let the room notice the last pane and release the trash and the bin.
    void BreakAll() {
        for (HBreakGlass508* glass : glasses) Tap(*glass);
        w.world.StepFrames(2);
    }
    void ThrowAll() {
        // (5, 2) is the centre of the opening. Blocked pieces ignore the release, so BreakAll or
        // its equivalent has to come first.
        for (HTrash508* trash : trashes) LetGo(*trash, {5, 2, 0});
    }

    std::vector<HBreakGlass508*> glasses;
    std::vector<HTrash508*> trashes;
    engine::Transform* bin = nullptr;
    HOpenBoxBase* box = nullptr;
    HOpenBoxBase* second = nullptr;
    engine::SkeletonAnimation* fish = nullptr;
    engine::GameObject* rain = nullptr;
    ZarimLevel w;
};


TEST_F(Level508Test, TheTrashWaitsForTheLastPaneAndTheBoxComesWhileTheBinSlidesAway) {
    w.StartRoom();
    // The release is inside the opening, where a free piece would be done at once, so the block is
    // what stops it.
    LetGo(*trashes[0], {5, 2, 0});
    EXPECT_FALSE(trashes[0]->IsDone()) << "no trash before the glass";
    Tap(*glasses[0]);
    w.world.StepFrames(2);
    EXPECT_TRUE(trashes[0]->isBlocked) << "one pane still stands";
    EXPECT_FALSE(bin->gameObject()->activeSelf());
    Tap(*glasses[1]);
    w.world.StepFrames(2);
    EXPECT_FALSE(trashes[0]->isBlocked);
    EXPECT_TRUE(bin->gameObject()->activeSelf());

    ThrowAll();
    ASSERT_TRUE(trashes[0]->IsDone() && trashes[1]->IsDone());
    // Counted from the throws, the box is hidden at 0.95 s and out at 1.05 s. With the box due 0.5
    // s into the slide, the slide itself starts at about 0.5 s. By 3.15 s the bin is at x -20 and
    // hidden.
    w.world.StepSeconds(0.95);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(box->gameObject()->activeSelf()) << "0.5 s into the slide";
    EXPECT_TRUE(bin->gameObject()->activeSelf()) << "the bin is still sliding";
    // The slide goes from x 5 to x -20, so a value strictly between the two shows the bin on its
    // way.
    EXPECT_GT(bin->position().x, -20);
    EXPECT_LT(bin->position().x, 5);
    w.world.StepSeconds(2.1);
    EXPECT_FALSE(bin->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bin->position().x, -20);
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "only the first box is ever shown";
}

TEST_F(Level508Test, TheBinBobsFromItsArrivalToTheFirstThrowThenRestsForGood) {
    w.StartRoom();
    BreakAll();
    // The bin is stretched and raised at the same time; both checks ask for 0.01 above rest, more
    // than rounding could give.
    w.world.StepSeconds(0.15);
    EXPECT_GT(bin->localScale().y, 1.01f);
    EXPECT_GT(bin->localPosition().y, 0.01f);
    // One piece is kept back on purpose: after the last throw the bin would slide away, and the
    // checks on its rest would no longer stand alone.
    LetGo(*trashes[0], {5, 2, 0});
    w.world.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(bin->localScale().y, 1);
    EXPECT_FLOAT_EQ(bin->localPosition().y, 0);
    w.world.StepSeconds(1);
    EXPECT_FLOAT_EQ(bin->localScale().y, 1) << "the bob never starts again";
    EXPECT_FALSE(box->gameObject()->activeSelf()) << "one piece is still out";
}

// Level 470: paper, then the camera, the boxes and the paused tutorial.
class Level470Test : public ::testing::Test {
protected:
    // The default gives the plain tests a constructor without arguments; the parameterised ones
    // below pass their own value.
    explicit Level470Test(bool tutorialDone = false)
        : w(kSkeletons.Room<Level470>(2, [this, tutorialDone](Level470& r) {
              // Written on each build, for either value, so the result does not depend on what an
              // earlier test stored.
              engine::Prefs::SetInt(ZarimStatic::KEY_TUT_MOVE_CAMERA, tutorialDone ? 1 : 0);
              engine::GameObject* stand = engine::GameObject::Create("BinStand");
              bin = engine::GameObject::Create("Bin", stand->transform())->transform();
              // The test expects the bin to rest at this same height and scale, y -2.901 and 1.2,
              // unlike Level508's bin, which rests at 0 and 1.
              bin->SetLocalPosition({-2, -2.901f, 0});
              bin->SetLocalScale({1, 1.2f, 1});
              engine::Transform* target = engine::GameObject::Create("Target")->transform();
              target->SetPosition({-2, 0, 0});
              for (int i = 0; i < 2; ++i) {
                  // The papers start 3 units left of the target; LetGo at (-2, 0) puts them right
                  // on it.
                  auto* paper = ThrownPiece<HPaperTrash>("Paper" + std::to_string(i), {-5, 0, 0});
                  paper->target = target;
                  r.trashes.emplace_back(paper);
                  papers.push_back(paper);
              }
              r.bin = bin;
              box = HiddenBox("Box");
              r.levelConfig.boxes = {box};
              r.tutMoveCamera = tut = engine::GameObject::Create("Tut")->AddComponent<HTutMoveCamera>();
          })) {}

    Level470& room() { return w.room<Level470>(); }
    GameState State() { return room().gameState().state; }
    void ThrowAll() {
        for (HPaperTrash* paper : papers) LetGo(*paper, {-2, 0, 0});
    }
    // The touch goes through the world's input and not to one object's handler, because the
    // tutorial ends on a touch of the screen.
    void TouchScreen() { w.world.Tap({10, 10}); }

    std::vector<HPaperTrash*> papers;
    engine::Transform* bin = nullptr;
    HOpenBoxBase* box = nullptr;
    HTutMoveCamera* tut = nullptr;
    ZarimLevel w;
};

TEST_F(Level470Test, PapersGoInFromTheFirstFrameAndTheBoxesComeAfterTheCameraMove) {
    // StartLevel lets the intro run, so at 0.5 s the state is still Loading and the paper is
    // thrown before play begins.
    w.StartLevel(3, "ZarimRoom");
    w.world.StepSeconds(0.5);
    LetGo(*papers[0], {-2, 0, 0});
    EXPECT_TRUE(papers[0]->IsDone()) << "the level never blocks its papers";
    EXPECT_EQ(room().gameState().state, GameState::Loading) << "still in the intro";
    w.world.StepSeconds(2);
    EXPECT_FLOAT_EQ(bin->localPosition().y, -2.901f);
    EXPECT_FLOAT_EQ(bin->localScale().y, 1.2f);
    const float startX = engine::Camera::main()->transform()->position().x;

    LetGo(*papers[1], {-2, 0, 0});
    // Counted from the last paper, the camera is still at 1.25 s. At 2.35 s it has moved right
    // with the box still hidden, at 2.45 s the box is out, and at 2.9 s the tutorial has paused
    // the level.
    w.world.StepSeconds(1.25);
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform()->position().x, startX) << "0.3 s, the stars, 1 s";
    w.world.StepSeconds(1.1);
    EXPECT_GT(engine::Camera::main()->transform()->position().x, startX);
    EXPECT_TRUE(room().Cam()->allowMoveCamera);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    EXPECT_NE(State(), GameState::Pause);
    w.world.StepSeconds(0.45);
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_TRUE(tut->isStartTut);
    // Set by hand so that the touch has something to clear: ending the tutorial must unblock the
    // box as well as lift the pause.
    box->isBlock = true;
    TouchScreen();
    w.world.StepFrames(2);
    EXPECT_NE(State(), GameState::Pause);
    EXPECT_FALSE(box->isBlock);
}

// The first two flags set the scene before the tutorial is due. The other two say whether the
// level is paused 3 s after the throws and again after a touch.
struct PauseCase {
    const char* name;
    bool tutorialDone;
    bool popupPaused;
    bool pausedDuringTutorial;
    bool pausedAfterTouch;
};

class Level470PauseTest : public Level470Test, public ::testing::WithParamInterface<PauseCase> {
protected:
    // The flag goes through the base constructor because the preference is written while the room
    // is being built.
    Level470PauseTest() : Level470Test(GetParam().tutorialDone) {}
};

TEST_P(Level470PauseTest, TheTutorialsPauseLeavesAPopupsPauseAlone) {
    const PauseCase& c = GetParam();
    w.StartRoom();
    const GameState before = State();
    ThrowAll();
    // The clock stops between the box, out at 2.45 s, and the tutorial, which has paused the level
    // by 2.9 s. The popup's pause therefore comes first.
    w.world.StepSeconds(2.5);
    // A popup that pauses the level just before the tutorial does.
    if (c.popupPaused) room().CallPause();
    w.world.StepSeconds(0.5);
    EXPECT_EQ(State() == GameState::Pause, c.pausedDuringTutorial);
    TouchScreen();
    w.world.StepFrames(2);
    EXPECT_EQ(State() == GameState::Pause, c.pausedAfterTouch);
    // The tutorial's own flag must be off in all four cases, even where the popup still holds the
    // level.
    EXPECT_FALSE(room().IsPausedForTutorial());
    if (c.popupPaused) {
        room().CallUnPause();
        EXPECT_EQ(State(), before) << "the popup's close gives the level back";
    }
}

// In "FirstPass" the tutorial alone pauses the level, so the touch frees it. In "UnderAPopup" the
// touch ends the tutorial, but the level stays paused until CallUnPause. The names become part of
// the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Level470, Level470PauseTest,
                         ::testing::Values(PauseCase{"FirstPass", false, false, true, false},
                                           PauseCase{"DoneBefore", true, false, false, false},
                                           PauseCase{"UnderAPopup", false, true, true, true},
                                           PauseCase{"DoneBeforeUnderAPopup", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 507: floor by floor.
class CountingBox : public HOpenBoxBase {
public:
    // A count, because a box released twice would look the same through activeSelf as one released
    // once.
    int appeared = 0;
    // The call is passed on so that the box still appears as an ordinary one does.
    void OnAppear() override {
        ++appeared;
        HOpenBoxBase::OnAppear();
    }
};

TEST(Level507, EachFloorReleasesTheNextBoxOnceAndTheBaseGoesWithTheThirdBox) {
    std::vector<CountingBox*> boxes;
    engine::GameObject* wall = nullptr;
    engine::GameObject* base = nullptr;
    // Four items are asked for but three are given to floors. The fourth is not placed, so the
    // room stays unfinished and no outro cuts in.
    ZarimLevel w(kSkeletons.Room<Level507>(4, [&](Level507& r) {
        for (int i = 0; i < 3; ++i)
            boxes.push_back(Thing("Box" + std::to_string(i), false)->AddComponent<CountingBox>());
        r.levelConfig.boxes = {boxes[0], boxes[1], boxes[2]};
        r.wallOn2ndFloor = wall = Thing("Wall", false);
        r.boxBase = base = Thing("Base", true);
        // The room's items exist once the build is done, before any first frame.
        r.gameObject()->AddComponent<AtAwake>()->run = [&r] {
            // The first floor needs items 0 and 1, the second needs item 2 alone.
            r.items1 = {r.levelConfig.items[0], r.levelConfig.items[1]};
            r.items2 = {r.levelConfig.items[2]};
        };
    }));
    w.StartRoom();
    EXPECT_EQ(boxes[0]->appeared, 1);
    EXPECT_EQ(boxes[1]->appeared + boxes[2]->appeared, 0);

    w.Place(0);
    // A full second is over twice the delay seen after a finished floor, so a closed box here
    // means that one item is not enough.
    w.world.StepSeconds(1);
    EXPECT_EQ(boxes[1]->appeared, 0);
    w.Place(1);
    // The box and the wall are absent at 0.35 s and present at 0.45 s, which puts both at about
    // 0.4 s after the floor's last item.
    w.world.StepSeconds(0.35);
    EXPECT_EQ(boxes[1]->appeared, 0);
    EXPECT_FALSE(wall->activeSelf());
    w.world.StepSeconds(0.1);
    EXPECT_EQ(boxes[1]->appeared, 1);
    EXPECT_TRUE(wall->activeSelf());
    // Reports the same item finished again while its floor is already complete. The full second
    // gives a second release time to show in the count.
    w.item(1).OnFinish.Invoke(&w.item(1));
    w.world.StepSeconds(1);
    EXPECT_EQ(boxes[1]->appeared, 1) << "the floor opens the next one once";

    w.Place(2);
    w.world.StepSeconds(0.45);
    EXPECT_EQ(boxes[2]->appeared, 1);
    // The end of the second box's push must leave the base in place; only the third box's hides
    // it.
    boxes[1]->OnEndPushAllItem.Invoke();
    EXPECT_TRUE(base->activeSelf());
    boxes[2]->OnEndPushAllItem.Invoke();
    EXPECT_FALSE(base->activeSelf());
}

TEST(PhasedLevels, TheEndSceneStartsAtTheCameraMovesEndAndTheWinComesAtTheOutrosFixedTime) {
    struct Case {
        const char* name;
        float delay;
        std::function<ZarimLevel::Options()> room;
        /// The end scene has begun; where it stands when the win screen opens.
        std::function<bool()> begun;
        // Evaluated when called, so it sees the pointers that the current room's callback has
        // stored.
        std::function<bool()> atWin;
    };
    // One pair of pointers serves all three rooms. Each callback overwrites both before they are
    // read; what the previous case left points into a level already destroyed.
    engine::GameObject* probe = nullptr;
    engine::SkeletonAnimation* actor = nullptr;
    const Case cases[] = {
        {"508", 12,
         [&] {
             // The rooms get just the pieces their end scenes use. With no glass, trash or boxes
             // set up, placing the two items is enough to finish them.
             return kSkeletons.Room<Level508>(2, [&](Level508& r) {
                 r.rainyEffect = probe = Thing("Rain", false);
                 r.skeAnimFish = actor = HiddenSkeleton("Fish");
             });
         },
         [&] { return probe->activeSelf(); },
         [&] { return actor->gameObject()->activeSelf() && actor->AnimationName() == "05-endgame-start"; }},
        {"470", 5.5f,
         [&] {
             return kSkeletons.Room<Level470>(2, [&](Level470& r) {
                 r.windowEndGame = probe = Thing("WindowOpen", false);
                 r.catAnim = actor = HiddenSkeleton("Cat");
             });
         },
         [&] { return probe->activeSelf(); }, [&] { return actor->AnimationName() == "2loop"; }},
        {"507", 3,
         [&] {
             return kSkeletons.Room<Level507>(2, [&](Level507& r) {
                 // The chair starts visible and the scene hides it, so this case's begun test is
                 // the reverse of the other two.
                 r.chair = probe = Thing("Chair", true);
                 r.skeAnim = actor = HiddenSkeleton("Grandma");
             });
         },
         [&] { return !probe->activeSelf(); }, [&] { return actor->AnimationName() == "1-anim-start"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZarimLevel w(c.room());
        w.StartRoom();
        EXPECT_FLOAT_EQ(w.room<OutroCutsceneLevel>().OutroDelay(), c.delay);
        w.Place(0);
        w.Place(1);
        // The outro's 1 s camera move, the delay, then the zoom of about 1 s.
        w.world.StepSeconds(0.95);
        // At 0.95 s the camera is still moving and the scene must wait; at 1.05 s the move is over
        // and the scene has begun.
        EXPECT_FALSE(c.begun());
        w.world.StepSeconds(0.1);
        EXPECT_TRUE(c.begun());
        // The clock reaches the delay plus 0.9 s, 0.1 s short of the zoom: 3.9 s for "507". The
        // next step takes it to 5.3 s, past the zoom's end at about 5 s.
        w.world.StepSeconds(c.delay - 0.15);
        EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
        w.world.StepSeconds(1.4);
        EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
        EXPECT_TRUE(c.atWin());
    }
}

}  // namespace
}  // namespace game
