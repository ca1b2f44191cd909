/*
 * Tests the managers that start groups of skeleton animations, and the control that pins a bone to
 * a target. A manager maps its listed animations to tracks by their place in trackAssetGroups. A
 * group, given by reference or by name, is then spread over those tracks, and _haveAnimInTracks
 * remembers which of them a later replace has to empty. Results are read from the AnimationState,
 * where a track that was never used or was cleared has no entry, while a mixed-out one holds the
 * empty animation.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ToolkitTestSupport.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/skeleton/SkeletalAnimManager.h"
#include "toolkit/skeleton/SkeletalBoneIKControl.h"
#include "toolkit/skeleton/UISkeletalAnimManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::skeleton::AnimationState;
using engine::skeleton::TrackEntry;

// Track 0: the body (idle loops; jump and wave play once). Track 1: the face (blink loops).
constexpr const char* kHeroJson = R"json({
  "name": "hero", "defaultMix": 0,
  "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 1}],
  "slots": [], "skins": [{"name": "default", "attachments": []}],
  "animations": [
    {"name": "idle", "duration": 1}, {"name": "jump", "duration": 0.5},
    {"name": "wave", "duration": 0.5}, {"name": "blink", "duration": 0.25},
    {"name": "talk", "duration": 1}
  ]
})json";

struct ManagerFixture : ::testing::Test {
    // An eighth of a second is exact in binary, so two frames are exactly 0.25, and five (0.625)
    // pass the end of wave at 0.5.
    static constexpr double kStep = 0.125;
    engine::testing::World world;
    engine::SkeletonDataAsset* asset = [] {
        engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), "hero", kHeroJson);
        return engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("hero");
    }();
    // These pointers are looked up through asset, and members are initialised in declaration
    // order, so they have to stay below it.
    const engine::skeleton::Animation* idle = Find("idle");
    const engine::skeleton::Animation* jump = Find("jump");
    const engine::skeleton::Animation* wave = Find("wave");
    const engine::skeleton::Animation* blink = Find("blink");
    const engine::skeleton::Animation* talk = Find("talk");
    SkeletalAnimManager* manager = nullptr;
    engine::SkeletonAnimation* hero = nullptr;

    const engine::skeleton::Animation* Find(const char* name) const {
        return asset->GetSkeletonData()->FindAnimation(name);
    }
    ManagerFixture() {
        // The fields are filled while the BuildScope is open, because the manager builds its maps
        // from trackAssetGroups during set-up and has to find the list complete.
        engine::BuildScope build;
        GameObject* go = GameObject::Create("hero");
        hero = go->AddComponent<engine::SkeletonAnimation>();
        hero->skeletonDataAsset = asset;
        manager = go->AddComponent<SkeletalAnimManager>();
        // The place of a group is its track number: body is 0 and face is 1. The flags after an
        // animation are loop and freeze, so idle loops, jump stays on its last pose, and wave is
        // followed by an empty animation.
        manager->trackAssetGroups = {
            {"body", {{idle, true, false}, {jump, false, true}, {wave, false, false}}},
            {"face", {{blink, true, false}, {talk, false, false}}},
        };
        manager->animIdle = {1, {idle, blink}};
    }
    AnimationState& State() { return *hero->AnimationState(); }
    [[nodiscard]] std::string Playing(int track) {
        const TrackEntry* entry = State().GetCurrent(track);
        return entry ? entry->animation().name : "none";
    }
    // The shared empty animation is recognised by its address. A track with no entry at all gives
    // false, so a cleared track does not count as mixing out.
    [[nodiscard]] bool MixingOut(int track) {
        const TrackEntry* entry = State().GetCurrent(track);
        return entry && &entry->animation() == &AnimationState::EmptyAnimation();
    }
};

TEST_F(ManagerFixture, TheSameAnimationIsNotRestartedAndAnotherOneStartsAtOnce) {
    manager->DoIdle();
    EXPECT_EQ(Playing(0), "idle");
    EXPECT_EQ(Playing(1), "blink");
    world.StepFrames(2, kStep);
    // The entry is kept so that a restart would show up as a different pointer or as a track time
    // back at 0.
    const TrackEntry* body = State().GetCurrent(0);
    manager->PlayAnimGroup(AnimGroupConfig{1, {"idle"}}, PlayAnimGroupMode::ADDITIVE);
    manager->DoIdle();
    EXPECT_EQ(State().GetCurrent(0), body) << "neither form restarts what plays";
    EXPECT_FLOAT_EQ(body->trackTime, 0.25f);
    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {wave}}, PlayAnimGroupMode::ADDITIVE, 1);
    EXPECT_EQ(Playing(0), "wave");
    EXPECT_EQ(Playing(1), "blink");
}

TEST_F(ManagerFixture, TheFirstAnimationOfAGroupForATrackWinsAndUnlistedOnesAreIgnored) {
    const engine::skeleton::Animation stranger{"stranger", 1};
    // stranger belongs to no track and is skipped. wave then takes track 0, so idle, also a body
    // animation, is passed over, and talk takes track 1.
    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {&stranger, wave, idle, talk}});
    EXPECT_EQ(Playing(0), "wave");
    EXPECT_EQ(Playing(1), "talk");
    manager->PlayAnimGroup(AnimGroupConfig{1, {"jump", "idle", "stranger"}}, PlayAnimGroupMode::REPLACE);
    EXPECT_EQ(Playing(0), "jump");
}

TEST_F(ManagerFixture, ReplaceMixesOutTheTracksItStartedAndAdditiveLeavesThemPlaying) {
    manager->DoIdle();
    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {wave}}, PlayAnimGroupMode::ADDITIVE, 1);
    EXPECT_EQ(Playing(1), "blink");
    // Without a mode argument the call replaces. Track 1 holds blink from before and gets nothing
    // from the new group, so it is mixed to empty and its flag is cleared.
    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {idle}});
    ASSERT_TRUE(MixingOut(1));
    EXPECT_FLOAT_EQ(State().GetCurrent(1)->mixDuration, 0.2f) << "defaultMixDuration";
    EXPECT_FALSE(manager->_haveAnimInTracks[1]);
    EXPECT_TRUE(manager->_haveAnimInTracks[0]);

    // The cleared flag keeps a second replace from starting the mix again, which would put a new
    // entry on the track.
    const TrackEntry* emptied = State().GetCurrent(1);
    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {jump}});
    EXPECT_EQ(State().GetCurrent(1), emptied) << "a track already mixed out is left alone";
}

TEST_F(ManagerFixture, AOnceOnlyAnimationMixesOutAsItEndsUnlessTheReferenceFormFreezesIt) {
    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {wave}});
    // The empty animation is queued when wave starts, not when it ends, so it is already the next
    // entry before a frame has run.
    ASSERT_NE(State().GetCurrent(0)->next(), nullptr);
    EXPECT_EQ(&State().GetCurrent(0)->next()->animation(), &AnimationState::EmptyAnimation());
    world.StepFrames(5, kStep);
    EXPECT_TRUE(MixingOut(0)) << "wave ended and the track mixes to empty";

    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {jump}});
    EXPECT_EQ(State().GetCurrent(0)->next(), nullptr) << "jump freezes";
    world.StepFrames(8, kStep);
    EXPECT_EQ(Playing(0), "jump") << "holding its last pose";

    // wave goes first because jump is still current: asking for jump again would keep the old
    // entry, which has nothing queued behind it.
    manager->PlayAnimGroup(AnimGroupConfig{1, {"wave"}}, PlayAnimGroupMode::REPLACE);
    manager->PlayAnimGroup(AnimGroupConfig{1, {"jump"}}, PlayAnimGroupMode::REPLACE);
    ASSERT_NE(State().GetCurrent(0)->next(), nullptr) << "the name form does not freeze";
}

TEST_F(ManagerFixture, TheReferenceFormScalesTheComponentAndTheNameFormTheStateOnTop) {
    // The group's scale times the extra factor goes to the component, while the name form writes
    // only the state's scale. The two multiply as time advances: 0.25 seconds × 1 × 2 gives the
    // track time of 0.5 below.
    manager->PlayAnimGroup(AnimAssetGroupConfig{2, {idle}}, 0.5f);
    EXPECT_FLOAT_EQ(hero->timeScale, 1) << "2 × 0.5";
    manager->PlayAnimGroup(AnimGroupConfig{2, {"talk"}}, PlayAnimGroupMode::ADDITIVE);
    EXPECT_FLOAT_EQ(State().timeScale, 2);
    EXPECT_FLOAT_EQ(hero->timeScale, 1);
    // If the empty groups were not ignored, the component's scale would become 9 and the state's
    // 5, and the replace mode would mix talk out.
    manager->PlayAnimGroup(AnimAssetGroupConfig{3, {}}, PlayAnimGroupMode::REPLACE, 3);
    manager->PlayAnimGroup(AnimGroupConfig{5, {}}, PlayAnimGroupMode::REPLACE);
    EXPECT_FLOAT_EQ(hero->timeScale, 1) << "an empty group changes nothing";
    EXPECT_FLOAT_EQ(State().timeScale, 2);
    EXPECT_EQ(Playing(1), "talk");
    world.Step(0.25);
    EXPECT_FLOAT_EQ(State().GetCurrent(1)->trackTime, 0.5f) << "both scales apply";
    manager->ClearAll();
    EXPECT_FLOAT_EQ(State().timeScale, 1);
    EXPECT_EQ(Playing(0), "none");
}

TEST_F(ManagerFixture, AppendingQueuesAfterWhatPlaysAndMarksTheTrackForTheNextReplace) {
    // jump freezes and so has nothing queued behind it, which makes idle its direct follower.
    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {jump}}, PlayAnimGroupMode::ADDITIVE, 1);
    manager->AppendIdle();
    const TrackEntry* queued = State().GetCurrent(0)->next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(&queued->animation(), idle);
    EXPECT_TRUE(queued->loop);
    EXPECT_TRUE(manager->_haveAnimInTracks[1]) << "blink was queued on the empty face track";
    EXPECT_EQ(Playing(1), "blink") << "queued on an empty track, it starts at once";

    // talk does not loop, so appending it queues an empty animation as well; track 1 now holds
    // blink, talk and empty in that order.
    manager->AppendAnim(AnimAssetGroupConfig{1, {talk}});
    ASSERT_NE(State().GetCurrent(1)->next(), nullptr);
    ASSERT_NE(State().GetCurrent(1)->next()->next(), nullptr) << "talk, then an empty animation";
    manager->PlayAnimGroup(AnimAssetGroupConfig{1, {idle}});
    EXPECT_TRUE(MixingOut(1)) << "the replace mixes the appended track out";
}

TEST(UISkeletalAnimManager, ScalesTheInterfaceSkeletonAndSetsUpOnlyWhenAsked) {
    engine::testing::World world;
    engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), "hero", kHeroJson);
    auto* asset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("hero");
    const auto* wave = asset->GetSkeletonData()->FindAnimation("wave");
    UISkeletalAnimManager* manager;
    engine::SkeletonGraphic* graphic;
    {
        engine::BuildScope build;
        GameObject* go = GameObject::Create<engine::RectTransform>("portrait");
        graphic = go->AddComponent<engine::SkeletonGraphic>();
        graphic->skeletonDataAsset = asset;
        manager = go->AddComponent<UISkeletalAnimManager>();
        // With automatic set-up off the manager has no maps, and a play request has no effect.
        // SetupAnimDict fills them and also finds the graphic, which is never assigned here.
        manager->isAutoSetup = false;
        manager->trackAssetGroups = {{"body", {{wave, false}}}};
    }
    manager->PlayAnimGroup(AnimAssetGroupConfig{2, {wave}}, PlayAnimGroupMode::REPLACE);
    EXPECT_EQ(graphic->AnimationState()->GetCurrent(0), nullptr) << "no maps before set-up";
    manager->SetupAnimDict();
    EXPECT_EQ(manager->skeletonGraphic.get(), graphic);
    manager->PlayAnimGroup(AnimAssetGroupConfig{2, {wave}}, PlayAnimGroupMode::REPLACE);
    ASSERT_NE(graphic->AnimationState()->GetCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(graphic->timeScale, 2);
    const TrackEntry* playing = graphic->AnimationState()->GetCurrent(0);
    // wave is already playing, so its entry is kept, yet the new scale is still taken over.
    manager->PlayAnimGroup(AnimGroupConfig{0.5f, {"wave"}}, PlayAnimGroupMode::ADDITIVE);
    EXPECT_EQ(graphic->AnimationState()->GetCurrent(0), playing);
    EXPECT_FLOAT_EQ(graphic->timeScale, 0.5f) << "the name form scales the skeleton too";
    manager->ClearAll();
    EXPECT_FLOAT_EQ(graphic->timeScale, 1);
    EXPECT_EQ(graphic->AnimationState()->GetCurrent(0), nullptr);
}

TEST_F(ManagerFixture, TheBoneControlPinsTheBoneAfterEveryWorldUpdate) {
    GameObject* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({1, 2, 0});
    ball->transform()->SetLocalEulerAngles({0, 0, 30});
    hero->transform()->SetPosition({1, 0, 0});
    auto* ik = game::testing::AddConfigured<SkeletalBoneIKControl>(hero->gameObject(), [&](SkeletalBoneIKControl& c) {
        c.skeletonAnimation = hero;
        c.boneName = "hand";
        c.target = ball->transform();
        c.positionOffset = {0.5f, 0, 0};
        c.scalingX = 2;
        c.isBoneRotateControlByTarget = true;
    });
    world.Step();
    ASSERT_NE(ik->bone, nullptr);
    EXPECT_FLOAT_EQ(ik->bone->x, 2) << "(1 + 0.5) × 2 = 3 in the world, 2 from the skeleton at x 1";
    EXPECT_FLOAT_EQ(ik->bone->y, 2);
    EXPECT_NEAR(ik->bone->rotation, 30, 1e-4f);
    // The control writes the bone's local values after the world transforms of a frame are
    // computed, so worldX shows them only once a second pose has been worked out.
    world.Step();
    EXPECT_FLOAT_EQ(ik->bone->worldX(), 2) << "the next pose carries it";

    engine::Object::DestroyImmediate(ik);
    world.Step();  // the skeleton no longer calls the destroyed control
}

}  // namespace
}  // namespace game
