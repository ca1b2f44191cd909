// A tap over overlapping 2D colliders goes to the one whose sprite is drawn on top; the render
// system's picture at the tapped pixel is the referee.

#include <gtest/gtest.h>

#include <string>

#include "EventsTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// The casts cut the screen position down to a whole pixel, the one whose colour stands for what
// the player sees at that point.
Color32 PixelAt(Vector2 screen) {
    const RgbaImage& frame = RenderSystem::Current().Capture();
    return frame.Get(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

// The scene shared by the tests below: a 2D camera, three sorting layers and a log that the
// recorders write to. The log is declared after the world and so is destroyed before it.
struct Overlap {
    World world;
    EventLog log;
    Overlap() {
        MainCamera2D();
        EventSystem::current();
        SortingLayer::SetLayers({"Back", "Default", "Front"});
    }
    // Places a sprite with a collider at x = y = 0, where the tap lands, so that sprites made here
    // overlap and only their sorting can separate them. The recorder on the object reports its
    // presses to the shared log.
    SpriteRenderer* Sprite(const char* name, Color32 color, const char* layer, int order, float z,
                           Transform* parent = nullptr) {
        SpriteRenderer* r = AddSpriteWithCollider(name, {0, 0, z}, order, parent, color);
        r->SetSortingLayerName(layer);
        Record<PressRecorder>(r->gameObject(), log);
        return r;
    }
    /// Who took the tap at the origin, after checking that it took all of it.
    std::string TapWinner() {
        // Lines left by an earlier tap would spoil the count, since several tests tap the same
        // scene more than once.
        log.Clear();
        world.Tap(At(0, 0));
        // One tap on one object gives three lines. Another count is returned as text such as
        // "events: 0", which matches no object's name, so the failed comparison itself tells what
        // happened.
        if (log.lines.size() != 3) return "events: " + std::to_string(log.lines.size());
        // A line starts with the object's name, ended by a space, so names used here must not
        // contain spaces. The three events must all belong to that object and come in order; if
        // another object took one of them, the answer is "split".
        const std::string winner = log.lines[0].substr(0, log.lines[0].find(' '));
        if (log.Of(winner) != std::vector<std::string>{"down", "up", "click"}) return "split";
        return winner;
    }
};

struct Placement {
    const char* layer;
    int order;
    float z;
};

// Runs through the sorting keys from strongest to weakest: layer, order, nearness, age. Each case
// is checked twice, by who takes the tap and by which colour is drawn, so input and rendering
// cannot drift apart unnoticed.
TEST(TopmostCollider, TapGoesToTheSpriteDrawnOnTop) {
    struct Case {
        const char* name;
        Placement red, blue;
        // Creation order matters only when layer, order and z are all equal, as in the last two
        // cases, where the sprite made second wins.
        bool blueFirst;
        const char* winner;
    };
    const Case cases[] = {
        {"higher order wins", {"Default", 2, 0}, {"Default", 1, 0}, false, "Red"},
        {"lower order loses", {"Default", -1, 0}, {"Default", 0, 0}, false, "Blue"},
        {"order beats nearness", {"Default", 1, 0}, {"Default", 0, -1}, false, "Red"},
        {"later layer beats order", {"Front", -100, 0}, {"Default", 100, 0}, false, "Red"},
        {"earlier layer loses", {"Back", 50, 0}, {"Default", 0, 0}, false, "Blue"},
        {"nearer wins at equal order", {"Default", 0, -1}, {"Default", 0, 0}, false, "Red"},
        {"farther loses at equal order", {"Default", 0, 1}, {"Default", 0, 0}, false, "Blue"},
        {"newer wins when all else is equal", {"Default", 0, 0}, {"Default", 0, 0}, false, "Blue"},
        {"newer wins, the other way round", {"Default", 0, 0}, {"Default", 0, 0}, true, "Red"},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the sprites of the previous one out of the overlap.
        Overlap scene;
        // Wrapped in lambdas so that the case can choose which sprite is created first.
        auto red = [&] { scene.Sprite("Red", kRed, c.red.layer, c.red.order, c.red.z); };
        auto blue = [&] { scene.Sprite("Blue", kBlue, c.blue.layer, c.blue.order, c.blue.z); };
        if (c.blueFirst) {
            blue();
            red();
        } else {
            red();
            blue();
        }
        EXPECT_EQ(scene.TapWinner(), c.winner) << c.name;
        const Color32 shown = PixelAt(At(0, 0));
        EXPECT_EQ(shown, std::string(c.winner) == "Red" ? kRed : kBlue)
            << c.name << ": what is drawn";
    }
}

TEST(TopmostCollider, ASortingGroupSortsItsSpritesAsOne) {
    Overlap scene;
    GameObject* group = GameObject::Create("Group");
    auto* sorting = group->AddComponent<SortingGroup>();
    sorting->sortingOrder = 5;
    // On its own, Red at -100 would lose to Blue at 0; it wins because the group enters the
    // comparison with its 5.
    scene.Sprite("Red", kRed, "Default", -100, 0, group->transform());
    scene.Sprite("Blue", kBlue, "Default", 0, 0);
    EXPECT_EQ(scene.TapWinner(), "Red") << "the group's order, not the sprite's, competes";
    EXPECT_EQ(PixelAt(At(0, 0)), kRed);

    // Now the group stands at -1, below Blue's 0, and Green's 100 counts only against Red inside
    // the group.
    sorting->sortingOrder = -1;
    scene.Sprite("Green", Color32{0, 255, 0, 255}, "Default", 100, 0, group->transform());
    EXPECT_EQ(scene.TapWinner(), "Blue") << "no sprite in a lower group rises above it";
    EXPECT_EQ(PixelAt(At(0, 0)), kBlue);

    // Without the group the sprites compete one by one again, and Green's 100 beats Blue's 0 and
    // Red's -100.
    sorting->SetEnabled(false);
    EXPECT_EQ(scene.TapWinner(), "Green") << "a disabled group sorts nothing";
}

// Within a group the layer still comes before the order: Blue in "Front" with order 2 beats Red in
// "Default" with order 3.
TEST(TopmostCollider, InsideAGroupTheSpritesOwnOrderDecides) {
    Overlap scene;
    GameObject* group = GameObject::Create("Group");
    group->AddComponent<SortingGroup>();
    scene.Sprite("Red", kRed, "Default", 3, 0, group->transform());
    scene.Sprite("Blue", kBlue, "Front", 2, 0, group->transform());
    EXPECT_EQ(scene.TapWinner(), "Blue");
    EXPECT_EQ(PixelAt(At(0, 0)), kBlue);
}

// The hit area draws nothing, so it is sorted by the renderer on its parent: order 3 puts it above
// Blue's 2, and lowering the parent to 1 puts it below.
TEST(TopmostCollider, AColliderWithoutARendererTakesItsParentsPlace) {
    Overlap scene;
    SpriteRenderer* back = AddSpriteObject("Back", SolidSprite(kRed), {0, 0, 0}, 3);
    GameObject* hitArea = GameObject::Create("HitArea", back->transform());
    hitArea->AddComponent<BoxCollider2D>();
    Record<PressRecorder>(hitArea, scene.log);
    scene.Sprite("Blue", kBlue, "Default", 2, 0);
    EXPECT_EQ(scene.TapWinner(), "HitArea");

    back->sortingOrder = 1;
    EXPECT_EQ(scene.TapWinner(), "Blue");
}

// Both areas sort by the same parent renderer, so layer and order tie and only z and age are left.
// Far is the older one, so its loss at equal z shows that age decides last.
TEST(TopmostCollider, CollidersSharingARendererGoNearestThenNewestFirst) {
    Overlap scene;
    SpriteRenderer* picture = AddSpriteObject("Picture", SolidSprite(kRed), {0, 0, 0});
    auto area = [&](const char* name, float z) {
        GameObject* go = GameObject::Create(name, picture->transform());
        go->transform()->SetLocalPosition({0, 0, z});
        go->AddComponent<BoxCollider2D>();
        Record<PressRecorder>(go, scene.log);
        return go;
    };
    GameObject* far = area("Far", 0.5f);
    area("Near", -0.5f);
    EXPECT_EQ(scene.TapWinner(), "Near");
    far->transform()->SetLocalPosition({0, 0, -0.5f});
    EXPECT_EQ(scene.TapWinner(), "Near") << "equal depth: the newer one";
}

// Bare has no renderer on itself or a parent. Blue beats it at order 1 and loses at -1, which
// brackets its place at 0 in the default layer.
TEST(TopmostCollider, ColliderWithoutAnyRendererSortsAsDefaultOrderZero) {
    Overlap scene;
    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<BoxCollider2D>();
    Record<PressRecorder>(bare, scene.log);
    SpriteRenderer* blue = scene.Sprite("Blue", kBlue, "Default", 1, 0);
    EXPECT_EQ(scene.TapWinner(), "Blue");
    blue->sortingOrder = -1;
    EXPECT_EQ(scene.TapWinner(), "Bare");
}

}  // namespace
}  // namespace engine::test
