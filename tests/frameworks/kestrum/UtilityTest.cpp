/*
 * Checks small helpers for sorting text, directions, colours, layers, canvases, lists, cached
 * lookups and pointer input, mostly by comparing a call with a value worked out by hand. Tests
 * that need engine state make a test world first and keep it until they end. The pointer test is
 * one long sequence: an input is queued, the world is stepped once, and only then is that frame's
 * state read, so its blocks cannot be reordered. The cache and pointer tests also reset static
 * state at their end so that it does not reach later tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Gizmos.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frameworks/kestrum/BaseController.h"
#include "frameworks/kestrum/CachePool.h"
#include "frameworks/kestrum/CustomStringComparer.h"
#include "frameworks/kestrum/ItemKinds.h"
#include "frameworks/kestrum/KestrumExtensions.h"
#include "frameworks/kestrum/KestrumLayer.h"
#include "frameworks/kestrum/KestrumUtility.h"

namespace game {
namespace {

using kestrum::Direction;
namespace Utility = kestrum::KestrumUtility;
namespace Extensions = kestrum::KestrumExtensions;

// Reduces a comparison result to -1, 0 or 1, so the table tests only the order and not the size of
// the number. For example 5 gives 1 - 0 = 1 and -3 gives 0 - 1 = -1.
int Sign(int v) { return (v > 0) - (v < 0); }

TEST(KestrumStringComparer, OrdersDigitRunsByValueOfAnyLengthAndTextRunsAsText) {
    const kestrum::CustomStringComparer comparer;
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Leading zeros do not count, so a02 equals a2. The long runs rule out parsing into a small
    // integer: 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, sorting before 1.
    // 99999999999 comes before 100000000000 because it has fewer digits, though its first digit is
    // larger. Plain byte order would put Banana before apple, so letters are not compared by their
    // codes.
    for (const Case c : {Case{"a2", "a10", -1}, Case{"a10", "a2", 1}, Case{"a2", "a2", 0}, Case{"a02", "a2", 0},
                         Case{"item12345678901234567890", "item12345678901234567891", -1},
                         Case{"x99999999999", "x100000000000", -1}, Case{"x4294967296", "x1", 1}, Case{"b1", "a9", 1},
                         Case{"a", "ab", -1}, Case{"ab", "a", 1}, Case{"", "", 0}, Case{"", "a", -1}, Case{"2b", "10a", -1},
                         Case{"apple", "Banana", -1}, Case{"a", "A", -1}})
        EXPECT_EQ(Sign(comparer.Compare(std::string_view(c.a), std::string_view(c.b))), c.order) << c.a << " vs " << c.b;
    EXPECT_EQ(comparer.Compare(std::any(std::string("a2")), std::any(std::string("a10"))), -1);
    // A value that is not a string makes the pair compare as equal instead of throwing.
    EXPECT_EQ(comparer.Compare(std::any(3), std::any(std::string("a"))), 0) << "not a text";
    std::vector<std::string> names{"slot10", "slot2", "slot1", "slot20"};
    // std::sort needs a strict order, so the test is for less than zero. Accepting zero as well
    // would break that rule for equal names.
    std::sort(names.begin(), names.end(), [&comparer](const std::string& x, const std::string& y) { return comparer.Compare(x, y) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"slot1", "slot2", "slot10", "slot20"}));
}

TEST(KestrumDirections, DragDirectionsAnglesStepsAndOpposites) {
    // The larger component, sign ignored, picks the axis and its sign picks the direction: in (3,
    // 1) x wins and is positive, so the answer is Right.
    EXPECT_EQ(Utility::GetDragDirection({3, 1}), Direction::Right);
    EXPECT_EQ(Utility::GetDragDirection({-3, 1}), Direction::Left);
    EXPECT_EQ(Utility::GetDragDirection({2, 2}), Direction::Up) << "ties go vertical";
    EXPECT_EQ(Utility::GetDragDirection({-2, -2}), Direction::Down);
    EXPECT_EQ(Utility::GetAngleByDirection(Direction::Right), -90);
    EXPECT_EQ(Utility::GetAngleByDirection(Direction::Down), -180);
    EXPECT_EQ(Utility::GetAngleByDirection(Direction::Left), 90);
    // Two flags joined together match no single direction, so the angle falls back to 0.
    EXPECT_EQ(Utility::GetAngleByDirection(Direction::Up | Direction::Left), 0);
    // Up raises the second number of the pair and Left lowers the first, so the pair is read as x,
    // then y.
    EXPECT_EQ(Utility::GetNextLocationByDirection(1, 1, Direction::Up), (std::pair<int32_t, int32_t>{1, 2}));
    EXPECT_EQ(Utility::GetNextLocationByDirection(1, 1, Direction::Left), (std::pair<int32_t, int32_t>{0, 1}));
    // IsOpposite tests for a shared axis, so it is also true for a direction and itself. A caller
    // that needs a true reversal has to compare with Opposite().
    for (const auto& [d, o] : {std::pair{Direction::Up, Direction::Down}, std::pair{Direction::Right, Direction::Left},
                               std::pair{Direction::Down, Direction::Up}, std::pair{Direction::Left, Direction::Right}}) {
        EXPECT_EQ(Extensions::Opposite(d), o);
        EXPECT_TRUE(Extensions::IsOpposite(d, o));
        EXPECT_TRUE(Extensions::IsOpposite(d, d)) << "equal ones are on the same axis";
    }
    EXPECT_FALSE(Extensions::IsOpposite(Direction::Up, Direction::Left));
}

TEST(KestrumHelpers, RemapRandomsTextColoursAndMasks) {
    engine::testing::World world;
    // 5 lies halfway between 0 and 10, so the result lies halfway between 100 and 200: 100 + 0.5 *
    // 100 = 150.
    EXPECT_FLOAT_EQ(Utility::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_TRUE(Utility::GetRandomsInRange(0, 0, 10).empty());
    // Asking for 4 numbers from a range that holds 3 gives an empty list, not a shorter one.
    EXPECT_TRUE(Utility::GetRandomsInRange(4, 0, 3).empty());
    // The upper end is excluded, so the range holds exactly the five values 10 to 14. Finding all
    // five in the set proves that none was picked twice.
    const std::vector<int32_t> picked = Utility::GetRandomsInRange(5, 10, 15);
    EXPECT_EQ(std::set<int32_t>(picked.begin(), picked.end()), (std::set<int32_t>{10, 11, 12, 13, 14}));
    EXPECT_EQ(Utility::GetTextboxColor("red", "hi"), "<color=red>hi</color>");
    // Each colour part becomes two hex digits in the order red, green, blue, alpha, so 1 turns
    // into FF and 0 into 00.
    EXPECT_EQ(Utility::GetTextboxColor(engine::Color{1, 0, 0, 1}, "hi"), "<color=#FF0000FF>hi</color>");
    EXPECT_EQ(kestrum::KestrumLayer::Wall, 9);
    EXPECT_EQ(kestrum::KestrumLayer::GetLayerMask(9), 1 << 9);
    EXPECT_TRUE(kestrum::KestrumLayer::ContainsLayer(1 << 9 | 1 << 8, 8));
    EXPECT_FALSE(Utility::IsInLayerMask(10, 1 << 9));
    // Ignoring the pair 8 and 9 must take bit 9 out of the mask for layer 8 and leave other bits,
    // such as 10, set.
    engine::Physics::IgnoreLayerCollision(8, 9);
    EXPECT_FALSE(kestrum::KestrumLayer::ContainsLayer(kestrum::KestrumLayer::GetPhysicsLayerMask(8), 9));
    EXPECT_TRUE(kestrum::KestrumLayer::ContainsLayer(kestrum::KestrumLayer::GetPhysicsLayerMask(8), 10));
    engine::GizmoCapture gizmos;
    Utility::DrawRect({0, 0, 2, 4});
    ASSERT_EQ(gizmos.Shapes().size(), 1u);
}

TEST(KestrumHelpers, CanvasPositionsAreTakenFromTheMiddleOfTheCanvas) {
    engine::testing::World world;
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Canvas");
    auto* canvas = go->AddComponent<engine::Canvas>();
    world.Step();
    const engine::Rect rect = static_cast<engine::RectTransform*>(go->transform())->rect();
    // Viewport values run from 0 to 1 from a corner, while canvas positions start at the middle,
    // so 0.5 is taken off first: 0.75 becomes 0.25 of the width and 0.25 becomes -0.25 of the
    // height.
    const engine::Vector3 at = Extensions::ViewportToCanvasPosition(*canvas, {0.75f, 0.25f, 0});
    EXPECT_FLOAT_EQ(at.x, 0.25f * rect.width);
    EXPECT_FLOAT_EQ(at.y, -0.25f * rect.height);
    // This point is half of a 1080 by 1920 screen, so it must land on the canvas origin.
    const engine::Vector3 screen = Extensions::ScreenToCanvasPosition(*canvas, {540, 960, 0});
    EXPECT_FLOAT_EQ(screen.x, 0);
    EXPECT_FLOAT_EQ(screen.y, 0);
}

TEST(KestrumHelpers, ShuffleSwapsEachPlaceWithOneFromItselfOnAndChangeAlphaKeepsTheColour) {
    engine::testing::World world;
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Extensions::Shuffle(list);
    // The result of a shuffle is random, so the copy is sorted and compared to show that no value
    // was lost or doubled.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> one{7};
    Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    auto* image = engine::GameObject::Create<engine::RectTransform>("Image")->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1};
    // The same image is returned, so calls can be chained. Only the fourth colour value may
    // change.
    EXPECT_EQ(&Extensions::ChangeAlpha(*image, 0.3f), image);
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.3f}));
}

TEST(KestrumCachePool, FindsTheComponentOnTheObjectItselfRemembersOnlyFindsAndForgetsTheDead) {
    engine::testing::World world;
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->AddComponent<kestrum::NormalItem>();
    engine::GameObject* child = engine::GameObject::Create("Child", parent->transform());
    kestrum::DraggableItem* found = nullptr;
    EXPECT_FALSE(kestrum::CachePool::TryGetItem(child, found)) << "not on its parent";
    // A miss must not be stored, or the item added to the child next would never be found.
    EXPECT_TRUE(kestrum::CachePool::items.empty());
    auto* item = child->AddComponent<kestrum::NormalItem>();
    EXPECT_TRUE(kestrum::CachePool::TryGetItem(child->transform(), found));
    EXPECT_EQ(found, item);
    EXPECT_EQ(kestrum::CachePool::items.size(), 1u);
    // Only the component dies and the child lives on, so the lookup below meets a key whose stored
    // item is dead and must report a miss.
    engine::Object::DestroyImmediate(item);
    EXPECT_FALSE(kestrum::CachePool::TryGetItem(child, found));
    // The cache is static and would otherwise carry its entries into the next test.
    kestrum::CachePool::Clear();
    EXPECT_TRUE(kestrum::CachePool::items.empty());
}

TEST(KestrumControllers, AnyInUseIsFalseForNoneAndTrueWhenOneIs) {
    engine::testing::World world;
    auto* a = engine::GameObject::Create("A")->AddComponent<kestrum::BaseController>();
    auto* b = engine::GameObject::Create("B")->AddComponent<kestrum::BaseController>();
    const std::vector<engine::Ref<kestrum::BaseController>> both{a, b};
    // An empty list has no controller in use, so the answer is false and not an error.
    EXPECT_FALSE(kestrum::BaseController::IsAnyControllerInUse({}));
    EXPECT_FALSE(kestrum::BaseController::IsAnyControllerInUse(both));
    b->InUse = true;
    EXPECT_TRUE(kestrum::BaseController::IsAnyControllerInUse(both));
}

TEST(KestrumPointer, ThePhoneReadsTouchZeroAndTheAuthoringToolTheMouse) {
    engine::testing::World world;
    engine::InputDriver& input = world.app().Service<engine::InputDriver>();
    input.Press({100, 200});
    world.Step();
    EXPECT_TRUE(Utility::IsPointerDown());
    EXPECT_TRUE(Utility::IsPointerActive());
    EXPECT_EQ(Utility::GetPointerScreenPosition(0), (engine::Vector3{100, 200, 0}));
    // Only one finger is down, so index 1 has no touch and reads as zero.
    EXPECT_EQ(Utility::GetPointerScreenPosition(1), engine::Vector3::zero());
    input.Move({154, 200});
    world.Step();
    EXPECT_FALSE(Utility::IsPointerDown());
    // The finger moved 54 pixels, from 100 to 154. Divided by 1080 and multiplied by 40 that makes
    // 2.
    EXPECT_FLOAT_EQ(Utility::GetPointerDeltaPosition(0).x, 54.0f / 1080 * 40);
    input.Cancel();
    world.Step();
    EXPECT_FALSE(Utility::IsPointerUp()) << "a cancelled touch is not a lift";
    input.Press({5, 5});
    world.Step();
    std::vector<kestrum::TouchData> began;
    EXPECT_TRUE(Utility::IsAnyPointerDown(began));
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].Position, (engine::Vector3{5, 5, 0}));
    input.Release();
    world.Step();
    EXPECT_TRUE(Utility::IsPointerUp());

    // From here on the pointer helpers read the mouse instead of touches, though the calls stay
    // the same.
    engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
    input.MouseDown({30, 40});
    world.Step();
    EXPECT_TRUE(Utility::IsPointerDown());
    EXPECT_EQ(Utility::GetPointerScreenPosition(0), (engine::Vector3{30, 40, 0}));
    // The list still holds the earlier touch when the call starts. The check passes if the call
    // returns false or if it leaves the list empty.
    EXPECT_FALSE(Utility::IsAnyPointerDown(began) && !began.empty()) << "the list stays empty with the mouse";
    input.MouseUp();
    world.Step();
    EXPECT_TRUE(Utility::IsPointerUp());
    // The platform is static state, so it is moved off Editor before another test reads the
    // pointer.
    engine::Application::SetPlatform(engine::RuntimePlatform::Other);
}

}  // namespace
}  // namespace game
