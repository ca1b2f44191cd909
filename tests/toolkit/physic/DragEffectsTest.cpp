/*
 * Drives the look, lift and sound effects of a dragged object and checks what they leave on
 * transforms, sprites, audio and haptics. The fixtures build an item with a collider and a
 * draggable, and the tests call OnMouseDown and OnMouseUp on it directly, with no pointer input.
 * Eased changes then advance by stepping the world, so expected values are worked out from the
 * frame length. Tilts come from engine::Random, which the tests script in the order the effect
 * draws from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../ToolkitTestSupport.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Random.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeHaptics.h"
#include "toolkit/physic/DraggableObjectEffect.h"
#include "toolkit/physic/DraggableObjectEffectLiftShadow.h"
#include "toolkit/physic/DraggableObjectFx.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using platform::HapticType;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Member order matters here: the world is constructed first and destroyed last, and item must
// exist before draggable is added to it.
struct EffectFixture : ::testing::Test {
    engine::testing::World world;
    platform::testing::FakeHaptics& haptics = platform::Services::Install<platform::testing::FakeHaptics>();
    engine::Camera* camera = game::testing::MakeMainCamera2D();
    GameObject* item = [] {
        GameObject* go = GameObject::Create("mug");
        go->transform()->SetPosition({2, 1, 0});
        go->AddComponent<engine::BoxCollider2D>();
        return go;
    }();
    DraggableObject* draggable = item->AddComponent<DraggableObject>();

    [[nodiscard]] std::vector<HapticType> Pulses() const {
        std::vector<HapticType> kinds;
        for (const auto& call : haptics.calls) kinds.push_back(call.type);
        return kinds;
    }
};

TEST_F(EffectFixture, TheEffectShowsThePlacedLookAtOnceAndEasesOnlyForAWhileAfterAChange) {
    GameObject* spriteObject = GameObject::Create("art", item->transform());
    spriteObject->transform()->SetLocalScale({2, 2, 2});
    auto* sprite = spriteObject->AddComponent<engine::SpriteRenderer>();
    // Placed values combine with the resting ones: y is 1 - 0.1 = 0.9 and the scale 2 × 0.5 = 1.
    // The dragged look works out to y = 1 + 1 = 2 and scale 2 × 1.5 = 3.
    auto* effect = game::testing::AddConfigured<DraggableObjectEffect>(spriteObject, [&](DraggableObjectEffect& e) {
        e._draggableObject = draggable;
        e.spriteRenderer = sprite;
        e.offsetPlaced = {0, -0.1f, 0};
        e.colorPlaced = {1, 1, 1, 0.5f};
        e.scalePlaced = 0.5f;
        e.rotationPlaced = 10;
        e.offsetDragging = {0, 1, 0};
        e.colorDragging = Color::red();
        e.scaleDragging = 1.5f;
    });
    ExpectNear(spriteObject->transform()->position(), {2, 0.9f, 0}, "placed at once");
    ExpectNear(spriteObject->transform()->localScale(), {1, 1, 1});
    EXPECT_EQ(sprite->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_NEAR(spriteObject->transform()->localEulerAngles().z, 10, 1e-3f);

    world.StepSeconds(0.5);
    draggable->OnMouseDown();
    world.Step();
    // One step closes the fraction 0.2 × frame time × 50 of the remaining gap, so y moves from 0.9
    // toward 2 and green falls from 1 to 1 - t on the way to red.
    const float t = 0.2f * static_cast<float>(engine::testing::World::kFrame) * 50;
    EXPECT_NEAR(spriteObject->transform()->position().y, 0.9f + (2 - 0.9f) * t, 1e-4f) << "one eased step";
    EXPECT_NEAR(sprite->color.g, 1 - t, 1e-4f);
    world.StepSeconds(1);
    // Turns y back into a share of the whole way, 2 - 0.9 = 1.1, so that the scale can be checked
    // against the same share.
    const float covered = (spriteObject->transform()->position().y - 0.9f) / 1.1f;
    EXPECT_GT(covered, 0.9f);
    EXPECT_LT(covered, 0.96f) << "easing stops after durationLerp, short of the target";
    ExpectNear(spriteObject->transform()->localScale(),
               Vector3(1, 1, 1) + (Vector3(3, 3, 3) - Vector3(1, 1, 1)) * covered, "scale eased alike");
    (void)effect;
}

// Adds the three child objects the lift effect moves. tilt hangs under lift and shadow directly
// under item, so lifting and scaling carry the tilt along but not the shadow.
struct LiftFixture : EffectFixture {
    GameObject* lift = GameObject::Create("lift", item->transform());
    GameObject* tilt = GameObject::Create("tilt", lift->transform());
    GameObject* shadow = GameObject::Create("shadow", item->transform());
    engine::SpriteRenderer* shadowSprite = [this] {
        auto* s = shadow->AddComponent<engine::SpriteRenderer>();
        s->color = {0, 0, 0, 0.8f};
        return s;
    }();
    int tweenSteps = 0, dragJumps = 0, normalJumps = 0;
    DraggableObjectEffectLiftShadow* effect = nullptr;
    // The world outlives these counters, and its teardown disables the effect, which jumps to rest.
    ~LiftFixture() override {
        if (!effect) return;
        effect->onTweenDrag.Clear();
        effect->onSetDrag.Clear();
        effect->onSetNormal.Clear();
    }

    // Called from the test body rather than a constructor, so a test can first turn tilt or item
    // and have that pose recorded as the rest pose.
    void Make() {
        effect = game::testing::AddConfigured<DraggableObjectEffectLiftShadow>(
            item, [this](DraggableObjectEffectLiftShadow& e) {
                e._draggable = draggable;
                e._liftTransform = lift->transform();
                e._scaleTransform = lift->transform();
                e._rotateTransform = tilt->transform();
                e._shadowRenderer = shadowSprite;
                e._shadowTransform = shadow->transform();
            });
        effect->onTweenDrag.Add([this] { ++tweenSteps; });
        effect->onSetDrag.Add([this] { ++dragJumps; });
        effect->onSetNormal.Add([this] { ++normalJumps; });
        world.Step();  // its first frame records the rest pose and listens
    }
    // Maps the angle to a signed one, so 354 reads as -6 and tests can compare tilts to either
    // side.
    [[nodiscard]] float Tilt() const {
        float z = tilt->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(LiftFixture, TheHeldPoseEndsExactlyWithTheTweensOwnTilt) {
    tilt->transform()->SetLocalEulerAngles({0, 0, 4});
    Make();
    // Draws come in pairs: a share of the largest angle, 10 degrees, then a side, where above 0.5
    // is positive. So 0.8 and 0.7 give 0.8 × 10 = +8, and 0.6 and 0.2 give -6.
    engine::Random::Script({0.8, 0.7, 0.6, 0.2});  // the tween's tilt +8, then the jump's -6
    draggable->OnMouseDown();
    EXPECT_EQ(tweenSteps, 1) << "the first step runs in the frame of the pick";
    EXPECT_GT(lift->transform()->localPosition().y, 0);
    world.StepSeconds(1.05);
    ExpectNear(lift->transform()->localPosition(), {0, 0.5f, 0});
    ExpectNear(lift->transform()->localScale(), {1.05f, 1.05f, 1.05f});
    ExpectNear(shadow->transform()->localScale(), {0.5f, 0.5f, 0.5f});
    EXPECT_FLOAT_EQ(shadowSprite->color.a, 0) << "the default shadow alpha factor is 0";
    EXPECT_NEAR(Tilt(), 12, 1e-3f) << "rest 4 + the tween's +8, not the jump's -6";
    EXPECT_EQ(dragJumps, 1);
    EXPECT_FALSE(effect->_corTween.IsRunning());
    // A None pulse is still passed to the haptics service here, so the list holds one entry rather
    // than being empty.
    EXPECT_EQ(Pulses(), std::vector<HapticType>{HapticType::None}) << "the lift's default pulse is none";

    draggable->OnMouseUp();
    world.StepSeconds(1.05);
    ExpectNear(lift->transform()->localPosition(), {0, 0, 0});
    EXPECT_NEAR(Tilt(), 4, 1e-3f);
    EXPECT_FLOAT_EQ(shadowSprite->color.a, 0.8f);
    EXPECT_EQ(normalJumps, 1);
}

TEST_F(LiftFixture, TheTiltTakesAShareOfItsLargestAngleEitherWay) {
    Make();
    // A scripted 0.5 gives 0.5 × 10 = 5 degrees both times; only the second draw, 0.9 or 0.1,
    // changes the sign.
    for (const double side : {0.9, 0.1}) {
        engine::Random::Script({0.5, side});
        effect->SetDragImmediate();
        EXPECT_NEAR(std::abs(Tilt()), 5, 1e-3f) << "the smallest share, minRotateRatio";
        EXPECT_EQ(Tilt() > 0, side > 0.5);
    }
    engine::Random::Script({1.0, 0.5});
    effect->SetDragImmediate();
    EXPECT_NEAR(Tilt(), -10, 1e-3f) << "0.5 is not above 0.5";
}

TEST_F(LiftFixture, AtLowFrameRatesEachStepOvershootsAndTheEndIsStillExact) {
    Make();
    draggable->OnMouseDown();
    // At 1.25 a step passes the target by a quarter of the remaining gap, so the pose swings
    // around the target with a shrinking error.
    world.Step(0.05);  // 0.05 × 50 × 0.5 = 1.25 of the way
    EXPECT_GT(lift->transform()->localPosition().y, 0.5f);
    world.StepFrames(20, 0.05);
    ExpectNear(lift->transform()->localPosition(), {0, 0.5f, 0});
}

TEST_F(LiftFixture, APickDuringTheReleaseTweenStartsFromThePoseReached) {
    Make();
    draggable->OnMouseDown();
    world.StepSeconds(1.05);
    draggable->OnMouseUp();
    world.StepFrames(3);
    const float reached = lift->transform()->localPosition().y;
    EXPECT_LT(reached, 0.5f);
    EXPECT_GT(reached, 0);
    draggable->OnMouseDown();
    // Two steps have run by the check, one inside OnMouseDown and one in Step. They leave (1 - t)²
    // of the gap, so the share covered is 1 - (1 - t)² = t × (2 - t).
    const float t = static_cast<float>(engine::testing::World::kFrame) * 50 * 0.5f;
    world.Step();
    EXPECT_NEAR(lift->transform()->localPosition().y, reached + (0.5f - reached) * t * (2 - t), 1e-3f)
        << "two steps from where the release left it";
}

TEST_F(LiftFixture, DisablingDuringADragJumpsToTheHeldPoseWithAFreshTilt) {
    Make();
    // Scripts +10 for the tween. The second script, 0.5 and 0.1, makes the jump on disabling draw
    // -5, so the check tells the two tilts apart.
    engine::Random::Script({1.0, 0.9});
    draggable->OnMouseDown();
    world.Step();
    engine::Random::Script({0.5, 0.1});
    effect->SetEnabled(false);
    EXPECT_NEAR(Tilt(), -5, 1e-3f);
    ExpectNear(lift->transform()->localPosition(), {0, 0.5f, 0});
    world.StepFrames(5);
    ExpectNear(lift->transform()->localPosition(), {0, 0.5f, 0}, "the tween was stopped");
    draggable->OnMouseUp();
    // Disabling is what triggers the jump, so the effect is enabled and disabled again once the
    // drag is over.
    effect->SetEnabled(true);
    effect->SetEnabled(false);
    ExpectNear(lift->transform()->localPosition(), {0, 0, 0}, "not dragging: the rest pose");
}

TEST_F(LiftFixture, TheRestAngleComesBackRightUnderATurnedParent) {
    // The parent's 30 and the local 10 make 40 in world space, so mixing up the two kinds of angle
    // would show in the result.
    item->transform()->SetEulerAngles({0, 0, 30});
    tilt->transform()->SetLocalEulerAngles({0, 0, 10});
    Make();
    EXPECT_NEAR(effect->_originAngle, 10, 1e-3f);
    draggable->OnMouseDown();
    world.StepSeconds(1.05);
    draggable->OnMouseUp();
    world.StepSeconds(1.05);
    EXPECT_NEAR(Tilt(), 10, 1e-3f) << "not 40: read and written as the local angle";
    EXPECT_NEAR(tilt->transform()->eulerAngles().z, 40, 1e-3f);
}

TEST_F(EffectFixture, TheFxPlaysASoundAndASelectionPulseAtThePickAndTheRelease) {
    auto* source = item->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto pickClip = engine::AudioClip::Create("pick", 0.1f);
    auto dropClip = engine::AudioClip::Create("drop", 0.1f);
    // No frame is stepped before the pick, so the component has to be listening as soon as it is
    // added, unlike the lift effect, which starts in its first frame.
    game::testing::AddConfigured<DraggableObjectFx>(item, [&](DraggableObjectFx& fx) {
        fx.audioSource = source;
        fx.sfxStartDrag = pickClip.get();
        fx.sfxEndDrag = dropClip.get();
    });
    draggable->OnMouseDown();
    draggable->OnMouseUp();
    const auto& played = engine::AudioSystem::Current().played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "pick");
    EXPECT_EQ(played[1].clip, "drop");
    EXPECT_GE(source->pitch, 0.8f);
    EXPECT_LE(source->pitch, 1.2f);
    EXPECT_EQ(Pulses(), (std::vector<HapticType>{HapticType::Selection, HapticType::Selection}));
}

}  // namespace
}  // namespace game
