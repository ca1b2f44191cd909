/*
 * Drives draggable objects through simulated pointer input and checks where they end up and which
 * events they raise. DragFixture supplies the world, a 2D camera and event counters; its Press,
 * MoveTo and Release set the pointer and then step the world, so a test reads as a sequence of
 * gestures. The tests go from the basic drag through blocking, a stopped clock and clamping to the
 * advanced variant with its optional module, and end with the group that restacks picked objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../ToolkitTestSupport.h"
#include "engine/app/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "toolkit/physic/DraggableDetachModule.h"
#include "toolkit/physic/DraggableLayer.h"
#include "toolkit/physic/DraggableModuleClamp.h"
#include "toolkit/physic/DraggableObject.h"
#include "toolkit/physic/DraggableObjectAdvanced.h"

namespace game {
namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using game::testing::ScreenOf;

// Compares to within 1e-3, since dragged positions pass through screen coordinates and back.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

struct DragFixture : ::testing::Test {
    // Members are built in declaration order, so the world exists before the camera is made.
    engine::testing::World world;
    engine::Camera* camera = game::testing::MakeMainCamera2D();
    int starts = 0, drags = 0, ends = 0;

    GameObject* MakeItem(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>();
        return go;
    }
    // The listeners write to the fixture's counters, which add up if a test makes several
    // draggables.
    DraggableObject* MakeDraggable(Vector3 at = {1, 1, 0}) {
        auto* drag = MakeItem("cup", at)->AddComponent<DraggableObject>();
        drag->OnStartDrag.AddListener([this] { ++starts; });
        drag->OnDrag.AddListener([this] { ++drags; });
        drag->OnEndDrag.AddListener([this] { ++ends; });
        return drag;
    }
    // The parameter hides the member `world`, hence `this->world`. The step lets the components
    // react to the new input before the test checks anything.
    void Press(Vector3 world) {
        InputDriver::Current().Press(ScreenOf(world));
        this->world.Step();
    }
    void MoveTo(Vector3 world) {
        InputDriver::Current().Move(ScreenOf(world));
        this->world.Step();
    }
    void Release() {
        InputDriver::Current().Release();
        world.Step();
    }
};

TEST_F(DragFixture, PicksWithItsOffsetFollowsThePointerAndStaysWhereItIsDropped) {
    DraggableObject* cup = MakeDraggable();
    Press({1.2f, 1.1f, 0});
    ASSERT_TRUE(cup->IsDragging());
    EXPECT_EQ(starts, 1);
    ExpectNear(cup->mOffset, {-0.2f, -0.1f, 0}, "object minus pointer");
    EXPECT_NEAR(cup->mZCoord, 10, 1e-4f) << "its depth in front of the camera";
    // The offset from the pick is kept throughout the drag: 3 - 0.2 = 2.8 and 2 - 0.1 = 1.9.
    MoveTo({3, 2, 0});
    ExpectNear(cup->transform()->position(), {2.8f, 1.9f, 0});
    EXPECT_GE(drags, 1);
    Release();
    EXPECT_FALSE(cup->IsDragging());
    EXPECT_EQ(ends, 1);
    // Further frames would expose a delayed return to the start position.
    world.StepFrames(3);
    ExpectNear(cup->transform()->position(), {2.8f, 1.9f, 0}, "nothing is put back");
}

TEST_F(DragFixture, APerspectiveViewMovesTheObjectAtTheDepthItWasPickedAt) {
    camera->orthographic = false;
    DraggableObject* cup = MakeDraggable({0, 0, 5});
    Press({0, 0, 5});
    ASSERT_TRUE(cup->IsDragging());
    // In perspective one screen point matches a different world position at each depth, so the
    // pointer has to be converted at the depth stored on picking, here 15.
    EXPECT_NEAR(cup->mZCoord, 15, 1e-3f);
    MoveTo({2, -1, 5});
    ExpectNear(cup->transform()->position(), {2, -1, 5});
}

TEST_F(DragFixture, BlockedOrAlreadyRunningPicksDoNothingAndABlockEndsADragOnce) {
    DraggableObject* cup = MakeDraggable();
    // Modifiers are kept by source: a block is lifted with the same key that set it, 7 here and
    // the object's pointer further down.
    cup->isPreventDrag.AddModifier(7);
    Press({1, 1, 0});
    EXPECT_FALSE(cup->IsDragging());
    EXPECT_EQ(starts, 0);
    Release();
    cup->isPreventDrag.RemoveModifier(7);
    Press({1, 1, 0});
    ASSERT_TRUE(cup->IsDragging());
    cup->OnMouseDown();
    EXPECT_EQ(starts, 1) << "a second pick during a drag is ignored";

    // The block takes effect inside AddModifier, as the checks follow without a world step.
    cup->isPreventDrag.AddModifier(cup);
    EXPECT_FALSE(cup->IsDragging());
    EXPECT_EQ(ends, 1);
    // The pointer is still down here, so holding on must not revive the ended drag.
    MoveTo({3, 3, 0});
    ExpectNear(cup->transform()->position(), {1, 1, 0}, "an ended drag does not follow");
    cup->isPreventDrag.RemoveModifier(cup);
    EXPECT_FALSE(cup->IsDragging()) << "lifting the block starts nothing";
    Release();
    EXPECT_EQ(ends, 1) << "the release of an ended drag raises nothing";
}

TEST_F(DragFixture, AtTimeScaleZeroTheDragStandsStillButStillEndsOnRelease) {
    DraggableObject* cup = MakeDraggable();
    Press({1, 1, 0});
    // Time stops after the pick, so the drag is already running. The zero count below also shows
    // that the pick frame raised no OnDrag.
    engine::Time::SetTimeScale(0);
    MoveTo({3, 3, 0});
    ExpectNear(cup->transform()->position(), {1, 1, 0});
    EXPECT_EQ(drags, 0);
    EXPECT_TRUE(cup->IsDragging());
    Release();
    EXPECT_EQ(ends, 1);
}

TEST_F(DragFixture, TheClampAreaLimitsXAndYInWorldOrViewportUnitsAndFollowsTheCamera) {
    DraggableObject* cup = MakeDraggable({0, 0, 0});
    cup->isClampPosition = true;
    // x, y, width, height: both axes run from -1 to 1, so (4, -3) lands on (1, -1).
    cup->areaClampPosition = {-1, -1, 2, 2};
    Press({0, 0, 0});
    MoveTo({4, -3, 0});
    ExpectNear(cup->transform()->position(), {1, -1, 0});
    Release();

    cup->isClampRelativeToViewport = true;
    // Viewport fractions from 0.25 to 0.75 on both axes, the middle half of the view.
    cup->areaClampPosition = {0.25f, 0.25f, 0.5f, 0.5f};
    camera->transform()->SetPosition({10, 0, -10});
    cup->transform()->SetPosition({10, 0, 0});
    Press({10, 0, 0});
    MoveTo({20, 20, 0});
    // The pointer goes beyond the upper right corner of the area, at viewport (0.75, 0.75). Just
    // the corner's x and y are used, as the object keeps its own depth.
    const Vector3 corner = camera->ViewportToWorldPoint({0.75f, 0.75f, 0});
    ExpectNear(cup->transform()->position(), {corner.x, corner.y, 0}, "the area moved with the camera");
}

/// ClampToArea of `position` in a world-unit area.
struct ClampCase {
    Rect area;
    Vector3 position;
    Vector3 clamped;
};

class ClampAreaTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampAreaTest, LimitsXAndYAndNeverDepth) {
    const ClampCase& c = GetParam();
    // `false` selects world units, so the test needs no camera.
    EXPECT_EQ(DraggableModuleClamp::ClampToArea(c.position, c.area, false), c.clamped);
}

INSTANTIATE_TEST_SUITE_P(
    Toolkit, ClampAreaTest,
    ::testing::Values(ClampCase{{-1, -1, 2, 2}, {0.5f, 0.5f, 9}, {0.5f, 0.5f, 9}},
                      ClampCase{{-1, -1, 2, 2}, {-5, 5, -3}, {-1, 1, -3}},
                      // A negative width: x below x min goes to x min, every other x to x min + width.
                      ClampCase{{0, 0, -2, 1}, {-1, 0.5f, 0}, {0, 0.5f, 0}},
                      ClampCase{{0, 0, -2, 1}, {0, 2, 0}, {-2, 1, 0}},
                      ClampCase{{0, 0, -2, 1}, {-3, -1, 0}, {0, 0, 0}}));

TEST_F(DragFixture, TheAdvancedDragRaisesCallbacksWithItselfAndClampsOnlyWithAModule) {
    GameObject* go = MakeItem("plate", {0, 0, 0});
    auto* plate = go->AddComponent<DraggableObjectAdvanced>();
    std::vector<DraggableObjectAdvanced*> heard;
    plate->onStartDrag.Add([&](DraggableObjectAdvanced* d) { heard.push_back(d); });
    plate->onEndDrag.Add([&](DraggableObjectAdvanced* d) { heard.push_back(d); });
    Press({0, 0, 0});
    MoveTo({4, 3, 0});
    ExpectNear(plate->transform()->position(), {4, 3, 0}, "no module, no limit");
    Release();
    EXPECT_EQ(heard, (std::vector<DraggableObjectAdvanced*>{plate, plate}));

    plate->clampModule = go->AddComponent<DraggableModuleClamp>();
    Press({4, 3, 0});
    MoveTo({-4, 0.5f, 0});
    ExpectNear(plate->transform()->position(), {-1, 0.5f, 0}, "the module's default area is ±1");

    // Ownership of the blocker passes to the object, and swapping it in mid-drag leaves the drag
    // running.
    plate->SetBlockDragModifiers(std::make_unique<BoolModifierWithRegisteredSource>());
    EXPECT_TRUE(plate->IsDragging()) << "a new blocker has its own callback";
    plate->BlockDragModifiers().AddModifier(1);
    EXPECT_FALSE(plate->IsAllowDrag());
    Release();
    Press({-1, 0.5f, 0});
    EXPECT_EQ(heard.size(), 4u) << "two drags heard; the blocked pick adds nothing";
}

TEST(DraggableDetachModule, OnlyTheDetachedFlagIsReadAndWritten) {
    engine::testing::World world;
    auto* detach = GameObject::Create("lid")->AddComponent<DraggableDetachModule>();
    EXPECT_FALSE(detach->IsDetached());
    detach->SetIsDetached(true);
    EXPECT_TRUE(detach->IsDetached());
    // Nothing here sets these two, so they are the defaults, and writing the flag has not
    // disturbed them.
    EXPECT_EQ(detach->hapticDrag, platform::HapticType::SoftImpact);
    EXPECT_EQ(detach->numTouchCauseDetach, 3);
}

TEST_F(DragFixture, TheLayerGroupBringsEachPickInFrontOfEveryEarlierOne) {
    std::vector<DraggableObjectLayerBehaviour*> layers;
    std::vector<engine::SpriteRenderer*> sprites;
    std::vector<engine::Ref<GameObject>> members;
    for (int i = 0; i < 3; ++i) {
        // Placed at x = -3, 0 and 3, so that a press reaches one item and not its neighbours.
        GameObject* go = MakeItem("book", {static_cast<float>(3 * i - 3), 0, 0});
        go->AddComponent<DraggableObject>();
        sprites.push_back(go->AddComponent<engine::SpriteRenderer>());
        auto* layer = go->AddComponent<DraggableObjectLayerBehaviour>();
        layer->spriteRenderer = sprites.back();
        layers.push_back(layer);
        members.emplace_back(go);
    }
    auto* sorting = layers[2]->gameObject()->AddComponent<engine::SortingGroup>();
    layers[2]->sortingGroup = sorting;
    // An object without the layer behaviour has to be tolerated in the list.
    members.emplace_back(GameObject::Create("not a member"));
    auto* group = game::testing::AddConfigured<DraggableGroupLayerControl>(
        GameObject::Create("shelf"), [&](DraggableGroupLayerControl& g) {
            g._draggableObjectLayerBehaviours = members;
            // Counting starts from these values: a pick raises the order by 1 and lowers z by
            // 0.001, which is nearer to the camera. The four picks below give orders 11 to 14 and
            // depths 0.999 to 0.996.
            g._initialSortOrder = 10;
            g._initialZPosition = 1;
        });
    world.Step();  // first frames: the behaviours and the group listen

    const auto pickAndDrop = [&](int i) {
        // Picking changes z, so just x and y are taken; depth does not shift the screen point in
        // an orthographic view.
        const Vector3 at = layers[i]->transform()->position();
        Press({at.x, at.y, 0});
        // Read before the release, as the new depth must already apply while the item is held.
        const float zWhileHeld = layers[i]->transform()->localPosition().z;
        Release();
        return zWhileHeld;
    };
    EXPECT_NEAR(pickAndDrop(0), 0.999f, 1e-6f);
    EXPECT_EQ(sprites[0]->sortingOrder, 11);
    EXPECT_NEAR(pickAndDrop(1), 0.998f, 1e-6f);
    EXPECT_EQ(sprites[1]->sortingOrder, 12);
    pickAndDrop(2);
    EXPECT_EQ(sorting->sortingOrder, 13) << "a sorting group takes the order before the sprite";
    EXPECT_EQ(sprites[2]->sortingOrder, 0);
    pickAndDrop(0);
    EXPECT_EQ(sprites[0]->sortingOrder, 14) << "the order never resets";
    EXPECT_EQ(group->_currentSortOrder, 14);
    EXPECT_NEAR(group->_currentZPosition, 0.996f, 1e-6f);
    EXPECT_NEAR(layers[1]->transform()->localPosition().z, 0.998f, 1e-6f) << "untouched since its release";
    EXPECT_NEAR(layers[0]->transform()->localPosition().z, 0.996f, 1e-6f) << "the release sets the latest depth";

    engine::Object::DestroyImmediate(group->gameObject());
    pickAndDrop(1);  // the members no longer call the destroyed group
    // Had the group still been listening, this order would have become 15.
    EXPECT_EQ(sprites[1]->sortingOrder, 12);
}

}  // namespace
}  // namespace game
