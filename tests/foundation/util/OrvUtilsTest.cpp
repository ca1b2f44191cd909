/*
 * Tests for scene, coroutine, reflection and singleton helpers, run against a simulated engine.
 * Except for the reflection test, each case builds its own World, calls a static helper and then
 * moves frames or seconds forward by hand, so the effects of queued work appear only after a step.
 * Results come back through callbacks, engine state or captured log lines. Several helpers do
 * their first piece of work inside the call itself, which is why some checks come before any step.
 * The download test also waits in real time for the transfer before it steps the world.
 */
#include "foundation/util/OrvUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/events/EventTrigger.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "foundation/audio/CommonSound.h"
#include "foundation/util/OrvCoroutineHost.h"
#include "foundation/util/Singletons.h"
#include "platform/core/Services.h"
#include "platform/net/CurlHttp.h"
#include "tests/foundation/net/DateServer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::testing::World;


// Builds the list that PlayMultiFx takes. Only the position of each pair is given, so the audio
// clip keeps its default.
std::vector<OrvPair_Vector3_AudioClip> At(std::initializer_list<Vector3> points) {
    std::vector<OrvPair_Vector3_AudioClip> v;
    for (const Vector3& p : points) v.emplace_back(p);
    return v;
}

TEST(OrvUtils, HiddenInstanceIsRemadeAfterASceneChange) {
    World world;
    world.app().scenes().Register("A", 0, [] {});
    world.app().scenes().Register("B", 1, [] {});
    world.LoadScene("A");
    OrvUtils* first = OrvUtils::instance();
    EXPECT_EQ(first->name(), "[OrvUtils]");
    EXPECT_EQ(OrvUtils::instance(), first);
    world.LoadScene("B");
    // The instance belongs to an ordinary scene and not to the one kept across loads, so a load
    // takes it away and the next instance() call supplies another. A pointer obtained before a
    // load, such as first, must not be used after it.
    OrvUtils* second = OrvUtils::instance();
    EXPECT_NE(second, nullptr);
    EXPECT_FALSE(second->gameObject()->sceneData()->isDontDestroyOnLoad);
}

TEST(OrvUtils, MultiFxPlaysOnePositionPerFrameInOrder) {
    World world;
    auto* fx = GameObject::Create("fx")->AddComponent<engine::ParticleSystem>();
    auto* other = GameObject::Create("other fx")->AddComponent<engine::ParticleSystem>();
    std::vector<Vector3> seen, otherSeen;
    // The first position is applied within the call, so it can be read before any step. The second
    // stays queued under this particle system.
    OrvUtils::PlayMultiFx(fx, At({{1, 0, 0}, {2, 0, 0}}));
    seen.push_back(fx->transform()->position());
    // A further call for a system that still has a queue appends to it and does not restart it: fx
    // stands at 1 now, then moves to 2 and 3 on the next two frames.
    OrvUtils::PlayMultiFx(fx, At({{3, 0, 0}}));
    OrvUtils::PlayMultiFx(other, At({{9, 9, 0}}));
    otherSeen.push_back(other->transform()->position());
    EXPECT_EQ(OrvUtils::instance()->_multiFxDic.size(), 1u) << "the other system's single entry is done";
    // Three steps for two queued positions: the third shows that a drained queue leaves the system
    // at its last place, hence the repeated {3, 0, 0}.
    for (int i = 0; i < 3; ++i) {
        world.Step();
        seen.push_back(fx->transform()->position());
    }
    EXPECT_EQ(seen, (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(otherSeen, (std::vector<Vector3>{{9, 9, 0}}));
    EXPECT_TRUE(OrvUtils::instance()->_multiFxDic.empty());

    OrvUtils::PlayMultiFx(fx, {});
    EXPECT_TRUE(OrvUtils::instance()->_multiFxDic.empty()) << "no positions leave no entry";
    // After its queue has drained, the same system starts afresh, with the position again applied
    // at once.
    OrvUtils::PlayMultiFx(fx, At({{5, 0, 0}}));
    EXPECT_EQ(fx->transform()->position(), (Vector3{5, 0, 0}));
    // A null system is accepted. There is nothing to assert, the call only has to return.
    OrvUtils::PlayMultiFx(nullptr, At({{5, 0, 0}}));
}

TEST(OrvUtils, RandomPointSearchCallsBackOnceFoundOrAtTheDeadline) {
    World world;
    std::vector<std::pair<bool, Vector2>> results;
    auto record = [&](bool ok, Vector2 p) { results.emplace_back(ok, p); };
    // With a minimum distance of 0, any point of the unit circle qualifies, so the search ends on
    // its first try. The limit of 1.0001 leaves room for float rounding on the rim.
    OrvUtils::RandomInCircleMinDistance({0, 0}, 1, {0, 0}, 0, record);
    ASSERT_EQ(results.size(), 1u) << "the first try is in the call";
    EXPECT_TRUE(results[0].first);
    EXPECT_LE(results[0].second.magnitude(), 1.0001f);

    // No point within radius 1 of the origin can be 5 away from it, so this search can end only by
    // its timeout. At 0.4 s it is still trying; at 0.6 s the 0.5 s limit has passed and the
    // callback gets false with a zero vector.
    OrvUtils::RandomInCircleMinDistance({0, 0}, 1, {0, 0}, 5, record, 0.5f);
    world.StepSeconds(0.4);
    EXPECT_EQ(results.size(), 1u);
    world.StepSeconds(0.2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].first);
    EXPECT_EQ(results[1].second, Vector2::zero());
    // The deadline has already passed when the search begins, so the failure is reported inside
    // the call, without a step.
    OrvUtils::RandomInCircleMinDistance({0, 0}, 1, {0, 0}, 5, record, -1);
    EXPECT_EQ(results.size(), 3u) << "a negative timeout fails at the first step";
}

TEST(OrvUtils, RealSecondsIgnoreTheTimeScale) {
    World world;
    bool done = false;
    // The flag is passed as a parameter because a coroutine keeps its parameters in its own frame,
    // while captures stay in the lambda object. Only the reference is kept, so the bool must
    // outlive the routine.
    auto waiter = [](bool& flag) -> engine::Routine {
        co_await OrvUtils::WaitForRealSeconds(0.5f);
        flag = true;
    };
    // At scale 0 scaled time stands still, so a wait that counted it would never end. The routine
    // must still be waiting after 0.45 s and done after 0.55 s.
    engine::Time::SetTimeScale(0);
    OrvCoroutineHost::StartCor(waiter(done));
    world.StepSeconds(0.45);
    EXPECT_FALSE(done);
    world.StepSeconds(0.1);
    EXPECT_TRUE(done);
}

TEST(OrvUtils, FrameRateProbeNeedsConsecutiveFastFrames) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<OrvCoroutineHost>();
    int achieved = 0;
    engine::LogCapture capture;
    // A rate of 60 becomes a frame time limit of 1/60, or 0.01667 s. Three frames in a row must
    // meet it, within at most 200 tested frames.
    OrvUtils::InvokeOnAchievedFrameRate(host, 60, [&] { ++achieved; }, 3, 200, false);
    EXPECT_TRUE(capture.Contains("Start testing for achieving deltaTime of 0.01667 in continuously 3 frames."));
    // One slow frame and one fast frame give a run of at most one, short of the three needed. The
    // next three fast frames complete the run, and the callback fires once.
    world.Step(0.05);
    world.Step(0.01);
    EXPECT_EQ(achieved, 0);
    world.StepFrames(3, 0.01);
    EXPECT_EQ(achieved, 1);
    EXPECT_TRUE(capture.Contains("Achieved deltaTime of 0.01667 in continuously 3 frames, tested in totally"));

    engine::LogCapture failing;
    // Frames of 0.02 s never meet a limit of 0.001 s, so the probe gives up after its 4 allowed
    // frames although 6 are stepped. Failure is only logged: the callback is not called and
    // achieved stays at 1.
    OrvUtils::InvokeOnAchievedDeltaTime(host, 0.001f, [&] { ++achieved; }, 2, 4, false);
    world.StepFrames(6, 0.02);
    EXPECT_EQ(achieved, 1);
    EXPECT_TRUE(failing.Contains("Failed to achieve deltaTime of 0.00100 in continuously 2 frames, tested in totally 4 frames."));
}

TEST(OrvUtils, DownloadTextLogsAndReportsTheOutcome) {
    World world;
    test::DateServer server;
    std::vector<std::optional<std::string>> results;
    auto record = [&](std::optional<std::string> text) { results.push_back(std::move(text)); };
    // The transfer runs outside simulated time, so it has to finish first. Only then do the
    // stepped frames let the waiting routine see the response and call record. Stepping alone
    // could run out of frames before the server answers.
    auto finish = [&] {
        auto& curl = dynamic_cast<platform::CurlHttp&>(platform::Services::http());
        EXPECT_TRUE(curl.WaitUntilIdle(std::chrono::milliseconds(10000)));
        world.StepFrames(3);
    };
    engine::LogCapture capture;
    server.Answer(200, {});
    OrvCoroutineHost::StartCor(OrvUtils::DownloadText(server.Url(), record));
    finish();
    server.Answer(404, {});
    OrvCoroutineHost::StartCor(OrvUtils::DownloadText(server.Url(), record));
    finish();
    OrvCoroutineHost::StartCor(OrvUtils::DownloadText(test::DateServer::DeadUrl(), record));
    finish();
    ASSERT_EQ(results.size(), 3u);
    // An empty body is still a success and yields an empty string, which callers must tell apart
    // from nullopt. An HTTP error status and a failed connection both yield nullopt and differ
    // only in what they log.
    EXPECT_EQ(results[0], std::optional<std::string>(""));
    EXPECT_EQ(results[1], std::nullopt);
    EXPECT_EQ(results[2], std::nullopt);
    EXPECT_EQ(capture.Count("DownloadText success: "), 1u);
    EXPECT_EQ(capture.Count("DownloadText 404: " + server.Url()), 1u);
    EXPECT_EQ(capture.CountContaining("DownloadText Error: "), 1u);
}

TEST(OrvCoroutineHost, LateUpdateListAndRoutineHandles) {
    World world;
    int runs = 0;
    struct Counter {
        int* runs;
        void Tick() { ++*runs; }
    } counter{&runs};
    // One action is kept for all the calls below, since both the uniqueness check and the removal
    // have to recognise it. It refers to counter by address, so it must be removed before counter
    // goes out of scope.
    const auto tick = engine::Action<>::Bind(&counter, &Counter::Tick);
    OrvCoroutineHost::AddToLateUpdate(tick);
    OrvCoroutineHost::AddToLateUpdate(tick);
    world.Step();
    EXPECT_EQ(runs, 1) << "unique keeps one registration";
    // Passing false skips the uniqueness check and adds a second registration. The next frame
    // therefore runs Tick twice, taking runs from 1 to 3.
    OrvCoroutineHost::AddToLateUpdate(tick, false);
    world.Step();
    EXPECT_EQ(runs, 3);
    // Two registrations exist, so the third removal also covers an action that is no longer
    // listed.
    OrvCoroutineHost::RemoveFromLateUpdate(tick);
    OrvCoroutineHost::RemoveFromLateUpdate(tick);
    OrvCoroutineHost::RemoveFromLateUpdate(tick);
    world.Step();
    EXPECT_EQ(runs, 3);

    // An empty handle stops nothing and is reported as false.
    EXPECT_FALSE(OrvCoroutineHost::StopCor({}));
    EXPECT_EQ(OrvCoroutineHost::instance()->name(), "OrvCoroutineHost");
    EXPECT_TRUE(OrvCoroutineHost::instance()->gameObject()->sceneData()->isDontDestroyOnLoad);
    int steps = 0;
    // This routine never finishes by itself, so a handle that is no longer running can only have
    // been stopped.
    auto forever = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame();
        }
    };
    engine::Coroutine first = OrvCoroutineHost::StartCor(forever(steps));
    // Giving an earlier handle stops that routine as the new one starts, so a caller can restart
    // work without two copies running.
    engine::Coroutine second = OrvCoroutineHost::StartCor(forever(steps), first);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(OrvCoroutineHost::StopCor(second));
    EXPECT_FALSE(second.IsRunning());
}

TEST(OrvSceneUtils, SearchesActivationAndSceneOrder) {
    World world;
    auto* root = GameObject::Create("root")->transform();
    auto* first = GameObject::Create("first", root)->transform();
    auto* deep = GameObject::Create("deep_end", first)->transform();
    auto* second = GameObject::Create("second_end", root)->transform();
    // The search goes down a branch before moving to the next sibling: deep_end, a grandchild
    // under first, wins over second_end, a direct child of root.
    EXPECT_EQ(OrvSceneUtils::FindChildEndsWith(root, "_end"), deep);
    EXPECT_EQ(OrvSceneUtils::FindChildEndsWith(root, "nothing"), nullptr);
    second->gameObject()->SetActive(false);
    // The list search leaves out inactive objects, so second_end is gone.
    // FindSceneObjectsOfTypeAll below does count it, giving 4 transforms.
    EXPECT_EQ(OrvSceneUtils::FindChildrenEndWith(root, "_end"), std::vector<engine::Transform*>{deep});
    EXPECT_EQ(OrvSceneUtils::FindChildrenContain(root, "ir"), std::vector<engine::Transform*>{first});
    EXPECT_EQ(OrvUtils::FindSceneObjectsOfTypeAll<engine::Transform>().size(), 4u);

    std::vector<GameObject*> all{first->gameObject(), second->gameObject(), deep->gameObject()};
    // The chosen object was inactive and is switched on, while first, which was active, is
    // switched off.
    OrvSceneUtils::ActivateOnlyOne(second->gameObject(), all);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(second->gameObject()->activeSelf());

    auto* replacement = GameObject::Create("replacement")->transform();
    replacement->gameObject()->SetActive(false);
    first->SetLocalPosition({1, 2, 0});
    engine::Ref<engine::Transform> ref = first;
    // The replacement takes over the parent and local position of the old transform, and the
    // reference is redirected to it. It ends up active although both it and first were inactive
    // before the call.
    OrvSceneUtils::ReplaceTransformRef(ref, replacement);
    EXPECT_EQ(ref.get(), replacement);
    EXPECT_EQ(replacement->parent(), root);
    EXPECT_EQ(replacement->localPosition(), (Vector3{1, 2, 0}));
    EXPECT_TRUE(replacement->gameObject()->activeSelf());

    bool flag = false;
    // The order matters because flag carries over between rows: a positive value sets it, zero
    // clears it, and a negative value leaves it alone. So -1 keeps the true left by 5, and -7
    // keeps the false left by 0.
    const std::pair<int, bool> ints[] = {{5, true}, {-1, true}, {0, false}, {-7, false}};
    for (const auto& [value, expected] : ints) {
        OrvSceneUtils::SetBoolByInt(flag, value);
        EXPECT_EQ(flag, expected) << value;
    }
    EXPECT_TRUE(OrvSceneUtils::IsNullOrEmpty<int>(nullptr));
    const std::vector<int> one{1};
    EXPECT_FALSE(OrvSceneUtils::IsNullOrEmpty(&one));
    EXPECT_FALSE(OrvSceneUtils::isOnEditor());
}

TEST(OrvSceneUtils, AddTriggerListenerAddsANewTriggerEachTime) {
    World world;
    auto* target = GameObject::Create("target");
    std::vector<std::string> calls;
    engine::EventTrigger* click = OrvSceneUtils::AddTriggerListener(target, engine::EventTriggerType::PointerClick,
                                                                    [&] { calls.push_back("click"); });
    // The extra argument 7 is stored with the listener and handed to it when the event fires.
    engine::EventTrigger* up = OrvSceneUtils::AddTriggerListener<int>(
        target, engine::EventTriggerType::PointerUp, [&](int n) { calls.push_back("up " + std::to_string(n)); }, 7);
    EXPECT_NE(click, up);
    EXPECT_EQ(target->GetComponents<engine::EventTrigger>().size(), 2u);

    engine::PointerEventData data;
    // The click trigger has no pointer-up listener, so this adds nothing to calls. Events do not
    // pass from one trigger component to the other on the same object.
    click->OnPointerUp(data);
    click->OnPointerClick(data);
    up->OnPointerUp(data);
    EXPECT_EQ(calls, (std::vector<std::string>{"click", "up 7"}));
}

TEST(OrvSceneUtils, NextSceneWrapsRound) {
    World world;
    for (int i = 0; i < 3; ++i) world.app().scenes().Register("S" + std::to_string(i), i, [] {});
    // Starts at the highest registered index, 2, so the first advance has to wrap to 0 and the
    // second moves on normally to 1. Each load is checked after a step.
    world.LoadScene("S2");
    OrvSceneUtils::LoadNextScene();
    world.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "S0");
    OrvSceneUtils::LoadNextScene();
    world.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "S1");
}

// A sample type for the reflection helpers. Fields() pairs each name with its member pointer, and
// its order is the order in which VarsToString prints; a member not listed there cannot be reached
// by name.
struct Tuning {
    int32_t gold = 0;
    float rate = 0;
    std::string title;
    static constexpr auto Fields() {
        return std::tuple{Field{"gold", &Tuning::gold}, Field{"rate", &Tuning::rate}, Field{"title", &Tuning::title}};
    }
};

TEST(OrvReflection, FieldsByNameAndEnumPositions) {
    Tuning t;
    // SetVar does not convert: the any must hold exactly the field's type, or bad_any_cast is
    // thrown. An unknown name is ignored.
    OrvReflectionUtils::SetVar(t, "gold", std::any(int32_t{40}));
    OrvReflectionUtils::SetVar(t, "unknown", std::any(1));
    EXPECT_EQ(t.gold, 40);
    EXPECT_THROW(OrvReflectionUtils::SetVar(t, "gold", std::any(std::string("x"))), std::bad_any_cast);
    // SetInstanceVarByName converts between text and numbers: "1.5" becomes 1.5f, 2.9 is cut to 2
    // and 7 becomes "7". Text that is no number throws and leaves the field as it was, so gold
    // still prints as 2.
    OrvReflectionUtils::SetInstanceVarByName(t, "rate", std::any(std::string("1.5")));
    OrvReflectionUtils::SetInstanceVarByName(t, "gold", std::any(2.9));
    OrvReflectionUtils::SetInstanceVarByName(t, "title", std::any(7));
    EXPECT_EQ(t.rate, 1.5f);
    EXPECT_EQ(t.gold, 2);
    EXPECT_EQ(t.title, "7");
    EXPECT_THROW(OrvReflectionUtils::SetInstanceVarByName(t, "gold", std::any(std::string("many"))), std::invalid_argument);
    EXPECT_EQ(OrvReflectionUtils::VarsToString(t), "gold: 2, rate: 1.50, title: 7");
    EXPECT_EQ(OrvReflectionUtils::VarsToString(t, true), "2, 1.50, 7");
    t.title = "";
    EXPECT_EQ(OrvReflectionUtils::VarsToString(t, true), "2, 1.50") << "trailing separators are trimmed";

    EXPECT_EQ(OrvUtils::GetEnumIndexByValue(CommonSound::Win), 8);
    EXPECT_EQ(OrvUtils::GetEnumIndexByValue(static_cast<CommonSound>(99)), -1);
    // Positions count from 0, and 19 is the last one. An unknown value gives -1, whereas a
    // position past the end throws.
    EXPECT_EQ(OrvUtils::GetEnumValueByIndex<CommonSound>(19), CommonSound::RewardGiftbox);
    EXPECT_THROW((void)OrvUtils::GetEnumValueByIndex<CommonSound>(20), std::out_of_range);
}

// kClassName supplies the name in the created object's title and in the log line.
struct Hud : HSingleton<Hud> {
    static constexpr std::string_view kClassName = "Hud";
};
// Here kClassName also has to match the key under which the prefab is registered.
struct Shop : Singleton<Shop> {
    static constexpr std::string_view kClassName = "Shop";
    int fromTemplate = 0;
};

TEST(Singletons, LookupOrderAndOneLogLine) {
    World world;
    engine::LogCapture capture;
    EXPECT_FALSE(Hud::instanceExists());
    Hud* made = Hud::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "(singleton)Hud");
    EXPECT_EQ(Hud::Instance(), made);
    EXPECT_EQ(capture.CountContaining(">> Instantiating Singleton: Hud"), 1u);
    // Destroying the object clears the singleton, so the next Instance() call searches again. It
    // finds the placed component and creates nothing, which is why the log count stays at 1.
    engine::Object::DestroyImmediate(made->gameObject());
    EXPECT_FALSE(Hud::instanceExists());
    auto* placed = GameObject::Create("placed hud")->AddComponent<Hud>();
    EXPECT_EQ(Hud::Instance(), placed) << "found in the open scenes";
    EXPECT_EQ(capture.CountContaining(">> Instantiating Singleton"), 1u);

    engine::AssetCatalog::Current().RegisterPrefab("Shop", [] {
        auto* go = GameObject::Create("shop template");
        go->AddComponent<Shop>()->fromTemplate = 1;
        return go;
    });
    // With no Shop in the scene, the registered prefab is used before a bare object would be made.
    // The value 1 proves the origin, the copy is renamed, and no instantiating line is logged.
    Shop* shop = Shop::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->fromTemplate, 1);
    EXPECT_EQ(shop->gameObject()->name(), "(singleton)Shop");
    EXPECT_EQ(capture.CountContaining(">> Instantiating Singleton"), 1u);
}

}  // namespace
}  // namespace game
