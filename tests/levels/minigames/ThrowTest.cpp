/*
 * Drags throwable pieces with simulated finger paths and checks when a release over the bin counts
 * as a throw, where a missed piece stays, and how a drag limits and layers the pieces. The fixture
 * builds one bin, and its factories make pieces whose throw events raise one shared counter. Tests
 * step the world once between making pieces and touching them, then drag and read the piece's
 * state. Table tests reuse the scene, so a row zeroes the counter and switches its piece off when
 * done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/input/InputDriver.h"

#include "levels/minigames/TrashPieces.h"
#include "tests/levels/minigames/MiniGamePieces.h"

namespace game {
namespace {

// The bin's opening spans x -1 to 1 and y 1.5 to 2.5; a piece rides 1 above the finger.
class ThrowTest : public testing::MiniGamePieces {
protected:
    ThrowTest() {
        engine::GameObject* bin = engine::GameObject::Create("Bin");
        bin->transform()->SetPosition({0, 2, 0});
        opening = bin->AddComponent<engine::BoxCollider2D>();
        opening->size = {2, 1};
        opening->isTrigger = true;
        // By convention raycasts skip this layer, so the bin's collider does not compete with a
        // piece for the pointer.
        bin->layer = engine::LayerMask::NameToLayer("Ignore Raycast");
    }
    // Makes a piece judged against the area of the shared opening, while Paper() makes one judged
    // by its distance from a target point.
    template <typename T>
    T* Trash(engine::Vector3 at) {
        auto* trash = Piece<T>(at, "Trash");
        trash->InitCollAndSprite();
        trash->sizeBin = opening;
        // The rest point is at y 1.6 and the opening's centre at y 2, so a position check tells a
        // landed piece from one that merely hangs in the middle of the opening.
        trash->placeHolder = Point({0, 1.6f, 0}, "InBin");
        trash->targetToStartThrow = Point({0, 3, 0}, "AboveBin");
        trash->rotateToThrow = 15;
        trash->placeSfx = Clip("thrown");
        trash->OnThrowTrash.Add([this] { ++throws; });
        return trash;
    }
    HPaperTrash* Paper(engine::Vector3 at) {
        auto* paper = Piece<HPaperTrash>(at, "Paper");
        paper->InitCollAndSprite();
        paper->target = Point({0, 2, 0}, "Target");
        // For paper the placeholder is an object to show, not a point to rest at: the throw test
        // expects it active while the paper itself is hidden.
        paper->placeHolder = Thing("PaperInBin", false);
        paper->placeSfx = Clip("thrown");
        paper->OnThrowTrash.Add([this] { ++throws; });
        return paper;
    }
    /// Holds the piece at `from` and lets go with the finger at `to`, the piece caught up.
    void Throw(engine::Vector3 from, engine::Vector3 to) { world.Drag(Path({from, to})); }

    engine::BoxCollider2D* opening = nullptr;
    int throws = 0;
};

TEST_F(ThrowTest, APieceLetGoOverTheBinIsThrownOnceEachKindInItsOwnWay) {
    struct Case {
        const char* name;
        // Deferred so that a piece exists only while its row runs; the rows all start at the same
        // point and would otherwise lie on top of each other.
        std::function<ThrowablePiece*()> make;
        // Whether the object is already inactive when the drag returns; hiddenAtRest asks the same
        // 0.45 seconds later.
        bool hiddenAtOnce;
        bool hiddenAtRest;
    };
    const std::vector<Case> table{
        {"paper",
         [this] {
             return Paper({-2, -1, 0});
         },
         true, true},
        {"trash 508",
         [this] {
             return Trash<HTrash508>({-2, -1, 0});
         },
         false, true},
        {"trash 533",
         [this] {
             return Trash<HTrash533>({-2, -1, 0});
         },
         false, false},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        throws = 0;
        ThrowablePiece* piece = row.make();
        world.Step();
        // The sounds are compared as a whole list below, so anything played by an earlier row has
        // to go first.
        ClearSounds();
        // The piece rides 1 above the finger and is released at (0.2, 2.1): inside the opening,
        // and about 0.22 from the paper's target at (0, 2).
        Throw({-2, -1, 0}, {0.2f, 1.1f, 0});
        EXPECT_TRUE(piece->IsDone());
        EXPECT_EQ(throws, 1);
        EXPECT_EQ(Sounds(), std::vector<std::string>{"thrown"});
        EXPECT_EQ(!piece->gameObject()->activeSelf(), row.hiddenAtOnce);
        // Reported before it has come to rest.
        if (!row.hiddenAtOnce)
            EXPECT_NE(piece->transform()->position(), (engine::Vector3{0, 1.6f, 0}));
        world.StepSeconds(0.45);
        EXPECT_EQ(!piece->gameObject()->activeSelf(), row.hiddenAtRest);
        if (auto* bin = dynamic_cast<BinTrash*>(piece)) {
            EXPECT_TRUE(piece->isBlocked);
            EXPECT_EQ(piece->spriteRenderer->maskInteraction,
                      engine::SpriteMaskInteraction::VisibleInsideMask);
            EXPECT_EQ(bin->transform()->position(), (engine::Vector3{0, 1.6f, 0}));
            // Blocked: a release on it again reports nothing more.
            engine::PointerEventData data;
            piece->MouseUp(data);
            EXPECT_EQ(throws, 1);
        } else {
            EXPECT_TRUE(static_cast<HPaperTrash*>(piece)->placeHolder->activeSelf());
        }
        // Frees the starting point for the next row's piece.
        piece->gameObject()->SetActive(false);
    }
}

// The misses are narrow: a finger at x 1.1 leaves the piece 0.1 right of the opening's edge, and
// one at y 1.6 leaves it at 2.6, 0.1 above the top. The 0.8 wide collider still overlaps the
// opening in both, so it is the piece's position that decides, not contact.
TEST_F(ThrowTest, APieceLetGoBesideTheBinTiltsAndStaysWhereItWasLet) {
    struct Case {
        const char* name;
        std::function<ThrowablePiece*()> make;
        engine::Vector3 finger;  ///< where the finger lets go; the piece rides 1 above it
    };
    const std::vector<Case> table{
        {"trash just right of the opening",
         [this] {
             return Trash<HTrash508>({-2, -1, 0});
         },
         {1.1f, 1, 0}},
        {"trash just above the opening",
         [this] {
             return Trash<HTrash533>({-2, -1, 0});
         },
         {0, 1.6f, 0}},
        {"paper 0.55 from its target",
         [this] {
             return Paper({-2, -1, 0});
         },
         {0.55f, 1, 0}},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        throws = 0;
        ThrowablePiece* piece = row.make();
        world.Step();
        Throw({-2, -1, 0}, row.finger);
        EXPECT_FALSE(piece->IsDone());
        const engine::Vector3 released = piece->transform()->position();
        EXPECT_NEAR(released.x, row.finger.x, 0.01f);
        EXPECT_NEAR(released.y, row.finger.y + 1, 0.01f);
        world.StepSeconds(0.4);
        EXPECT_EQ(throws, 0);
        EXPECT_EQ(piece->transform()->position(), released);
        // A tilt of 30 degrees either way reads as 30 or 330, and both lie 150 from 180.
        EXPECT_NEAR(std::abs(piece->transform()->eulerAngles().z - 180), 150, 0.1f);
        EXPECT_FALSE(piece->isDragging);
        piece->gameObject()->SetActive(false);
    }
}

TEST_F(ThrowTest, AFingerThatBringsThePieceToItsThrowPointThrowsIt) {
    engine::Transform* moved = Point({-0.3f, 2.2f, 0}, "MovedTarget");
    HPaperTrash* paper = Paper({-2, -1, 0});
    paper->target = moved;
    HTrash533* trash = Trash<HTrash533>({2, -1, 0});
    // Moved after the trash was made, so a throw point copied at creation would fail the check
    // below.
    opening->transform()->SetPosition({0.5f, 2.2f, 0});
    world.Step();
    EXPECT_EQ(paper->ThrowPoint(), moved->position());
    EXPECT_EQ(trash->ThrowPoint(), (engine::Vector3{0.5f, 2.2f, 0}));
    // The finger aims below the throw point by the piece's own offset, so the piece itself arrives
    // there: for the trash, a point of (0.5, 2.2) means a finger at (0.5, 1.2).
    for (ThrowablePiece* piece : std::initializer_list<ThrowablePiece*>{paper, trash})
        Throw(piece->transform()->position(), piece->ThrowPoint() - piece->offSetVector);
    EXPECT_TRUE(paper->IsDone());
    EXPECT_TRUE(trash->IsDone());
    EXPECT_EQ(throws, 2);
}

TEST_F(ThrowTest, TheDragKeepsAPieceOnScreenAndAboveItsLowestHeight) {
    HTrash508* trash = Trash<HTrash508>({0, 0, 0});
    world.Step();
    const std::vector<engine::Vector2> path =
        Path({{0, 0, 0}, {9, -8, 0}, {-9, -8, 0}, {-9, 9, 0}}, 20, 0);
    // Queued on the driver and stepped by hand, because the limits must hold in every frame of the
    // drag and not just at its end.
    engine::InputDriver::Current().Drag(path);
    float lowest = 100, left = 100, right = -100, top = -100;
    while (!engine::InputDriver::Current().Idle()) {
        world.Step();
        const engine::Vector3 at = trash->transform()->position();
        lowest = std::min(lowest, at.y);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::max(top, at.y);
    }
    const float halfWidth = camera->orthographicSize * camera->aspect();
    EXPECT_GE(lowest, -1.9f - 1e-4f);
    // The piece must also come close to the limit; otherwise a drag that never got low would pass.
    EXPECT_NEAR(lowest, -1.9f, 0.05f);
    EXPECT_GE(left, -halfWidth - 1e-4f);
    EXPECT_LE(right, halfWidth + 1e-4f);
    EXPECT_LE(top, camera->orthographicSize + 1e-4f);
}

TEST_F(ThrowTest, EachPickIsDrawnAboveTheEarlierOnesOfItsKindFrom16) {
    HTrash508* a = Trash<HTrash508>({-2, -1, 0});
    HTrash508* b = Trash<HTrash508>({2, -1, 0});
    HTrash533* other = Trash<HTrash533>({0, -1, 0});
    world.Step();
    world.Drag(Path({{-2, -1, 0}, {-2, 0, 0}}, 5, 40));
    world.Drag(Path({{2, -1, 0}, {2, 0, 0}}, 5, 40));
    // The first drag let go at (-2, 0), which left this piece at (-2, 1), so the finger has to
    // pick it up there. It had order 16, the second piece took 17, and this pick gives it 18. The
    // other class counts for itself and starts at 16.
    world.Drag(Path({{-2, 1, 0}, {-2, 1.5f, 0}}, 5, 40));
    world.Drag(Path({{0, -1, 0}, {0, 0, 0}}, 5, 40));
    EXPECT_EQ(a->spriteRenderer->sortingOrder, 18);
    EXPECT_EQ(b->spriteRenderer->sortingOrder, 17);
    EXPECT_EQ(other->spriteRenderer->sortingOrder, 16);
    EXPECT_EQ(HTrash508::layer, 18);
}

TEST_F(ThrowTest, ABlockedPieceIgnoresTheFinger) {
    HTrash508* trash = Trash<HTrash508>({-2, -1, 0});
    world.Step();
    trash->BlockControl(true);
    EXPECT_FALSE(trash->coll2d->enabled());
    engine::PointerEventData data;
    // Calls the handler directly, since the disabled collider would keep a real finger from
    // reaching it; the piece must refuse by itself too.
    trash->MouseDown(data);
    EXPECT_FALSE(trash->isDragging);
    trash->BlockControl(false);
    Throw({-2, -1, 0}, {0, 1, 0});
    EXPECT_TRUE(trash->IsDone());
}

}  // namespace
}  // namespace game
