/*
 * Runs the scene helpers on small hierarchies built inside a fresh world, and reads the results
 * back from the engine objects. The copy tests rest on three local types whose registered fields
 * and properties decide what a copy can see. Many tests go on changing the same object, so an
 * expected value often includes the effect of earlier calls, and the order of statements matters.
 * Mask, curve and event helpers need no scene and are checked without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/events/EventTrigger.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/OrvExtensionMethods.h"

namespace game {
namespace {

namespace ext = OrvExtensionMethods;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::testing::World;

// Test component for the copy helpers. Two fields and one property are registered, while label is
// left out on purpose so a test can tell registered members from the rest.
struct Stats : engine::Behaviour {
    int hp = 0;
    float speed = 0;
    std::string label;
    [[nodiscard]] std::string title() const { return title_; }
    void SetTitle(std::string value) { title_ = std::move(value); }
    static constexpr auto Fields() { return std::tuple{Field{"hp", &Stats::hp}, Field{"speed", &Stats::speed}}; }
    static constexpr auto Properties() { return std::tuple{Property{"title", &Stats::title, &Stats::SetTitle}}; }

private:
    std::string title_;
};
// Has the same registered members as Stats but a different run-time type, which is what the
// exact-type checks need.
struct BossStats : Stats {};

// Plain object, not a component, with one registered field and one registered property, so a clone
// shows which of the two lists was read.
struct Record {
    int kept = 0;
    [[nodiscard]] int level() const { return level_; }
    void SetLevel(int v) { level_ = v; }
    static constexpr auto Fields() { return std::tuple{Field{"kept", &Record::kept}}; }
    static constexpr auto Properties() { return std::tuple{Property{"level", &Record::level, &Record::SetLevel}}; }

private:
    int level_ = 0;
};

TEST(OrvTransforms, PathsChildrenAndPoses) {
    World world;
    auto* a = GameObject::Create("A")->transform();
    auto* b = GameObject::Create("B", a)->transform();
    auto* c = GameObject::Create("C", b)->transform();
    // The path leaves out the given parent but includes the object itself. With a null parent it
    // runs from the root.
    EXPECT_EQ(ext::GetPathToParent(c, a), "B/C");
    EXPECT_EQ(ext::GetPathToParent(c, nullptr), "A/B/C");
    // The last argument limits the steps upwards. C is two steps below A, so 1 and 0 give no path
    // at all, not a shortened one, and 2 is just enough.
    EXPECT_EQ(ext::GetPathToParent(c, a, 1), std::nullopt);
    EXPECT_EQ(ext::GetPathToParent(c, a, 2), "B/C");
    EXPECT_EQ(ext::GetPathToParent(c, a, 0), std::nullopt);
    EXPECT_EQ(ext::GetPathToParent(a, nullptr), "A");

    auto* c2 = GameObject::Create("C", a)->transform();
    // Switched off to show that inactive objects are found too. The deeper C under B comes first,
    // so the search finishes one branch before it starts the next.
    c2->gameObject()->SetActive(false);
    EXPECT_EQ(ext::FindDeepChildren(a, "C"), (std::vector<Transform*>{c, c2}));
    EXPECT_EQ(ext::GetChildren(a), (std::vector<Transform*>{b, c2}));
    EXPECT_TRUE(ext::GetChildren(c).empty());

    a->SetLocalScale({2, 3, 1});
    b->SetLocalScale({0.5f, 2, 1});
    // Scales multiply down the tree: 2 * 0.5 = 1 and 3 * 2 = 6. The ratio is their mean, 3.5.
    EXPECT_EQ(ext::GetWorldScale2D(c), (Vector2{1, 6}));
    EXPECT_FLOAT_EQ(ext::GetWorldScaleRatio2D(c), 3.5f);
    // The parents already contribute 1 and 6, so the local scale has to become 4 and 4 / 6, with C
    // staying under B.
    ext::SetLossyScale(c, {4, 4, 1});
    EXPECT_NEAR(c->lossyScale().x, 4, 1e-4f);
    EXPECT_NEAR(c->lossyScale().y, 4, 1e-4f);
    EXPECT_EQ(c->parent(), b);

    c->SetLocalPosition({1, 2, 3});
    c->SetLocalEulerAngles({0, 0, 30});
    // The three flags choose which parts are reset. Only the first is set, so the position goes to
    // zero and the 30 degree turn stays.
    ext::ZeroToParent(c, true, false, false);
    EXPECT_EQ(c->localPosition(), Vector3::zero());
    EXPECT_NEAR(ext::GetRotationZ(c), 30, 1e-3f);
    c->SetLocalEulerAngles({0, 0, 270});
    // The angle comes back signed, so 270 is read as -90.
    EXPECT_NEAR(ext::GetRotationZ(c), -90, 1e-3f);
    ext::ZeroToParent(c);
    EXPECT_EQ(c->localScale(), Vector3::one());

    auto* loose = GameObject::Create("loose")->transform();
    // The target joins the source's parent, directly after it among the siblings, and takes its
    // world position.
    ext::CopyTransform(b, loose);
    EXPECT_EQ(loose->parent(), a);
    EXPECT_EQ(loose->GetSiblingIndex(), b->GetSiblingIndex() + 1);
    EXPECT_NEAR((loose->position() - b->position()).magnitude(), 0, 1e-4f);
}

TEST(OrvTransforms, StretchedRectEdges) {
    World world;
    auto* go = GameObject::Create<engine::RectTransform>("panel");
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // With anchors in opposite corners, the offsets are distances from the parent's edges. Left
    // and bottom go into offsetMin as they are; right and top go into offsetMax negated, because
    // inward is negative there.
    ext::SetLeftRightTopBottom(rt, 10, 20, 30, 40);
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 40}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-20, -30}));
    EXPECT_EQ(ext::GetLeft(rt), 10);
    EXPECT_EQ(ext::GetRight(rt), 20);
    EXPECT_EQ(ext::GetTop(rt), 30);
    EXPECT_EQ(ext::GetBottom(rt), 40);
    // Each setter changes one edge and must leave the other value in the same offset alone, so the
    // four together show up in the two checks below.
    ext::SetRight(rt, 5);
    ext::SetTop(rt, 6);
    ext::SetLeft(rt, 7);
    ext::SetBottom(rt, 8);
    EXPECT_EQ(rt->offsetMin(), (Vector2{7, 8}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-5, -6}));
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetAnchoredPosition({1, 1});
    ext::AddAnchoredPosition(rt, 2, 3);
    ext::AddAnchoredPositionX(rt, 1);
    ext::AddAnchoredPositionY(rt, -1);
    // The additions build up from (1, 1): plus (2, 3), plus 1 on x, minus 1 on y gives (4, 3).
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{4, 3}));
}

TEST(OrvComponents, GetOrAddAndExactTypes) {
    World world;
    auto* go = GameObject::Create("holder");
    Stats* first = ext::GetOrAddComponent<Stats>(go);
    EXPECT_EQ(ext::GetOrAddComponent<Stats>(go, true), first);
    EXPECT_EQ(go->GetComponents<Stats>().size(), 1u);
    go->AddComponent<BossStats>();
    EXPECT_TRUE(ext::HasComponent<BossStats>(go));
    EXPECT_TRUE(ext::HasComponent(go, std::type_index(typeid(Stats))));
    auto* other = GameObject::Create("other");
    // This object holds only the subtype. A lookup by type index compares exact types, so Stats is
    // not found.
    other->AddComponent<BossStats>();
    EXPECT_FALSE(ext::HasComponent(other, std::type_index(typeid(Stats)))) << "a subtype does not count";
}

TEST(OrvComponents, CopiesReadTheFieldRegistry) {
    World world;
    auto* source = GameObject::Create("source")->AddComponent<Stats>();
    source->hp = 30;
    source->speed = 1.5f;
    source->label = "unregistered";
    source->SetTitle("boss");
    auto* target = GameObject::Create("target");
    // Registered fields and properties are carried over; label is not registered and keeps its
    // default.
    Stats* copy = ext::AddComponent(target, static_cast<const Stats*>(source));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->hp, 30);
    EXPECT_EQ(copy->speed, 1.5f);
    EXPECT_EQ(copy->title(), "boss");
    EXPECT_EQ(copy->label, "");

    auto* boss = GameObject::Create("boss")->AddComponent<BossStats>();
    boss->hp = 99;
    // The source pointer has the right static type, but the object behind it is a BossStats. The
    // null result comes with no partial copy, so hp is still 30.
    EXPECT_EQ(ext::GetCopyOf<Stats>(copy, boss), nullptr) << "another run-time type copies nothing";
    EXPECT_EQ(copy->hp, 30);

    Record r;
    r.kept = 5;
    r.SetLevel(7);
    // Unlike the component copy above, this one goes through the properties only: level arrives as
    // 7 and kept stays at its default.
    auto clone = ext::CloneObject(&r);
    EXPECT_EQ(clone->level(), 7);
    EXPECT_EQ(clone->kept, 0) << "fields are not copied";
    EXPECT_EQ(ext::CloneObject<Record>(nullptr), nullptr);
    std::vector<std::unique_ptr<Record>> records;
    records.push_back(std::make_unique<Record>(r));
    // A null entry must stay null at its own index, so positions in the clone still match the
    // source.
    records.push_back(nullptr);
    auto deep = ext::DeepClone(&records);
    ASSERT_TRUE(deep);
    EXPECT_EQ((*deep)[0]->level(), 7);
    EXPECT_EQ((*deep)[1], nullptr);
    EXPECT_FALSE(ext::DeepClone<Record>(nullptr));
}

TEST(OrvComponents, AttachEventTriggerAddsEntriesToOneTrigger) {
    World world;
    auto* button = GameObject::Create("Button");
    std::vector<std::string> calls;
    // No event type is given, so the entry listens for pointer down. The second call names its
    // type and binds the text its callback will receive.
    ext::AttachEventTrigger(button, [&] { calls.push_back("down"); });
    ext::AttachEventTrigger(
        button, [&](const std::string& text) { calls.push_back("click " + text); }, "buy",
        engine::EventTriggerType::PointerClick);
    ASSERT_EQ(button->GetComponents<engine::EventTrigger>().size(), 1u);
    auto* trigger = button->GetComponent<engine::EventTrigger>();
    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(trigger->triggers[0].eventID, engine::EventTriggerType::PointerDown);

    engine::PointerEventData data;
    trigger->OnPointerDown(data);
    trigger->OnPointerClick(data);
    // No entry was added for pointer up, so this call must leave the list at two items.
    trigger->OnPointerUp(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "click buy"}));
}

TEST(OrvComponents, InstantiatePrefabUnderAnObject) {
    World world;
    const engine::Prefab prefab{"Gem", [] {
                                    auto* go = GameObject::Create("Gem");
                                    // The prefab has its own position and scale, so a reset to
                                    // zero and one can be told from a pose that was kept.
                                    go->transform()->SetLocalPosition({5, 5, 0});
                                    go->transform()->SetLocalScale({3, 3, 3});
                                    return go;
                                }};
    auto* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({1, 0, 0});
    GameObject* gem = ext::InstantiatePrefab(holder, prefab);
    EXPECT_EQ(gem->transform()->parent(), holder->transform());
    EXPECT_EQ(gem->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(gem->transform()->localScale(), Vector3::one());
    // With both flags off, the world position (5, 5, 0) survives. Under a holder at x = 1 that is
    // a local x of 4.
    GameObject* kept = ext::InstantiatePrefab(holder, prefab, false, false);
    EXPECT_EQ(kept->transform()->localPosition(), (Vector3{4, 5, 0})) << "the world pose was kept";
    // The prefab builds no Stats, so a non-null result means the call added one.
    Stats* stats = ext::InstantiatePrefab<Stats>(holder, prefab);
    ASSERT_NE(stats, nullptr);
}

TEST(OrvRender, AlphaCopiesAndClones) {
    World world;
    auto* imageGo = GameObject::Create<engine::RectTransform>("image");
    auto* image = imageGo->AddComponent<engine::Image>();
    image->color = engine::Color(1, 0, 0, 1);
    ext::SetAlpha(image, 0.5f);
    EXPECT_EQ(image->color, engine::Color(1, 0, 0, 0.5f));
    // Alpha is stored as given, without a cut to 1, so keeping it in range is up to the caller.
    ext::SetAlpha(image, 2);
    EXPECT_EQ(image->color.a, 2.f);

    auto* spriteGo = GameObject::Create("sprite");
    auto* renderer = spriteGo->AddComponent<engine::SpriteRenderer>();
    renderer->color = engine::Color(0, 1, 0, 1);
    renderer->flipX = true;
    renderer->sortingOrder = 12;
    ext::SetAlpha(renderer, 0.25f);
    EXPECT_EQ(renderer->color, engine::Color(0, 1, 0, 0.25f));

    auto* into = GameObject::Create("into")->transform();
    spriteGo->transform()->SetPosition({2, 3, 0});
    // The clone must match in colour, flip and order, and keep the source's world position
    // although it now has another parent.
    engine::SpriteRenderer* clone = ext::Clone(renderer, into);
    EXPECT_EQ(clone->color, renderer->color);
    EXPECT_TRUE(clone->flipX);
    EXPECT_EQ(clone->sortingOrder, 12);
    EXPECT_EQ(clone->transform()->parent(), into);
    EXPECT_NEAR((clone->transform()->position() - Vector3{2, 3, 0}).magnitude(), 0, 1e-5f);

    auto* parent = GameObject::Create("parent");
    parent->AddComponent<engine::SpriteRenderer>();
    GameObject::Create("child", parent->transform())->AddComponent<engine::SpriteRenderer>();
    ext::SetSortingOrder(parent, 7);
    for (auto* r : parent->GetComponentsInChildren<engine::SpriteRenderer>(true)) EXPECT_EQ(r->sortingOrder, 7);

    auto* line = GameObject::Create("line")->AddComponent<engine::LineRenderer>();
    ext::DOWidthMultiplier(line, 3.f, 1.f);
    // The tween to width 3 lasts 1 second, and stepping slightly longer makes sure it has
    // finished.
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(line->widthMultiplier, 3.f);
}

TEST(OrvRender, ParticleStartColours) {
    World world;
    auto* root = GameObject::Create("fx")->AddComponent<engine::ParticleSystem>();
    auto* child = GameObject::Create("spark", root->transform())->AddComponent<engine::ParticleSystem>();
    ext::SetStartColor(root, engine::Color::red());
    EXPECT_EQ(root->main().startColor.color, engine::Color::red());
    // Without the third argument only the given system changes. Passing true carries the colour to
    // the children as well.
    EXPECT_EQ(child->main().startColor.color, engine::Color::white());
    ext::SetStartColor(root, engine::Color::blue(), true);
    EXPECT_EQ(child->main().startColor.color, engine::Color::blue());
    // Only alpha changes and blue is kept. The child was recoloured a moment ago but is not
    // touched here.
    ext::SetStartColorAlpha(root, 0.5f);
    EXPECT_EQ(root->main().startColor.color, engine::Color(0, 0, 1, 0.5f));
    EXPECT_EQ(child->main().startColor.color.a, 1.f);
}

TEST(OrvAnimators, StatesAndParametersByName) {
    World world;
    engine::AnimatorControllerDef def;
    def.parameters.push_back({"Open", engine::AnimatorControllerParameterType::Trigger});
    engine::AnimatorControllerLayer base;
    base.states.push_back({"Idle"});
    base.defaultState = "Idle";
    engine::AnimatorControllerLayer upper;
    upper.name = "Upper";
    upper.states.push_back({"Wave"});
    upper.defaultState = "Wave";
    // Idle and Wave sit on different layers, so finding both shows that the search goes past the
    // first layer.
    def.layers = {base, upper};
    auto controller = engine::AnimatorController::Create("box", def);
    auto* animator = GameObject::Create("box")->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());
    EXPECT_TRUE(ext::HasState(animator, "Idle"));
    EXPECT_TRUE(ext::HasState(animator, "Wave")) << "found on the second layer";
    EXPECT_FALSE(ext::HasState(animator, "Run"));
    EXPECT_TRUE(ext::HasParameter(animator, "Open"));
    // Names are matched by exact case.
    EXPECT_FALSE(ext::HasParameter(animator, "open"));
}

TEST(OrvMasksAndCurves, LayersTangentsAndListeners) {
    EXPECT_EQ(ext::ToLayer(engine::LayerMask(1 << 5)), 5);
    EXPECT_EQ(ext::ToLayer(engine::LayerMask(1)), 0);
    // An empty mask has no layer and gives the smallest 32-bit integer, which must not be used as
    // a layer index.
    EXPECT_EQ(ext::ToLayer(engine::LayerMask(0)), std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(ext::Contains(engine::LayerMask(1 << 3), 3));
    // The layer number wraps at 32, so 35 tests the same bit as 3. A true result therefore means
    // something only for layers 0 to 31.
    EXPECT_TRUE(ext::Contains(engine::LayerMask(1 << 3), 35));
    EXPECT_FALSE(ext::Contains(engine::LayerMask(1 << 3), 4));

    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // The straight line has slope 1. Easing in sets slope 2 at the first key and 0 at the last.
    // EaseOut then works on the same curve and must overwrite those values with the reverse.
    ext::EaseIn(curve);
    EXPECT_EQ(curve[0].inTangent, 2);
    EXPECT_EQ(curve[0].outTangent, 2);
    EXPECT_EQ(curve[1].outTangent, 0);
    ext::EaseOut(curve);
    EXPECT_EQ(curve[0].outTangent, 0);
    EXPECT_EQ(curve[1].inTangent, 2);

    engine::AuthoredEvent<> onClick;
    int persistent = 0, a = 0, b = 0;
    onClick.AddPersistentListener([&] { ++persistent; });
    onClick.AddListener([&] { ++a; });
    // Replaces the listeners added in code, so the first one never runs. The persistent one is
    // kept and still fires once.
    ext::SetListener(onClick, [&] { ++b; });
    onClick.Invoke();
    EXPECT_EQ(persistent, 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace game
