/*
 * Checks the camera's conversions between world, viewport and screen space, along with its rays,
 * matrices, pixel rect and choice of main camera. Expected values come from hand-worked views,
 * from round trips, or from a second way of computing the same point. In the converted points z is
 * the distance in front of the camera, not a world coordinate. Tests of kept state and of the
 * unturned camera compare exactly, while the others allow for rounding.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "RenderTestSupport.h"
#include "engine/app/Screen.h"
#include "engine/math/MathFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what << " y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what << " z";
}

// Sets both the orthographic size and the field of view whichever projection is asked for, so a
// test can switch projection later and still know the view. The object gets no tag, which keeps it
// from becoming Camera::main().
Camera* MakeCamera(bool orthographic, Vector3 position, Vector3 euler) {
    GameObject* go = GameObject::Create("cam");
    go->transform()->SetPosition(position);
    go->transform()->SetEulerAngles(euler);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = orthographic;
    camera->orthographicSize = 7;
    camera->fieldOfView = 50;
    return camera;
}

TEST(Camera, OrthographicMapsTheViewToTheScreen) {
    World world;
    Camera* camera = MainCamera2D();
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f, "centre");
    // The view is 10 units high on 1920 pixels, so 192 pixels to the unit: 540 + 192 = 732 and 960
    // + 384 = 1344. The depth is 3 + 10 = 13, as the camera sits at z = -10.
    ExpectNear(camera->WorldToScreenPoint({1, 2, 3}), {732, 1344, 13}, 1e-3f, "point");
    ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {-2.8125f, -5, 0}, 1e-4f, "corner");
    // A depth of 0 is the camera's own plane, hence z = -10.
    ExpectNear(camera->ViewportToWorldPoint({1, 1, 0}), {2.8125f, 5, -10}, 1e-4f,
               "viewport corner");
    ExpectNear(camera->WorldToViewportPoint({2.8125f, -5, 0}), {1, 0, 10}, 1e-5f, "viewport");
    EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_EQ(camera->pixelHeight(), 1920);
}

TEST(Camera, PerspectiveMapsTheFrustumEdgesToTheViewportEdges) {
    World world;
    Camera* camera = MakeCamera(false, {0, 0, -10}, {0, 0, 0});
    // The field of view is the vertical angle, 25 degrees to each side of the axis. From z = -10
    // to z = 10 the depth is 20, which gives a half height of about 9.33; the width follows from
    // the aspect.
    const float halfHeight = 20.0f * std::tan(25.0f * Mathf::Deg2Rad);
    ExpectNear(camera->WorldToViewportPoint({0, halfHeight, 10}), {0.5f, 1, 20}, 1e-5f, "top edge");
    ExpectNear(camera->WorldToViewportPoint({-halfHeight * camera->aspect(), 0, 10}), {0, 0.5f, 20},
               1e-5f, "left edge");
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 4}), {0, 0, -6}, 1e-5f, "centre");
}

TEST(Camera, ConversionsRoundTrip) {
    World world;
    struct Case {
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Rect viewport;
    };
    const Case cameras[] = {
        {true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {true, {3, -2, -5}, {0, 0, 30}, {0.25f, 0.1f, 0.5f, 0.8f}},
        {false, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}},
        {false, {4, 5, -6}, {20, -35, 10}, {0.1f, 0.2f, 0.7f, 0.6f}},
    };
    const Vector3 worldPoints[] = {{0, 0, 0}, {1.5f, -2.25f, 3}, {-4, 7, 12}, {0.01f, 0.02f, 40}};
    // The last point lies outside the screen on both axes, so a conversion that clamped to the
    // screen would fail the round trip.
    const Vector3 screenPoints[] = {
        {0, 0, 1}, {540, 960, 10}, {1079, 1919, 0.5f}, {-100, 2200, 250}};
    for (const Case& c : cameras) {
        Camera* camera = MakeCamera(c.orthographic, c.position, c.euler);
        // The viewport changes both the pixel rect and the aspect, so the partial ones test that
        // each direction of a conversion applies the same offset and scale.
        camera->rect = c.viewport;
        for (const Vector3& w : worldPoints) {
            const Vector3 s = camera->WorldToScreenPoint(w);
            if (s.z <= 0) continue;  // behind a perspective camera: no screen point to return to
            ExpectNear(camera->ScreenToWorldPoint(s), w, 1e-3f, "world -> screen -> world");
            ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(w)), w, 1e-3f,
                       "world -> viewport -> world");
        }
        for (const Vector3& s : screenPoints) {
            // The tolerance is larger here because the result is in pixels, and a small rounding
            // error in world units is multiplied on the way back.
            ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(s)), s, 2e-2f,
                       "screen -> world -> screen");
            ExpectNear(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(s)), s, 1e-3f,
                       "screen -> viewport -> screen");
        }
    }
}

TEST(Camera, ViewportRectAndTargetTextureSetThePixelRect) {
    World world;
    Camera* camera = MainCamera2D();
    camera->rect = {0.5f, 0, 0.5f, 0.5f};
    // Half of 1080 is 540 and half of 1920 is 960, so the lower right quarter starts at x = 540.
    EXPECT_EQ(camera->pixelRect(), Rect(540, 0, 540, 960));
    ExpectNear(camera->ViewportToScreenPoint({0, 0, 0}), {540, 0, 0}, 1e-4f, "viewport origin");
    EXPECT_FLOAT_EQ(camera->aspect(), 540.0f / 960.0f);

    RenderTexture texture(200, 100);
    // From here the pixel size comes from the texture, and 200 / 100 gives the aspect of 2.
    camera->targetTexture = &texture;
    camera->rect = {0, 0, 1, 1};
    EXPECT_EQ(camera->pixelWidth(), 200);
    EXPECT_EQ(camera->pixelHeight(), 100);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // A set aspect overrides the one worked out from the pixel rect until ResetAspect gives that
    // back.
    camera->SetAspect(0.75f);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.75f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST(Camera, ScreenPointToRayStartsOnTheNearPlane) {
    World world;
    Camera* ortho = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
    const Ray flat = ortho->ScreenPointToRay({540, 960, 0});
    // The ray starts where the view begins, one near distance in front of the camera, although the
    // screen point's z is 0.
    ExpectNear(flat.origin, {0, 0, -10 + ortho->nearClipPlane}, 1e-4f, "ortho origin");
    ExpectNear(flat.direction, {0, 0, 1}, 1e-6f, "ortho direction");

    Camera* persp = MakeCamera(false, {1, 2, -10}, {0, 30, 0});
    const Vector3 screen{100, 1500, 0};
    const Ray ray = persp->ScreenPointToRay(screen);
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
    // Every point of the ray projects back onto the same screen point.
    for (float d : {0.0f, 5.0f, 50.0f}) {
        const Vector3 s = persp->WorldToScreenPoint(ray.GetPoint(d));
        EXPECT_NEAR(s.x, screen.x, 1e-2f) << d;
        EXPECT_NEAR(s.y, screen.y, 1e-2f) << d;
    }
    // For a turned perspective camera it is the depth along the view that equals the near
    // distance, not the length from the camera to the origin of the ray.
    EXPECT_NEAR(persp->WorldToScreenPoint(ray.origin).z, persp->nearClipPlane, 1e-4f);
}

// The camera keeps its transform's world pose between conversions; after any change it must map
// points as a camera made at that pose, which kept nothing, does.
TEST(Camera, KeptPoseFollowsEveryChangeOfItsTransformChain) {
    struct Case {
        const char* name;
        // `other` is a spare parent for the case that moves the camera to a different chain; the
        // remaining cases leave it alone.
        void (*change)(Camera& camera, Transform& parent, Transform& other);
    };
    const Case cases[] = {
        {"nothing changed", [](Camera&, Transform&, Transform&) {}},
        {"moved", [](Camera& c, Transform&, Transform&) { c.transform()->SetPosition({1, -2, -9}); }},
        {"turned",
         [](Camera& c, Transform&, Transform&) { c.transform()->SetEulerAngles({10, 20, 30}); }},
        {"parent moved",
         [](Camera&, Transform& p, Transform&) { p.SetLocalPosition({-3, 4, 1}); }},
        {"parent turned",
         [](Camera&, Transform& p, Transform&) { p.SetLocalEulerAngles({0, 0, 90}); }},
        {"given another parent",
         [](Camera& c, Transform&, Transform& o) { c.transform()->SetParent(&o, false); }},
        {"unparented", [](Camera& c, Transform&, Transform&) { c.transform()->SetParent(nullptr); }},
        {"orthographic size changed", [](Camera& c, Transform&, Transform&) { c.orthographicSize = 3; }},
        {"made perspective", [](Camera& c, Transform&, Transform&) { c.orthographic = false; }},
        {"viewport rect changed",
         [](Camera& c, Transform&, Transform&) { c.rect = {0.25f, 0, 0.5f, 1}; }},
        {"screen resized", [](Camera&, Transform&, Transform&) { Screen::SetResolution(600, 800); }},
    };
    for (const Case& c : cases) {
        World world;
        GameObject* parent = GameObject::Create("parent");
        parent->transform()->SetPosition({2, 1, 0});
        // The parent is turned as well as moved, so a camera that ignored its chain would give
        // visibly different points.
        parent->transform()->SetEulerAngles({0, 30, 0});
        GameObject* other = GameObject::Create("other");
        other->transform()->SetPosition({0, 5, -1});
        other->transform()->SetEulerAngles({15, 0, 0});
        Camera* kept = MakeCamera(true, {0, 0, -10}, {0, 0, 5});
        kept->transform()->SetParent(parent->transform());
        // Converted once before the change so that there is a kept pose to go stale; without that
        // the test would compare two fresh cameras.
        const Vector3 screen{100, 300, 10};
        (void)kept->ScreenToWorldPoint(screen);  // keeps the pose
        c.change(*kept, *parent->transform(), *other->transform());

        // Built after the change from the world pose of the kept camera, with no parent. The
        // rotation is copied as a quaternion, since a trip through Euler angles could alter the
        // last bits and the comparison is exact. The field of view needs no copy, as MakeCamera
        // gives both the same.
        Camera* fresh = MakeCamera(kept->orthographic, kept->transform()->position(), {0, 0, 0});
        fresh->transform()->SetRotation(kept->transform()->rotation());
        fresh->orthographicSize = kept->orthographicSize;
        fresh->rect = kept->rect;
        const auto expectSame = [&](Vector3 a, Vector3 b, const char* what) {
            EXPECT_EQ(a.x, b.x) << c.name << ": " << what;
            EXPECT_EQ(a.y, b.y) << c.name << ": " << what;
            EXPECT_EQ(a.z, b.z) << c.name << ": " << what;
        };
        expectSame(kept->ScreenToWorldPoint(screen), fresh->ScreenToWorldPoint(screen), "to world");
        expectSame(kept->WorldToScreenPoint({1, 2, 3}), fresh->WorldToScreenPoint({1, 2, 3}),
                   "to screen");
        // These two are compared with the transform itself, which gives the current pose without
        // going through the camera.
        expectSame(kept->viewPosition(), kept->transform()->position(), "position");
        expectSame(kept->viewForward(), kept->transform()->forward(), "forward");
        expectSame(kept->ScreenPointToRay(screen).direction,
                   fresh->ScreenPointToRay(screen).direction, "ray");
    }
}

// An unturned camera may skip its rotation, but only where that gives the same bits as rotating:
// zero, infinite and undefined coordinates (and the signs of zeros) must come out as the full
// rotation makes them.
TEST(Camera, UnturnedCameraMapsPointsAsTheFullRotationDoes) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // With a size of 7 the left edge is at -7 * 0.5625 = -3.9375 in camera space. The corner case
    // then lands at 2 - 3.9375 = -1.9375 in x and 3 - 7 = -4 in y.
    const float aspect = 1080.0f / 1920.0f;
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position;
        Vector3 screen;
        Vector3 local;  // the screen point in the camera's space
    };
    const Case cases[] = {
        {"corner", true, {2, 3, -10}, {0, 0, 10}, {-7.0f * aspect, -7, 10}},
        {"centre", true, {-0.0f, -0.0f, -10}, {540, 960, 10}, {0, 0, 10}},
        {"on the camera", true, {1, 1, -0.0f}, {0, 960, -0.0f}, {-7.0f * aspect, 0, -0.0f}},
        {"centre behind a perspective camera", false, {-0.0f, -0.0f, 0}, {540, 960, -5},
         {-0.0f, -0.0f, -5}},
        {"infinitely far", true, {0, 0, -10}, {0, 0, inf}, {-7.0f * aspect, -7, inf}},
    };
    // Compares bits because == takes 0.0 and -0.0 as equal. Two NaNs count as the same whatever
    // their bits.
    const auto same = [](float a, float b) {
        return std::isnan(a) ? std::isnan(b) : std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    };
    for (const Case& c : cases) {
        World world;
        Camera* camera = MakeCamera(c.orthographic, c.position, {0, 0, 0});
        // Rotates by the identity in full, as zero times infinity is NaN and adding zeros can
        // change a sign, effects that a shortcut could miss.
        const Vector3 expected = c.position + Quaternion::identity() * c.local;
        const Vector3 actual = camera->ScreenToWorldPoint(c.screen);
        EXPECT_TRUE(same(actual.x, expected.x)) << c.name << ": x " << actual.x << " " << expected.x;
        EXPECT_TRUE(same(actual.y, expected.y)) << c.name << ": y " << actual.y << " " << expected.y;
        EXPECT_TRUE(same(actual.z, expected.z)) << c.name << ": z " << actual.z << " " << expected.z;
    }
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    World world;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera(true, {}, {});
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MainCamera2D();
    Camera* second = MainCamera2D();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Enabling it again puts it back in front of second, so the choice does not go by which camera
    // was enabled last.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // Leaves a tagged camera on an inactive object and an active one without the tag; neither
    // qualifies, so the result is null.
    Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_NE(untagged, nullptr);
}

TEST(Camera, ProjectionMatricesAgreeWithTheConversions) {
    World world;
    for (bool orthographic : {true, false}) {
        Camera* camera = MakeCamera(orthographic, {2, -1, -8}, {10, 20, 0});
        const Vector3 w{1, 1, 3};
        const Vector3 eye = camera->worldToCameraMatrix().MultiplyPoint(w);
        // Dividing by w and mapping -1..1 to 0..1 gives viewport coordinates for both projections.
        // Depth is left out of the comparison, because the viewport's z is a distance and not a
        // clip value.
        const Vector4 clip = camera->projectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1.0f);
        const Vector3 viewport = camera->WorldToViewportPoint(w);
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f) << orthographic;
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f) << orthographic;
        // The two camera matrices must undo each other, so the point has to come back to where it
        // began.
        ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint(
                       camera->worldToCameraMatrix().MultiplyPoint(w)),
                   w, 1e-4f, "camera matrices");
    }
}

}  // namespace
}  // namespace engine::test
