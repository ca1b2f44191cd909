/*
 * Tests decor that changes with the state of its room or with passing time: a tank and a table
 * that react to placed items, and a screen that recolours itself. The tank and table tests hand
 * ZarimLevel a controller callback that builds the room and the decor and links both to the same
 * items; StartRoom then comes before any Place, which takes an item's index. The screen has no
 * link to the room and uses only the level's world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/Skin.h"
#include "levels/decor/HActionDoneTank.h"
#include "levels/decor/HAnimTable507.h"
#include "levels/decor/HDisplayTVScreen.h"
#include "tests/frameworks/zarim/ZarimLevel.h"
#include "tests/levels/AtAwake.h"

namespace game {
namespace {

using testing::ZarimLevel;

// The active state is set before the caller adds components, so an object made inactive never has
// them while active.
engine::GameObject* Thing(const std::string& name, bool active) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(active);
    return go;
}

struct TankCase {
    const char* name;
    // Index of the item placed first: 0 is the fish, 1 the rockery. The second is then 1 minus
    // this.
    size_t first;
    /// The second is flown in by the Hint booster instead of dropped.
    bool secondByHint;
};

TEST(FishTank, ComesAliveOnlyWhenTheSecondOfFishAndRockeryIsPlacedInEitherOrder) {
    const TankCase cases[] = {{"fish first", 0, false}, {"rockery first", 1, false}, {"rockery by Hint", 0, true}};
    for (const TankCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared ahead of the level because its controller callback fills them through
        // references.
        engine::GameObject* live = nullptr;
        engine::GameObject* still = nullptr;
        engine::GameObject* rocks = nullptr;
        HActionDoneTank* tank = nullptr;
        ZarimLevel w({.itemCount = 3, .controller = [&](engine::GameObject* go) {
                          tank = Thing("Tank", true)->AddComponent<HActionDoneTank>();
                          tank->spineTank = live = Thing("LiveTank", false);
                          tank->defaultTank = still = Thing("StillTank", true);
                          tank->rockeryItem = rocks = Thing("Rocks", true);
                          auto* room = go->AddComponent<testing::RecordingZarimRoom>();
                          // The room's items are read at awake and not while this callback is
                          // still building the room. The room pointer is copied, as it is local to
                          // the callback; tank lives outside it.
                          go->AddComponent<testing::AtAwake>()->run = [room, &tank] {
                              tank->fish = room->levelConfig.items[0];
                              tank->rockery = room->levelConfig.items[1];
                          };
                          return room;
                      }});
        w.StartRoom();
        w.Place(c.first);
        // Item 2 is neither fish nor rockery, so two placed items that are not the pair must leave
        // the tank still.
        w.Place(2);
        w.world.StepSeconds(1);
        EXPECT_FALSE(live->activeSelf());
        EXPECT_TRUE(still->activeSelf());
        const size_t second = 1 - c.first;
        if (c.secondByHint) {
            w.item(second).SetIsAppeared(true);
            w.item(second).OnBeAppliedMoveBooster();
            w.world.StepSeconds(1.7);
            EXPECT_FALSE(live->activeSelf()) << "still flying";
            w.world.StepSeconds(1);
        } else {
            // No step follows a drop, so the tank must have changed by the time Place returns.
            w.Place(second);
        }
        EXPECT_TRUE(live->activeSelf());
        EXPECT_FALSE(still->activeSelf());
        EXPECT_FALSE(rocks->activeSelf());
    }
}

TEST(TVScreen, ChangesColourEverySecondNeverRepeatingAndNeverRedFirst) {
    ZarimLevel w({.itemCount = 1});
    engine::GameObject* go = engine::GameObject::Create("Screen");
    engine::SpriteRenderer* screen = go->AddComponent<engine::SpriteRenderer>();
    // Grey marks the time before the first change; the loop records nothing until the colour
    // leaves it.
    screen->color = {0.5f, 0.5f, 0.5f, 1};
    go->AddComponent<HDisplayTVScreen>()->gameOver = screen;
    w.world.StepFrames(1);
    std::vector<engine::Color> shown;
    // 630 frames, or 10.5 s at 60 a second: the tenth change falls inside and the eleventh, due at
    // 11 s, outside.
    for (int frame = 0; frame < 60 * 10 + 30; ++frame) {
        w.world.StepFrames(1);
        if (shown.empty() ? !(screen->color == engine::Color(0.5f, 0.5f, 0.5f, 1)) : !(screen->color == shown.back()))
            shown.push_back(screen->color);
    }
    // Changes at 1 s, 2 s, ... 10 s; a change to the same colour would not be seen, and is counted
    // as missing.
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_FALSE(shown.front() == engine::Color(1, 0, 0, 1));
    // A fresh component gives the default palette; the one on the screen was not given another.
    const std::vector<engine::Color> palette = HDisplayTVScreen().colors;
    for (const engine::Color& colour : shown)
        EXPECT_NE(std::find(palette.begin(), palette.end(), colour), palette.end());
}

// Only c1 and t carry an attachment, one each and in different slots, so a skin merged from all
// four table skins holds exactly two.
constexpr std::string_view kTableJson = R"json({
  "name": "table",
  "bones": [{"name": "root"}],
  "slots": [{"name": "a", "bone": "root", "attachment": "a"}, {"name": "b", "bone": "root", "attachment": "b"}],
  "skins": [{"name": "default", "attachments": []},
            {"name": "c1", "attachments": [{"slot": "a", "name": "a", "width": 1, "height": 1}]},
            {"name": "c2", "attachments": []},
            {"name": "t", "attachments": [{"slot": "b", "name": "b", "width": 1, "height": 1}]},
            {"name": "cu", "attachments": []}],
  "animations": [{"name": "appear", "duration": 0.8}, {"name": "loop", "duration": 1}]
})json";

/// A room of two table pieces (items 0 and 1) and two loose items.
class TableTest : public ::testing::Test {
protected:
    TableTest()
        : w({.itemCount = 2, .controller = [this](engine::GameObject* go) {
                 engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), "ske-table-test", kTableJson);
                 auto* room = go->AddComponent<testing::RecordingZarimRoom>();
                 table = engine::GameObject::Create("Table")->AddComponent<HAnimTable507>();
                 engine::GameObject* body = Thing("Assembled", false);
                 skeleton = body->AddComponent<engine::SkeletonAnimation>();
                 skeleton->skeletonDataAsset =
                     engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("ske-table-test");
                 table->skeAnim = skeleton;
                 table->skinChair1 = "c1";
                 table->skinChair2 = "c2";
                 table->skinTable = "t";
                 table->skinCurtain = "cu";
                 table->animAppear = "appear";
                 table->animLoop = "loop";
                 for (int i = 0; i < 2; ++i) {
                     HRoomItem507* piece = Piece(i);
                     // A handler already on the piece, as the level's landing effect may be.
                     piece->OnEndSnap.Add([this](HRoomItemBase*) { ++earlierHandlerRuns; });
                     // The same piece goes into both lists, so Place(i) on the level drops the
                     // table's piece i.
                     table->items.emplace_back(piece);
                     room->levelConfig.items.emplace_back(piece);
                 }
                 return room;
             }}) {}

    HRoomItem507* Piece(int i) {
        // Piece 0 stands at x -3 and piece 1 at -1, each 8 units below its place, so neither
        // starts on it.
        const float x = -3 + 2.0f * static_cast<float>(i);
        engine::GameObject* placeObject = engine::GameObject::Create("PiecePlace" + std::to_string(i));
        placeObject->transform()->SetPosition({x, 4, 0});
        auto* place = placeObject->AddComponent<HPlaceHolder>();
        place->rendererr = placeObject->AddComponent<engine::SpriteRenderer>();
        engine::GameObject* go = engine::GameObject::Create("Piece" + std::to_string(i));
        go->layer = engine::LayerMask::NameToLayer("Draggable");
        go->transform()->SetPosition({x, -4, 0});
        auto* piece = go->AddComponent<HRoomItem507>();
        piece->sprite = go->AddComponent<engine::SpriteRenderer>();
        piece->coll2d = go->AddComponent<engine::CircleCollider2D>();
        piece->placeHolders.emplace_back(place);
        piece->itemData = {10 + i, ItemSize::Small};
        piece->BindPointerRelay();
        return piece;
    }

    HAnimTable507* table = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    int earlierHandlerRuns = 0;
    // Declared last: its controller callback writes to the members above, whose initialisers must
    // have run before it and not after.
    ZarimLevel w;
};

TEST_F(TableTest, AssemblesWhenTheLastPiecesSnapEndsNotAtItsDropAndKeepsThePiecesOtherHandlers) {
    w.StartRoom();
    w.Place(0);
    w.world.StepSeconds(1);
    EXPECT_EQ(earlierHandlerRuns, 1);
    EXPECT_FALSE(table->IsAssembled());
    w.Place(1);
    EXPECT_FALSE(skeleton->gameObject()->activeSelf()) << "the drop alone";
    EXPECT_TRUE(w.item(1).gameObject()->activeSelf());
    // The half second lets the snap end; only then does the second piece count and the assembled
    // table take the pieces' place.
    w.world.StepSeconds(0.5);
    EXPECT_EQ(earlierHandlerRuns, 2) << "the table adds its handler beside the others";
    ASSERT_TRUE(table->IsAssembled());
    EXPECT_TRUE(skeleton->gameObject()->activeSelf());
    EXPECT_FALSE(w.item(0).gameObject()->activeSelf());
    EXPECT_FALSE(w.item(1).gameObject()->activeSelf());
    ASSERT_NE(skeleton->Skeleton()->skin(), nullptr);
    EXPECT_EQ(skeleton->Skeleton()->skin()->name(), "newSkin");
    // Slot a comes from c1 and slot b from t; c2 and cu add nothing.
    EXPECT_EQ(skeleton->Skeleton()->skin()->attachments().size(), 2u);
    EXPECT_EQ(skeleton->AnimationName(), "appear");
    // Past the 0.8 s of "appear", so the loop has taken over.
    w.world.StepSeconds(0.9);
    EXPECT_EQ(skeleton->AnimationName(), "loop");
    EXPECT_TRUE(skeleton->AnimationState()->GetCurrent(0)->loop);
}

// The table puts its own handler on the same OnEndSnap event that a landing effect may use. This
// checks that the effect still shows where the piece landed, here the place made at x -3, y 4.
TEST_F(TableTest, TheLevelsLandingEffectStillPlaysForTheTablesPieces) {
    w.StartRoom();
    w.world.StepSeconds(1);
    w.Place(0);
    w.world.StepSeconds(0.5);
    const engine::Vector3 at = w.zarim().EffectPlay()->transform()->position();
    EXPECT_NEAR(at.x, w.item(0).placeHolders[0]->GetPosition().x, 0.01f);
    EXPECT_NEAR(at.y, w.item(0).placeHolders[0]->GetPosition().y, 0.01f);
}

}  // namespace
}  // namespace game
