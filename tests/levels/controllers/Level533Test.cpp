/*
 * Plays one clinic room through its phases: trash into the bin, a broom for the dirt, a camera
 * turn to the sorting room and its box, then two animals and the win screen. ClinicRoom builds the
 * scene inside the level's build callback and leaves pointers to the pieces in a Clinic, which the
 * tests read and act on. Throw and EraseCircle take the place of the player's input, and
 * StepSeconds carries the clock from phase to phase. A phase waits for the one before it, so the
 * order of the steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/render/PaintBrush.h"
#include "engine/render/PaintSurface.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "frameworks/zarim/HOpenBoxBase.h"
#include "levels/controllers/Level533.h"
#include "tests/frameworks/zarim/ZarimLevel.h"
#include "tests/levels/controllers/LevelTestRooms.h"

namespace game {
namespace {

using testing::ZarimLevel;

constexpr std::string_view kAnimalsJson = R"json({
  "name": "clinic",
  "bones": [{"name": "root"}],
  "animations": [{"name": "idle2_chair", "duration": 1.0}, {"name": "cry", "duration": 1.0}]
})json";

constexpr testing::TestSkeletons kSkeletons{"ske-clinic-test", kAnimalsJson};

// The sorting room lies off x 0 so that the camera's turn shows in CameraX. The box at x 4 and the
// animals at x 3 and 5 are laid out around it.
constexpr engine::Vector2 kSortRoom{4, 0};
constexpr engine::Vector3 kBinAt{-2, -1, 0};

// The callback made by ClinicRoom holds a reference to this struct, so it must outlive the level
// and stay where it is. It owns the clip; the other pointers refer to objects of the scene.
struct Clinic {
    // At 1.5 s the clip is longer than the 1 s step after the second animal, so exactly one start
    // is counted there. It is shorter than the 3.1 s step after the win, so a loop must start it
    // again.
    std::unique_ptr<engine::AudioClip> cry = engine::AudioClip::Create("cry", 1.5f);
    Level533* room = nullptr;
    std::vector<HTrash533*> trashes;
    HBroomController533* broom = nullptr;
    engine::PaintSurface* dirt = nullptr;
    HOpenBoxBase* box = nullptr;
    engine::Transform* bin = nullptr;
};

engine::GameObject* Thing(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go;
}

/// An item of the room with its own place 3 units above it.
HRoomItemBase* Animal(const std::string& name, engine::Vector3 at) {
    // For the pig at (3, -1, 0) the place is at (3, 2, 0). It is made first so that the item can
    // list it.
    auto* place = Thing(name + "Place", at + engine::Vector3{0, 3, 0})->AddComponent<HPlaceHolder>();
    place->rendererr = place->gameObject()->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* go = Thing(name, at);
    go->layer = engine::LayerMask::NameToLayer("Draggable");
    auto* item = go->AddComponent<HRoomItemBase>();
    item->sprite = go->AddComponent<engine::SpriteRenderer>();
    item->coll2d = go->AddComponent<engine::CircleCollider2D>();
    item->placeHolders.emplace_back(place);
    item->BindPointerRelay();
    return item;
}

/// Two pieces of trash, the bin, the dirt and its broom, one box held back, the pig and the dog
/// (items 0 and 1) and one more item (2).
ZarimLevel::Options ClinicRoom(Clinic& c, bool allowPan = true) {
    // The callback puts the pig and the dog into levelConfig.items itself, and itemCount adds one
    // more after them. This gives the indexes 0, 1 and 2 that the tests pass to Place.
    return {.itemCount = 1, .controller = [&c, allowPan](engine::GameObject* go) {
                testing::AddSounds();
                // This room does not go through kSkeletons.Room, so it registers the data itself.
                // That must come before the calls to kSkeletons.Skeleton below, which look the key
                // up.
                engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), std::string(kSkeletons.key),
                                                    kSkeletons.json);
                c.room = go->AddComponent<Level533>();
                c.bin = Thing("Bin", kBinAt)->transform();
                c.room->bin = c.bin;
                // Centred on the bin at (-2, -1), the opening covers x -2.7 to -1.3 and y -1.5 to
                // -0.5. Both pieces share it and start outside it, at x 0 and 1.5.
                auto* opening = Thing("Opening", kBinAt)->AddComponent<engine::BoxCollider2D>();
                opening->size = {1.4f, 1};
                for (float x : {0.0f, 1.5f}) {
                    engine::GameObject* piece = Thing("Trash", {x, 1, 0});
                    auto* trash = piece->AddComponent<HTrash533>();
                    trash->spriteRenderer = piece->AddComponent<engine::SpriteRenderer>();
                    trash->coll2d = piece->AddComponent<engine::BoxCollider2D>();
                    trash->sizeBin = opening;
                    trash->targetToStartThrow = Thing("AboveBin", kBinAt + engine::Vector3{0, 1, 0})->transform();
                    trash->placeHolder = Thing("InBin", kBinAt)->transform();
                    c.trashes.push_back(trash);
                    c.room->trashes.emplace_back(trash);
                }
                c.dirt = Thing("Dirt", {0, -2, 0})->AddComponent<engine::PaintSurface>();
                engine::GameObject* broomObject = Thing("Broom", {2, -2, 0});
                c.broom = broomObject->AddComponent<HBroomController533>();
                c.broom->coll2d = broomObject->AddComponent<engine::BoxCollider2D>();
                c.broom->hitBetween = Thing("Brush", {2, -2, 0})->AddComponent<engine::PaintBrush>();
                // The brush and the broom must point at the same surface: the broom reports when
                // the dirt that the brush works on is gone.
                c.broom->hitBetween->surface = c.dirt;
                c.broom->cleanCounters = c.dirt;
                c.broom->dirtyMesh = c.dirt->gameObject()->GetComponent<engine::MeshRenderer>();
                broomObject->SetActive(false);
                c.room->broom = c.broom;
                c.box = Thing("Box", {4, -3, 0})->AddComponent<HOpenBoxBase>();
                c.box->gameObject()->SetActive(false);
                c.room->levelConfig.boxes.emplace_back(c.box);
                HRoomItemBase* pig = Animal("Pig", {3, -1, 0});
                HRoomItemBase* dog = Animal("Dog", {5, -1, 0});
                c.room->levelConfig.items = {pig, dog};
                c.room->pigAndDog = {pig, dog};
                c.room->skeAnimPig = kSkeletons.Skeleton("PigSkeleton");
                c.room->skeAnimDog = kSkeletons.Skeleton("DogSkeleton");
                c.room->crySfx = c.cry.get();
                c.room->startPosSortRoom = kSortRoom;
                c.room->levelConfig.allowMoveCam = allowPan;
                return c.room;
            }};
}

// A throw is reduced to its release: the piece is put at the centre of the opening and gets
// MouseUp, with no press or drag before. What follows from the throw needs stepped time.
void Throw(HTrash533& trash) {
    trash.transform()->SetPosition(kBinAt);
    engine::PointerEventData data;
    trash.MouseUp(data);
}

// Looks the main camera up on each call, so it stays right when one test builds several levels in
// turn.
float CameraX() { return engine::Camera::main()->transform()->position().x; }

class Level533Test : public ::testing::Test {
protected:
    Level533Test() : w(ClinicRoom(c)) {
        // With the sound service on, the game's common sounds are asked for; this scene has none.
        w.allowedErrors.push_back("could not be loaded: no such key");
    }
    /// The trash thrown, the broom in, the dirt swept away; returns when the broom reports.
    void CleanUp() {
        // The broom is out within 1 s of the last throw. A circle of radius 10 around the dirt's
        // centre then clears it in one go, without moving the broom.
        for (HTrash533* trash : c.trashes) Throw(*trash);
        w.world.StepSeconds(1);
        c.dirt->EraseCircle({0, -2, 0}, 10);
        w.world.StepSeconds(0.55);
    }

    // Must stay declared before w: the constructor passes it to ClinicRoom, and members are
    // destroyed in reverse order, so the level goes first.
    Clinic c;
    ZarimLevel w;
};

TEST_F(Level533Test, TheTrashWaitsForTheIntroThenTheBroomForTheLastThrowThenTheBoxesForACleanFloor) {
    // StartLevel lets the intro run, which is needed to see the trash blocked at 0.5 s and free at
    // 2 s.
    w.StartLevel(3, "ZarimRoom");
    w.world.StepSeconds(0.5);
    for (HTrash533* trash : c.trashes) EXPECT_TRUE(trash->isBlocked) << "no trash before the intro ends";
    w.world.StepSeconds(1.5);
    for (HTrash533* trash : c.trashes) EXPECT_FALSE(trash->isBlocked);
    EXPECT_FALSE(c.box->gameObject()->activeSelf());

    Throw(*c.trashes[0]);
    // Two seconds is more than twice what the broom needs after the last throw, so its absence
    // shows that the level waits for both pieces.
    w.world.StepSeconds(2);
    EXPECT_FALSE(c.broom->gameObject()->activeSelf()) << "one piece is still out";
    Throw(*c.trashes[1]);
    // Counted from the last throw, the broom is absent at 0.85 s and present at 0.95 s.
    w.world.StepSeconds(0.85);
    EXPECT_FALSE(c.broom->gameObject()->activeSelf());
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(c.broom->gameObject()->activeSelf());
    EXPECT_FALSE(c.box->gameObject()->activeSelf()) << "the floor is still dirty";

    c.dirt->EraseCircle({0, -2, 0}, 10);
    w.world.StepSeconds(0.55);  // the dirt's fade, then the broom reports
    ASSERT_TRUE(c.broom->isDisappear);
    // Counted from the broom's report, the box is still hidden at 2.5 s and out at 2.65 s, with
    // the camera already at the sorting room.
    w.world.StepSeconds(2.5);
    EXPECT_FALSE(c.box->gameObject()->activeSelf());
    w.world.StepSeconds(0.15);
    EXPECT_TRUE(c.box->gameObject()->activeSelf());
    EXPECT_NEAR(CameraX(), kSortRoom.x, 1e-3f);
}

TEST_F(Level533Test, TheBinStopsBobbingAtTheFirstThrowForGood) {
    w.StartRoom();
    // Both start far outside the real range, so the first frame replaces them.
    float lowest = 10, highest = -10;
    for (int i = 0; i < 30; ++i) {
        w.world.Step();
        lowest = std::min(lowest, c.bin->localScale().y);
        highest = std::max(highest, c.bin->localScale().y);
    }
    EXPECT_GT(highest - lowest, 0.05f) << "it bobs";
    Throw(*c.trashes[0]);
    w.world.StepSeconds(0.35);
    EXPECT_NEAR(c.bin->localScale().y, 1, 1e-3f);
    // The bin has no parent and was placed at y -1, so the 0 expected here is a rest height set by
    // the level, not the test's own starting height.
    EXPECT_NEAR(c.bin->localPosition().y, 0, 1e-3f);
    w.world.StepSeconds(1);
    EXPECT_NEAR(c.bin->localScale().y, 1, 1e-3f);
    EXPECT_NEAR(c.bin->localPosition().y, 0, 1e-3f);
}

TEST_F(Level533Test, ThePigCriesOnceBothAnimalsAreInPlaceAndGoesOnThroughTheWinScreen) {
    w.StartRoom();
    CleanUp();
    // Covers the camera's turn and the box, which is out within 2.65 s of the broom's report.
    w.world.StepSeconds(3);
    w.Place(0);
    w.world.StepSeconds(1);
    EXPECT_EQ(testing::TimesPlayed("cry"), 0u);
    EXPECT_NE(c.room->skeAnimPig->AnimationName(), "cry");
    w.Place(1);
    w.world.StepSeconds(1);
    EXPECT_EQ(testing::TimesPlayed("cry"), 1u);
    EXPECT_EQ(c.room->skeAnimPig->AnimationName(), "cry");
    EXPECT_EQ(c.room->skeAnimDog->AnimationName(), "idle2_chair");
    w.Place(2);
    // The framework's outro: its 1 s move, 1 s more, then the zoom of about 1 s.
    w.world.StepSeconds(1.9);
    // At 1.9 s the zoom, due at 1 + 1 = 2 s, has not begun. The next step reaches 3.3 s, past its
    // end at about 3 s.
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
    w.world.StepSeconds(1.4);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
    const size_t cries = testing::TimesPlayed("cry");
    w.world.StepSeconds(3.1);
    EXPECT_GT(testing::TimesPlayed("cry"), cries) << "the loop keeps sounding";
}

// The turn to the sorting room is the script's: it happens even where the room forbids panning,
// and it leaves panning as the room had it.
TEST(Level533, TheCameraTurnsToTheSortingRoomWhetherOrNotThePlayerMayPan) {
    for (bool allowPan : {true, false}) {
        SCOPED_TRACE(allowPan ? "panning allowed" : "panning forbidden");
        Clinic c;
        ZarimLevel w(ClinicRoom(c, allowPan));
        w.allowedErrors.push_back("could not be loaded: no such key");
        w.StartRoom();
        ASSERT_EQ(c.room->Cam()->allowMoveCamera, allowPan);
        // The level is built here for each panning setting instead of by the fixture, so the steps
        // of CleanUp are repeated.
        for (HTrash533* trash : c.trashes) Throw(*trash);
        w.world.StepSeconds(1);
        c.dirt->EraseCircle({0, -2, 0}, 10);
        w.world.StepSeconds(0.55);
        // The turn is over 1.6 s after the broom's report, well before the box is due.
        w.world.StepSeconds(1.6);
        EXPECT_NEAR(CameraX(), kSortRoom.x, 1e-3f);
        // Running both settings matters: a turn that ended by always allowing or always forbidding
        // panning would fail one of the two passes.
        EXPECT_EQ(c.room->Cam()->allowMoveCamera, allowPan);
    }
}

}  // namespace
}  // namespace game
