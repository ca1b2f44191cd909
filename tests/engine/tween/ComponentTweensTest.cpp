/*
 * Runs the tween shortcuts for sprites, cameras, audio, UI and skeletons against real components,
 * using the fixture's Step to advance time. A shortcut starts a tween on a component, stepping
 * writes the component's property, and the tests read that property or ask the Tween handle
 * whether it is still active. They also pin down what counts as a tween's target, since killing
 * and destruction both work by target.
 */
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/tween/AudioTweens.h"
#include "engine/tween/CameraTweens.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/SkeletonTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using ComponentTweens = TweenFixture;

TEST_F(ComponentTweens, ShortcutsLandOnTheirEnds) {
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    auto* source = GameObject::Create("audio")->AddComponent<AudioSource>();
    GameObject* ui = GameObject::Create<RectTransform>("ui");
    // The object was created with a RectTransform as its transform, which is what makes this cast
    // valid.
    auto* rect = static_cast<RectTransform*>(ui->transform());
    auto* image = ui->AddComponent<Image>();
    auto* group = ui->AddComponent<CanvasGroup>();
    auto* outline = ui->AddComponent<Outline>();
    auto* text = GameObject::Create<RectTransform>("text")->AddComponent<Text>();
    // Red starts at 1 and alpha at 1, so the fade below shows both that alpha moves and that red
    // stays.
    sprite->color = Color(1, 0, 0, 1);

    tween::Fade(sprite, 0.25f, 0.2f);
    tween::OrthographicSize(camera, 9.6f, 0.2f);
    tween::Volume(source, 0.3f, 0.2f);
    tween::Tint(image, Color(0, 1, 0, 0.5f), 0.2f);
    tween::Fade(text, 0.0f, 0.2f);
    tween::Fade(group, 0.0f, 0.2f);
    tween::FillAmount(image, 0.4f, 0.2f);
    tween::Tint(outline, Color(1, 1, 1, 1), 0.2f);
    tween::SizeDelta(rect, Vector2(445, 20), 0.2f);
    // Both tweens drive one anchoredPosition at the same time, so each may write only its own
    // axis. The expected (-200, 121) would lose a coordinate if either wrote the whole vector.
    tween::AnchoredPositionX(rect, -200.0f, 0.2f);
    tween::AnchoredPositionY(rect, 121.0f, 0.2f);
    tween::AnchorMin(rect, Vector2(0, 0.1f), 0.2f);
    tween::AnchorMax(rect, Vector2(1, 0.9f), 0.2f);
    Step(2);

    // Exact equality is meant: the last step has to store the end value itself, not an
    // interpolation that lands close to it.
    EXPECT_EQ(sprite->color.a, 0.25f);
    EXPECT_EQ(sprite->color.r, 1.0f);  // a fade leaves the colour alone
    EXPECT_EQ(camera->orthographicSize, 9.6f);
    EXPECT_EQ(source->volume, 0.3f);
    EXPECT_EQ(image->color, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(text->color.a, 0.0f);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->fillAmount(), 0.4f);
    EXPECT_EQ(outline->effectColor, Color(1, 1, 1, 1));
    EXPECT_EQ(rect->sizeDelta(), Vector2(445, 20));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-200, 121));
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0.1f));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 0.9f));
}

TEST_F(ComponentTweens, ACameraAndItsTransformAreDifferentTargets) {
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    Tween zoom = tween::OrthographicSize(camera, 7.1f, 1.0f);
    Tween move = tween::Move(camera->transform(), Vector3(0, 0, -10), 1.0f);
    // The count is 1, not 2: the move belongs to the transform, although both sit on the same
    // object.
    EXPECT_EQ(tween::KillTweensOf(camera), 1);
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_TRUE(move.IsActive());
    EXPECT_EQ(tween::KillTweensOf(camera->transform()), 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(ComponentTweens, AComponentDestroyedOnItsOwnEndsItsTweens) {
    GameObject* owner = GameObject::Create("owner");
    auto* source = owner->AddComponent<AudioSource>();
    Tween fade = tween::Volume(source, 0.0f, 1.0f);
    Tween move = tween::MoveX(owner->transform(), 1.0f, 1.0f);
    // Both tweens run for a step first, so the destruction hits a tween already in progress.
    Step();
    // Only the audio source goes; its owner and the owner's transform live on, which is why the
    // move must continue.
    Object::DestroyImmediate(source);
    Step();
    EXPECT_FALSE(fade.IsActive());
    // The move has the same length as the fade and is still active, so the fade ended because its
    // target died and not because its time ran out.
    EXPECT_TRUE(move.IsActive());
}

TEST_F(ComponentTweens, AWorldSkeletonsTint) {
    // A single root bone is all this skeleton has, as only its colour matters here.
    SkeletonDataAsset::Register(AssetCatalog::Current(), "dot",
                                R"json({"name": "dot", "bones": [{"name": "root"}]})json");
    auto* tinted = GameObject::Create("tinted")->AddComponent<SkeletonAnimation>();
    auto* faded = GameObject::Create("faded")->AddComponent<SkeletonAnimation>();
    // Both components share one asset, yet they end with different colours, so colour belongs to
    // each component's skeleton and not to the asset.
    tinted->skeletonDataAsset = faded->skeletonDataAsset =
        AssetCatalog::Current().Get<SkeletonDataAsset>("dot");
    // The asset must be assigned before Skeleton() is asked for. The assertion stops the test
    // before a null skeleton is dereferenced below.
    ASSERT_NE(tinted->Skeleton(), nullptr);
    faded->Skeleton()->color = Color(0.5f, 0.5f, 0.5f, 1);
    tween::Tint(tinted, Color(0, 0, 0, 1), 0.2f);
    tween::Fade(faded, 0.0f, 0.2f);
    Step(2);
    EXPECT_EQ(tinted->Skeleton()->color, Color(0, 0, 0, 1));
    EXPECT_EQ(faded->Skeleton()->color.a, 0.0f);
    EXPECT_EQ(faded->Skeleton()->color.r, 0.5f);
}

TEST_F(ComponentTweens, ANullComponentThrows) {
    // The cast picks the CanvasGroup overload, as a bare nullptr would fit several. The error has
    // to come from the call itself, before any step.
    EXPECT_THROW(tween::Fade(static_cast<CanvasGroup*>(nullptr), 1.0f, 1.0f), NullReferenceError);
}

}  // namespace
}  // namespace engine::test
