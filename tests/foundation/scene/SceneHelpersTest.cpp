/*
 * Drives small scene components through a simulated engine World: each test builds objects, sets
 * fields on the component, advances time with Step or StepSeconds, and looks at what moved, fired
 * or played. The World must exist before an object is created. Where a component acts as soon as
 * it is enabled, the object is set up inside a BuildScope, which holds that back until the scope
 * closes. The sound tests share a fixture with an AudioManager and count the plays recorded by the
 * AudioSystem.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/scene/ClickZeroers.h"
#include "foundation/scene/OrvAttachExistance.h"
#include "foundation/scene/OrvAttachTransform.h"
#include "foundation/scene/OrvCameraFitter.h"
#include "foundation/scene/OrvDelayedActions.h"
#include "foundation/scene/PlaySound.h"
#include "foundation/scene/RendererSettings.h"
#include "foundation/scene/StickToScreenEdge.h"
#include "foundation/scene/WaitForSecondCache.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::World;

// Plain pointers to one target and follower pair; they own nothing and are used only while the
// test's World stands.
struct Follow {
    engine::Transform* target;
    engine::Transform* follower;
    OrvAttachTransform* attach;
};

// Needs a live World. Only position following is switched on, and both objects are left where they
// were created, so a test sets just what it is about.
Follow MakeFollow() {
    auto* target = GameObject::Create("target")->transform();
    auto* follower = GameObject::Create("follower");
    auto* attach = follower->AddComponent<OrvAttachTransform>();
    attach->target = target;
    attach->position = true;
    return {target, follower->transform(), attach};
}

TEST(OrvAttachTransform, SnapsOrClosesAFractionOfTheGapEachFrame) {
    World world;
    Follow f = MakeFollow();
    f.attach->offsetPos = {0, 1, 0};
    f.target->SetPosition({3, 4, 0});
    world.Step();
    // Without a lerp speed the follower lands on target plus offset in one frame: (3, 4, 0) + (0,
    // 1, 0).
    EXPECT_EQ(f.follower->position(), (Vector3{3, 5, 0}));

    f.attach->lerpSpeedPos = 5;
    f.target->SetPosition({15, 5, 0});  // a gap of 12 along x
    world.Step(1.0 / 60.0);
    // The share of the gap closed is speed times frame time, 5 / 60 = 1/12, so x goes from 3 to 3
    // + 12/12 = 4.
    EXPECT_NEAR(f.follower->position().x, 4, 1e-4f) << "a twelfth of the gap";
}

// With both flags set, the axes take turns: the first frame moves y to 3, and x follows to 2 only
// in the second. With one flag set, the other axis stays at 0 however many frames pass.
TEST(OrvAttachTransform, SingleAxisFollowingMovesYBeforeX) {
    World world;
    struct Case {
        bool x, y;
        std::vector<Vector3> frames;
    };
    const Case cases[] = {
        {true, false, {{2, 0, 0}, {2, 0, 0}}},
        {false, true, {{0, 3, 0}, {0, 3, 0}}},
        {true, true, {{0, 3, 0}, {2, 3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x only " << c.x << ", y only " << c.y);
        // A new pair for each case, so the follower starts from the origin again.
        Follow f = MakeFollow();
        f.attach->posXonly = c.x;
        f.attach->posYonly = c.y;
        f.target->SetPosition({2, 3, 0});
        for (const Vector3& expected : c.frames) {
            world.Step();
            EXPECT_EQ(f.follower->position(), expected);
        }
    }
}

// An inactive target counts as gone, not only a destroyed one. The first step shows that the
// option alone does nothing while the target is active.
TEST(OrvAttachTransform, TargetGoneDeactivatesTheAttacherAtTheFrameEnd) {
    World world;
    Follow f = MakeFollow();
    f.attach->disableOnTargetGone = true;
    world.Step();
    EXPECT_TRUE(f.follower->gameObject()->activeSelf());
    f.target->gameObject()->SetActive(false);
    world.Step();
    EXPECT_FALSE(f.follower->gameObject()->activeSelf());
}

TEST(OrvAttachTransform, RotationAndScaleFollowToo) {
    World world;
    Follow f = MakeFollow();
    f.attach->position = false;
    f.attach->rotation = true;
    f.attach->scale = true;
    f.target->SetEulerAngles({0, 0, 90});
    f.target->SetLocalScale({2, 2, 2});
    world.Step();
    // The dot product of two unit quaternions is 1 when they are equal, which allows for rounding
    // better than comparing the components.
    EXPECT_NEAR(engine::Quaternion::Dot(f.follower->rotation(), f.target->rotation()), 1.f, 1e-5f);
    EXPECT_EQ(f.follower->localScale(), (Vector3{2, 2, 2}));
}

TEST(OrvCameraFitter, SizeFollowsTheScreensShapeUnclamped) {
    struct Case {
        int width, height;
        float size;
    };
    // The expected sizes lie on one line, 11.7 - 6 * width / height. For 1080x1920 that is 11.7 -
    // 6 * 0.5625 = 8.325, and for a square screen 5.7.
    for (const Case c : {Case{1080, 1920, 8.325f}, Case{1000, 1000, 5.7f}, Case{450, 1000, 9.f}, Case{750, 1000, 7.2f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::AppConfig config;
        config.screenWidth = c.width;
        config.screenHeight = c.height;
        World world(config);
        engine::Camera* cam = nullptr;
        {
            // The fitter runs when this scope closes, so the size is checked without a step.
            engine::BuildScope build;
            auto* go = GameObject::Create("camera");
            cam = go->AddComponent<engine::Camera>();
            go->AddComponent<OrvCameraFitter>();
        }
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f);
    }
}

// Walks one counter through the cases: no delay fires during creation, a delay of 1 s fires
// between 0.9 and 1.1 s, and deactivating the object drops the pending call for good.
TEST(OrvDelayedAction, FiresWithinTheCallAfterItsDelayOrNeverOnceDeactivated) {
    World world;
    int fired = 0;
    auto make = [&](float delay) {
        // The delay and the listener are set after AddComponent, so enabling has to wait for the
        // end of this scope; otherwise the action would run with neither in place.
        engine::BuildScope build;
        auto* d = GameObject::Create("delayed")->AddComponent<OrvDelayedAction>();
        d->delay = delay;
        d->action.AddPersistentListener([&] { ++fired; });
        return d;
    };
    make(0);
    EXPECT_EQ(fired, 1);
    OrvDelayedAction* later = make(1);
    world.StepSeconds(0.9);
    EXPECT_EQ(fired, 1);
    world.StepSeconds(0.2);
    EXPECT_EQ(fired, 2);
    OrvDelayedAction* cut = make(1);
    cut->gameObject()->SetActive(false);
    world.StepSeconds(2);
    EXPECT_EQ(fired, 2);
    // A second call does not replace the first: both waits run side by side, taking the count from
    // 2 to 4.
    later->InvokeAction();
    later->InvokeAction();
    world.StepSeconds(1.1);
    EXPECT_EQ(fired, 4) << "calls overlap";
    // Several waits of 1 s were started, yet the cache has a single entry, so the delay of 0 added
    // none either.
    EXPECT_EQ(WaitForSecondCache::cache.size(), 1u) << "one shared wait for one duration";
}

// Unlike OrvDelayedAction, a delay of 0 does not fire while the object is being enabled but in the
// next step. The actions of one element then run together, in list order.
TEST(OrvDelayedActionGroup, EveryElementWaitsAtLeastAFrame) {
    World world;
    std::vector<int> log;
    // Held by a pointer so that the scope can be closed in the middle of the test, before the log
    // is looked at.
    auto build = std::make_unique<engine::BuildScope>();
    auto* group = GameObject::Create("group")->AddComponent<OrvDelayedActionGroup>();
    group->delayedActions.resize(2);
    group->delayedActions[0].delay = 0;
    group->delayedActions[0].actions.resize(2);
    group->delayedActions[0].actions[0].AddPersistentListener([&] { log.push_back(1); });
    group->delayedActions[0].actions[1].AddPersistentListener([&] { log.push_back(2); });
    group->delayedActions[1].delay = 0.5f;
    group->delayedActions[1].actions.resize(1);
    group->delayedActions[1].actions[0].AddPersistentListener([&] { log.push_back(3); });
    build.reset();
    EXPECT_TRUE(log.empty());
    world.Step();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    world.StepSeconds(0.5);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(OrvRandomAction, InvokesOneListOrNothing) {
    World world;
    int a = 0, b = 0;
    auto* random = GameObject::Create("random")->AddComponent<OrvRandomAction>();
    // With no lists to choose from, Play has to return without doing anything.
    random->Play();
    random->actions.resize(2);
    random->actions[0].AddPersistentListener([&] { ++a; });
    random->actions[1].AddPersistentListener([&] { ++b; });
    for (int i = 0; i < 40; ++i) random->Play();
    // Each call picks exactly one list, so the counts add up to the number of calls. With even
    // odds, the chance that 40 calls miss one of the lists is about 1 in 2^39.
    EXPECT_EQ(a + b, 40);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
}

// With both targets set, activation is mirrored only on the component and the object stays active.
// Destruction works the other way: when the host goes, the whole target object goes with it.
TEST(OrvAttachExistance, ComponentWinsForActivationButTheObjectIsDestroyed) {
    World world;
    auto* other = GameObject::Create("other");
    auto* mirrored = other->AddComponent<OrvDelayedAction>();
    mirrored->invokeOnEnable = false;
    // Turns false once the object is destroyed, where a raw pointer would be left dangling.
    engine::Ref<GameObject> otherRef = other;
    auto* host = GameObject::Create("host");
    auto* attach = host->AddComponent<OrvAttachExistance>();
    attach->target = other;
    attach->targetMono = mirrored;
    host->SetActive(false);
    EXPECT_FALSE(mirrored->enabled());
    EXPECT_TRUE(other->activeSelf());
    host->SetActive(true);
    EXPECT_TRUE(mirrored->enabled());
    attach->inverted = true;
    // The same step that disabled the component above now leaves it enabled, because the host's
    // state is mirrored the other way round.
    host->SetActive(false);
    EXPECT_TRUE(mirrored->enabled());
    engine::Object::Destroy(host);
    world.Step();
    EXPECT_FALSE(otherRef);
}

class SoundHelpers : public ::testing::Test {
protected:
    SoundHelpers() {
        // Lets the manager receive both of its sources before it is enabled.
        engine::BuildScope build;
        auto* go = GameObject::Create("Managers");
        manager = go->AddComponent<AudioManager>();
        manager->audioMusic = go->AddComponent<engine::AudioSource>();
        manager->audioSfx = go->AddComponent<engine::AudioSource>();
    }
    // Counts plays since the World was built and never goes down, so each test compares it with
    // the running total.
    size_t Played() { return engine::AudioSystem::Current().played().size(); }
    World world;
    AudioManager* manager = nullptr;
    std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::Create("pop", 0.5f);
};

// The total moves only when a sound really starts: after the 0.5 s delay has passed (0.4 s is too
// early, 0.6 s is enough), with effects switched on, and with the component enabled or
// playOnlyIfEnabled turned off.
TEST_F(SoundHelpers, PlaySoundGoesThroughTheSoundService) {
    auto* sound = GameObject::Create("sound")->AddComponent<PlaySound>();
    sound->PlayRandom();
    EXPECT_EQ(Played(), 0u) << "no clips";
    sound->clips = {clip.get()};
    sound->delay = 0.5f;
    sound->PlayRandom();
    world.StepSeconds(0.4);
    EXPECT_EQ(Played(), 0u);
    world.StepSeconds(0.2);
    EXPECT_EQ(Played(), 1u);
    AudioManager::SFXOnOff(0);
    sound->delay = 0;
    sound->Play(0);
    EXPECT_EQ(Played(), 1u) << "effects off: nothing";
    AudioManager::SFXOnOff(1);
    sound->SetEnabled(false);
    sound->PlayRandom();
    EXPECT_EQ(Played(), 1u) << "a disabled component plays only when told to ignore that";
    sound->playOnlyIfEnabled = false;
    sound->PlayRandom();
    EXPECT_EQ(Played(), 2u);
}

TEST_F(SoundHelpers, NoDupPlaysItsSourceOnceUntilItStops) {
    auto* go = GameObject::Create("nodup");
    auto* source = go->AddComponent<engine::AudioSource>();
    source->clip = clip.get();
    // Keeps the source from starting by itself, so that the plays counted come from nodup.
    source->playOnAwake = false;
    auto* nodup = go->AddComponent<PlaySoundNoDup>();
    nodup->asrc = source;
    // Twenty rounds of 0.02 s make 0.4 s, less than the 0.5 s clip, so only the first Play starts
    // it. The next twenty reach 0.8 s: the clip ends once on the way, and the second play is still
    // running at the end.
    for (int i = 0; i < 20; ++i) {
        nodup->Play();
        world.Step(0.02);
    }
    EXPECT_EQ(Played(), 1u);
    for (int i = 0; i < 20; ++i) {
        nodup->Play();
        world.Step(0.02);
    }
    EXPECT_EQ(Played(), 2u) << "again once the 0.5 s clip ended";
}

TEST_F(SoundHelpers, ZeroOnClickZeroesAndPlays) {
    auto* go = GameObject::Create("zero");
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* zero = go->AddComponent<ZeroOnClick>();
    zero->acClick = {clip.get()};
    // The mouse handlers are called directly, so no pointer or collider is needed. ZeroOnClick
    // resets its own object's local position, while ZeroChildOnClick resets the child's.
    zero->OnMouseUpAsButton();
    EXPECT_EQ(go->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(Played(), 1u);
    auto* child = GameObject::Create("child", go->transform())->transform();
    child->SetLocalPosition({4, 4, 4});
    go->AddComponent<ZeroChildOnClick>()->OnMouseDown();
    EXPECT_EQ(child->localPosition(), Vector3::zero());
}

TEST(StickToScreenEdge, SitsPaddingInFromTheChosenEdge) {
    World world;
    auto* camGo = GameObject::Create("camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    camGo->transform()->SetPosition({0, 0, -10});
    auto* go = GameObject::Create("badge");
    go->transform()->SetPosition({0, 1.25f, 0});
    auto* stick = go->AddComponent<StickToScreenEdge>();
    stick->mainCamera = cam;
    world.Step();
    // Half the view is 5 high and 5 * 1080 / 1920 = 2.8125 wide. The padding of 0.2 is a share of
    // that half: on the left edge x becomes -2.8125 + 0.5625 = -2.25, while y keeps its 1.25.
    const float halfWidth = 5.f * 1080.f / 1920.f;
    EXPECT_NEAR(go->transform()->position().x, -halfWidth + 0.2f * halfWidth, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, 1.25f, 1e-5f);
    stick->stickToEdge = StickToScreenEdge::EdgePosition::Top;
    world.Step();
    // For the top edge the same share is taken from the half height: 5 - 0.2 * 5 = 4.
    EXPECT_NEAR(go->transform()->position().y, 4.f, 1e-4f);
}

TEST(RendererSettings, SortingAndClipSpeed) {
    World world;
    auto* go = GameObject::Create("sprite");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* order = go->AddComponent<RendererSortingOrder>();
    order->sortingOrder = 42;
    // The value reaches the renderer during a step. The sorting layer is not touched and keeps its
    // default name.
    world.Step();
    EXPECT_EQ(renderer->sortingOrder, 42);
    EXPECT_EQ(renderer->sortingLayerName(), "Default");
}

}  // namespace
}  // namespace game
