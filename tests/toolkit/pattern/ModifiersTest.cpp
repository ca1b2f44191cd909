/*
 * Checks containers that combine contributions from several sources into one value: a flag, a
 * float, a 2D offset, a colour, or the component with the highest priority. Each contribution is
 * stored under an integer id, so adding twice under one id does not stack, and removing an id
 * takes back just that contribution. Several tests count callback runs, because the rules for when
 * a call notifies differ between the families. The slot order checked for RegisteredSourceMap also
 * decides the order in which colours fold.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "toolkit/pattern/BoolModifierWithRegisteredSource.h"
#include "toolkit/pattern/ColorBlendModifierWithRegisteredSource.h"
#include "toolkit/pattern/ComponentOverrideWithRegisteredSource.h"
#include "toolkit/pattern/FloatModifierWithRegisteredSource.h"
#include "toolkit/pattern/RegisteredSourceMap.h"
#include "toolkit/pattern/Vector2AddModifierWithRegisteredSource.h"

namespace game {
namespace {

using engine::Color;

// Compares channel by channel with gtest's float tolerance of 4 units in the last place, since a
// computed sum or product need not equal the literal bit for bit.
void ExpectColor(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(RegisteredSourceMap, FreedSlotsAreRefilledNewestFirstAndClearingStartsOver) {
    RegisteredSourceMap<int> map;
    const auto order = [&] {
        std::vector<int32_t> ids;
        map.ForEach([&](int32_t id, int) { ids.push_back(id); });
        return ids;
    };
    // The four ids fill the slots 0 to 3 in order. Removing 20 and then 40 frees slots 1 and 3, so
    // 50 lands in slot 3 and 60 in slot 1, and the walk reads 10, 60, 30, 50.
    for (int32_t id : {10, 20, 30, 40}) map.Set(id, id);
    map.Remove(20);
    map.Remove(40);
    map.Set(50, 0);  // takes 40's slot, the most recently freed
    map.Set(60, 0);  // then 20's
    map.Set(30, 7);  // a replaced value keeps its slot
    EXPECT_EQ(order(), (std::vector<int32_t>{10, 60, 30, 50}));
    EXPECT_EQ(*map.Find(30), 7);
    EXPECT_EQ(map.Count(), 4u);
    EXPECT_FALSE(map.Remove(99));
    map.Clear();
    map.Set(70, 0);
    map.Set(80, 0);
    EXPECT_EQ(order(), (std::vector<int32_t>{70, 80}));
}

TEST(BoolModifier, TrueWhileAnySourceHoldsIt) {
    int changes = 0;
    BoolModifierWithRegisteredSource blocked([&] { ++changes; });
    EXPECT_FALSE(blocked.Value());
    blocked.AddModifier(1);
    blocked.AddModifier(1);
    EXPECT_EQ(changes, 1) << "a source already there calls nothing";
    // A second source notifies although the value stays true, and so does removing the first, so a
    // callback does not mean that the value changed. The count goes to 2, 3 and, with the absent
    // id 7, to 4; the remove, add and clear further down bring it to 7.
    blocked.AddModifier(2);
    blocked.RemoveModifier(1);
    EXPECT_TRUE(blocked.Value());
    blocked.RemoveModifier(7);
    EXPECT_EQ(changes, 4) << "removing an absent source still calls back";
    EXPECT_TRUE(blocked.Value());
    blocked.RemoveModifier(2);
    EXPECT_FALSE(blocked.Value());
    blocked.AddModifier(3);
    blocked.ClearAll();
    EXPECT_FALSE(blocked.Value());
    EXPECT_EQ(changes, 7);
}

TEST(BoolModifier, ObjectsAreSourcesByInstanceId) {
    engine::testing::World world;
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    BoolModifierWithRegisteredSource blocked;
    blocked.AddModifier(a);
    blocked.AddModifier(b->transform());
    // An object added by pointer is stored under its GetInstanceID(), so the plain id removes it.
    // The transform of b keeps the flag true until it is removed in turn.
    blocked.RemoveModifier(a->GetInstanceID());
    EXPECT_TRUE(blocked.Value());
    blocked.RemoveModifier(b->transform());
    EXPECT_FALSE(blocked.Value());
    // The cast gives the null a type, so that the overload taking an object is chosen; that
    // overload throws instead of registering anything.
    EXPECT_THROW(blocked.AddModifier(static_cast<const engine::Object*>(nullptr)),
                 std::invalid_argument);
}

TEST(FloatModifiers, EachFamilyRecomputesOnAddReplaceAndRemoveWithOneCallbackEach) {
    int changes = 0;
    const auto count = [&] { ++changes; };
    FloatMulModifierWithRegisteredSource product(count);
    FloatAddModifierWithRegisteredSource sum(count);
    FloatMinModifierWithRegisteredSource min(5, count);
    FloatMaxModifierWithRegisteredSource max(0, count);
    // One table drives all four modifiers through their common base. The sources hold 7 and 3,
    // then −2 and 3, then −2 alone, so the product reads 21, −6, −2. The bounds 5 and 0 act as an
    // extra operand: the minimum starts at 5, and the maximum falls back to max(0, −2) = 0.
    struct Case {
        FloatModifierWithRegisteredSource* modifier;
        float fresh, afterAdds, afterReplace, afterRemove;
    };
    // Sources: 1 → 7, 2 → 3, then 1 replaced by −2, then 2 removed.
    const std::vector<Case> cases{
        {&product, 1, 21, -6, -2},
        {&sum, 0, 10, 1, -2},
        {&min, 5, 3, -2, -2},
        {&max, 0, 7, 3, 0},
    };
    for (const auto& c : cases) {
        // The modifiers share one counter through the count lambda, so it restarts for each row.
        // Two adds, one replacement and one remove make the 4 calls expected below.
        changes = 0;
        EXPECT_FLOAT_EQ(c.modifier->Value(), c.fresh);
        c.modifier->AddModifier(1, 7);
        c.modifier->AddModifier(2, 3);
        EXPECT_FLOAT_EQ(c.modifier->Value(), c.afterAdds);
        c.modifier->AddModifier(1, -2);
        EXPECT_FLOAT_EQ(c.modifier->Value(), c.afterReplace);
        c.modifier->RemoveModifier(2);
        EXPECT_FLOAT_EQ(c.modifier->Value(), c.afterRemove);
        c.modifier->RemoveModifier(9);
        EXPECT_EQ(changes, 4) << "an absent source calls nothing";
        c.modifier->AddModifier(1, -2);
        EXPECT_EQ(changes, 5) << "an unchanged value still calls back";
    }
    EXPECT_FLOAT_EQ(min.InitValue(), 5);
    // A null callback is accepted. Once source 2 is gone, min(5, 7) gives 5 and not the remaining
    // 7.
    FloatMinModifierWithRegisteredSource bound(5, nullptr);
    bound.AddModifier(1, 7);
    bound.AddModifier(2, 3);
    EXPECT_FLOAT_EQ(bound.Value(), 3);
    bound.RemoveModifier(2);
    EXPECT_FLOAT_EQ(bound.Value(), 5) << "never above its bound";
}

TEST(Vector2AddModifier, SumsTheContributions) {
    int changes = 0;
    Vector2AddModifierWithRegisteredSource offset([&] { ++changes; });
    EXPECT_EQ(offset.Value(), engine::Vector2(0, 0));
    offset.AddModifier(1, {1, 2});
    offset.AddModifier(2, {0.5f, -1});
    EXPECT_EQ(offset.Value(), engine::Vector2(1.5f, 1));
    // Writing the same vector again under id 1 replaces it, so the sum does not grow, yet it still
    // notifies. With the two earlier adds and the removal of 2 that makes 4 calls; removing the
    // absent id 3 adds none.
    offset.AddModifier(1, {1, 2});
    offset.RemoveModifier(2);
    offset.RemoveModifier(3);
    EXPECT_EQ(offset.Value(), engine::Vector2(1, 2));
    EXPECT_EQ(changes, 4);
}

TEST(ColorBlendModifier, PresetsFoldTheirContributions) {
    int changes = 0;
    auto multiply = ColorBlendModifierWithRegisteredSource::Multiply([&] { ++changes; });
    // Before the first change the value reads as transparent black. White appears only after
    // contributions have been cleared, as the end of the test shows, so a reader cannot take a
    // fresh Multiply for a neutral factor.
    ExpectColor(multiply.Value(), {0, 0, 0, 0});
    multiply.AddModifier(1, {0.5f, 0.5f, 0.5f, 1});
    multiply.AddModifier(2, {0.5f, 1, 1, 0.5f});
    ExpectColor(multiply.Value(), {0.25f, 0.5f, 0.5f, 0.5f});

    auto additive = ColorBlendModifierWithRegisteredSource::Additive(nullptr);
    additive.AddModifier(1, {0.2f, 0, 0, 0.5f});
    additive.AddModifier(2, {0.2f, 0, 0, 0.5f});
    ExpectColor(additive.Value(), {0.4f, 0, 0, 1});

    auto alpha = ColorBlendModifierWithRegisteredSource::AlphaBlend(nullptr);
    alpha.AddModifier(1, {1, 0, 0, 0.5f});
    // The contribution's alpha weighs its own alpha channel as well as its colour: red is 1 × 0.5
    // = 0.5 and alpha 0.5 × 0.5 = 0.25.
    ExpectColor(alpha.Value(), {0.5f, 0, 0, 0.25f});

    multiply.RemoveModifier(9);
    EXPECT_EQ(changes, 2);
    multiply.RemoveAllModifier();
    ExpectColor(multiply.Value(), {1, 1, 1, 1});
    EXPECT_EQ(changes, 3);
}

TEST(ColorBlendModifier, ContributionsFoldInSlotOrder) {
    // Order matters for Min onto a non-zero origin with alpha-weighted factors.
    ColorBlendModifierWithRegisteredSource blend({1, 1, 1, 1}, ColorBlendOperation::Add,
                                                 ColorBlendFactor::OneMinusDstAlpha,
                                                 ColorBlendFactor::DstAlpha, nullptr);
    const Color a{1, 0, 0, 0.5f}, b{0, 1, 0, 0.25f}, c{0, 0, 1, 1};
    blend.AddModifier(1, a);
    blend.AddModifier(2, b);
    blend.RemoveModifier(1);
    blend.AddModifier(3, c);  // takes a's slot: folded before b
    // The value so far is the source and the new contribution the destination. From white, c with
    // alpha 1 gives (0, 0, 1, 1); b then weighs 0.25 against 0.75, giving (0, 0.25, 0.75, 0.8125).
    // Folding b first would end at (0, 0, 1, 1), so the result tells the two orders apart.
    const auto fold = [](Color src, Color dst) {
        return Color{dst.r * dst.a + src.r * (1 - dst.a), dst.g * dst.a + src.g * (1 - dst.a),
                     dst.b * dst.a + src.b * (1 - dst.a), dst.a * dst.a + src.a * (1 - dst.a)};
    };
    ExpectColor(blend.Value(), fold(fold({1, 1, 1, 1}, c), b));
}

TEST(ColorBlendModifier, OperationsFactorsAndCustomFunctions) {
    // Here op, s and d act on red, green and blue, while alphaOp, sa and da act on alpha. The
    // origin is the source, so SrcAlpha in the second row is 0.5: red is max(0.8 × 0.5, 0) = 0.4,
    // and alpha is min(0.5 × 0.5, 0.25 × 0.75) = 0.1875. The last row goes outside the enums: an
    // unknown operation yields the source side, and an unknown factor weighs as zero.
    struct Case {
        ColorBlendOperation op, alphaOp;
        ColorBlendFactor s, d, sa, da;
        Color expected;
    };
    // Origin (0.8, 0.2, 0.6, 0.5) folded with one contribution (0.4, 0.4, 0.2, 0.25).
    const std::vector<Case> cases{
        {ColorBlendOperation::Min,
         ColorBlendOperation::Max,
         ColorBlendFactor::One,
         ColorBlendFactor::One,
         ColorBlendFactor::One,
         ColorBlendFactor::One,
         {0.4f, 0.2f, 0.2f, 0.5f}},
        {ColorBlendOperation::Max,
         ColorBlendOperation::Min,
         ColorBlendFactor::SrcAlpha,
         ColorBlendFactor::Zero,
         ColorBlendFactor::OneMinusSrcAlpha,
         ColorBlendFactor::OneMinusDstAlpha,
         {0.4f, 0.1f, 0.3f, 0.1875f}},
        {ColorBlendOperation::Mul,
         ColorBlendOperation::Add,
         ColorBlendFactor::One,
         ColorBlendFactor::DstAlpha,
         ColorBlendFactor::Zero,
         ColorBlendFactor::One,
         {0.08f, 0.02f, 0.03f, 0.25f}},
        {static_cast<ColorBlendOperation>(9),
         ColorBlendOperation::Add,
         ColorBlendFactor::One,
         ColorBlendFactor::One,
         static_cast<ColorBlendFactor>(9),
         ColorBlendFactor::One,
         {0.8f, 0.2f, 0.6f, 0.25f}},
    };
    for (const auto& c : cases) {
        ColorBlendModifierWithRegisteredSource blend({0.8f, 0.2f, 0.6f, 0.5f}, c.op, c.alphaOp, c.s,
                                                     c.d, c.sa, c.da, nullptr);
        blend.AddModifier(1, {0.4f, 0.4f, 0.2f, 0.25f});
        ExpectColor(blend.Value(), c.expected);
    }
    // A custom function gets the running value first and the contribution second. Red goes 0.1 + 2
    // × 0.1 = 0.3 and green 0.1 + 2 × 0.2 = 0.5; swapping the arguments would double the origin
    // instead.
    ColorBlendModifierWithRegisteredSource custom(
        {0.1f, 0.1f, 0.1f, 1}, [](Color src, Color dst) { return src + dst * 2.0f; }, nullptr);
    custom.AddModifier(1, {0.1f, 0, 0, 0});
    custom.AddModifier(2, {0, 0.2f, 0, 0});
    ExpectColor(custom.Value(), {0.3f, 0.5f, 0.1f, 1});
}

struct Target : engine::Behaviour {};

TEST(ComponentOverride, TheHighestPriorityWinsAndTiesKeepTheFirst) {
    engine::testing::World world;
    Target* a = engine::GameObject::Create("a")->AddComponent<Target>();
    Target* b = engine::GameObject::Create("b")->AddComponent<Target>();
    Target* c = engine::GameObject::Create("c")->AddComponent<Target>();
    int changes = 0;
    ComponentOverrideWithRegisteredSource<Target> follow([&] { ++changes; });
    EXPECT_EQ(follow.ValueHighestPriority(), nullptr);
    // Both have priority 2, so the earlier a stays the winner and adding b does not notify. Only a
    // change of winner calls back, unlike the value modifiers above.
    follow.AddModifier(1, a, 2);
    follow.AddModifier(2, b, 2);
    EXPECT_EQ(follow.ValueHighestPriority(), a);
    EXPECT_EQ(changes, 1);
    follow.AddModifier(3, c, 1);
    EXPECT_EQ(changes, 1) << "no change of winner, no call";
    follow.RemoveModifier(1);
    EXPECT_EQ(follow.ValueHighestPriority(), b);
    EXPECT_EQ(changes, 2);
    // Registers a again under id 4. It is still there when source 3 is removed below, yet the
    // result is nullptr, so a priority has to lie above -FLT_MAX to count.
    follow.AddModifier(4, a, -FLT_MAX);
    follow.RemoveModifier(2);
    EXPECT_EQ(follow.ValueHighestPriority(), c) << "the lowest finite priority never wins";
    follow.RemoveModifier(3);
    EXPECT_EQ(follow.ValueHighestPriority(), nullptr);
    EXPECT_EQ(changes, 4);

    follow.AddModifier(5, b, 1);
    EXPECT_EQ(changes, 5);
    // Destroys at once, with no frame in between, so that b is already gone when its source is
    // removed. The winner then goes from a dead object to none, which does not count as a change.
    engine::Object::DestroyImmediate(b->gameObject());
    follow.RemoveModifier(5);
    EXPECT_EQ(changes, 5) << "the old winner was already gone: it counts as none";
}

}  // namespace
}  // namespace game
