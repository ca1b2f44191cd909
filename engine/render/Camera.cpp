/*
 * Maps points between world, viewport and screen space, and keeps the camera listed in the render
 * system while it is enabled. World conversions pass through camera-local space: the cached pose
 * supplies position and rotation, while ViewportToLocal and LocalToViewport apply the lens. The
 * pose is read again only after an observed change has cleared its `current` flag. The pixel rect
 * is not cached but worked out on each call from the size of the target or the screen.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/app/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

bool IsFiniteNonZero(float value) {
    const float magnitude = std::fabs(value);
    return magnitude > 0.0f && magnitude <= std::numeric_limits<float>::max();
}

}  // namespace

// Refills the cache and observes the transform, whose next change clears `current` through
// OnTransformChanged. As pose_ is mutable, even a const conversion may write to the camera here.
const Camera::Pose& Camera::ReadPose() const {
    Transform* t = gameObject()->transform();
    pose_.Observe(t);
    pose_.position = t->position();
    pose_.rotation = t->rotation();
    pose_.forward = pose_.rotation * Vector3::forward();
    const Quaternion& q = pose_.rotation;
    // The comparison is exact. The negated identity (w = -1) is the same rotation but does not
    // count, and merely takes the longer path in ViewportToWorldIn.
    pose_.unturned = q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f;
    pose_.current = true;
    return pose_;
}

Camera* Camera::main() {
    App* app = App::TryCurrent();
    if (!app) return nullptr;
    RenderSystem* system = app->FindService<RenderSystem>();
    if (!system) return nullptr;
    // Against a literal of known length, so that the pointer's every event compares two words.
    constexpr std::string_view kMainCamera = "MainCamera";
    for (Camera* camera : system->cameras())
        if (camera->gameObject()->tag == kMainCamera) return camera;
    return nullptr;
}

Rect Camera::pixelRect() const {
    if (const RenderTexture* target = targetTexture.get())
        return ViewportInPixels(target->width(), target->height());
    return ViewportInPixels(Screen::width(), Screen::height());
}

Rect Camera::ViewportInPixels(int width, int height) const {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The viewport rect is clipped to the target, as a camera cannot draw outside it.
    const float x0 = Mathf::Clamp01(rect.xMin()), y0 = Mathf::Clamp01(rect.yMin());
    // A rect starting at x 0.5 with width 1 ends at 1.5, is cut to 1 and covers pixels 400 to 800
    // of a target 800 wide. The Max below keeps a right edge that lies left of the left one from
    // giving a negative width.
    const float x1 = Mathf::Clamp01(rect.xMax()), y1 = Mathf::Clamp01(rect.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, Mathf::Max(x0, x1) * w, Mathf::Max(y0, y1) * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const { return AspectIn(pixelRect()); }

float Camera::AspectIn(const Rect& pixels) const {
    // A zero or negative override counts as unset. A rect without height gives 1 instead of a
    // division by zero.
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Pose& t = pose();
    // The z scale of -1 turns the transform's +z forward into camera space's -z, so the
    // camera-space point (0, 0, -1) lands one unit in front of the camera.
    return Matrix4x4::TRS(t.position, t.rotation, {1, 1, -1});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Vector3 Camera::ViewportToLocal(Vector3 v, float aspect) const {
    // Moves 0..1 to -1..1 around the centre. With orthographicSize 5 and aspect 2, viewport x 1
    // gives local x 10; in perspective, with a 60 degree field of view and z 10, viewport y 1
    // gives local y of about 5.77.
    const float nx = 2.0f * v.x - 1.0f, ny = 2.0f * v.y - 1.0f;
    if (orthographic) return {nx * orthographicSize * aspect, ny * orthographicSize, v.z};
    const float halfHeight = v.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {nx * halfHeight * aspect, ny * halfHeight, v.z};
}

Vector3 Camera::LocalToViewport(Vector3 local) const {
    float halfHeight = orthographicSize;
    // Behind the camera z is negative and so is halfHeight, which mirrors x and y about the
    // viewport's centre. The returned z keeps its sign, so callers can tell such points apart.
    if (!orthographic) halfHeight = local.z * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float halfWidth = halfHeight * aspect();
    // A perspective point in the camera's own plane has no viewport position; keep it finite.
    if (halfHeight == 0.0f || halfWidth == 0.0f) return {0.5f, 0.5f, local.z};
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Pose& t = pose();
    return LocalToViewport(Quaternion::Inverse(t.rotation) * (world - t.position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ViewportToWorldIn(viewport, aspect());
}

Vector3 Camera::ViewportToWorldIn(Vector3 viewport, float aspect) const {
    const Pose& t = pose();
    const Vector3 local = ViewportToLocal(viewport, aspect);
    // The identity rotation adds only signed zeros to a point, which leave a finite, non-zero
    // coordinate as it is: an unturned camera (the usual 2D one) skips it for such a point.
    if (t.unturned && IsFiniteNonZero(local.x) && IsFiniteNonZero(local.y) &&
        IsFiniteNonZero(local.z))
        return t.position + local;
    return t.position + t.rotation * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return ScreenToViewportIn(screen, pixelRect());
}

Vector3 Camera::ScreenToViewportIn(Vector3 screen, const Rect& r) {
    // An empty rect yields 0 rather than a division by zero. In a rect from x 400 with width 400,
    // screen x 600 gives 0.5.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    // One pixel rect for both steps: the pointer asks this every frame.
    const Rect r = pixelRect();
    return ViewportToWorldIn(ScreenToViewportIn(screen, r), AspectIn(r));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays all run parallel to forward. Perspective rays fan out from the eye, and
    // the direction passed on is as long as the distance from the eye to the near point, not of
    // unit length.
    if (orthographic) return {nearPoint, pose().forward};
    return {nearPoint, nearPoint - pose().position};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    RenderSystem& system = RenderSystem::Current();
    if (RenderTexture* target = targetTexture.get())
        system.Render(*this, target->image());
    else
        system.Render(*this, system.screenFrame());
}

void Camera::EngineEnable() {
    RenderSystem::Current().AddCamera(this);
    Behaviour::EngineEnable();
}

void Camera::EngineDisable() {
    // Find may give null, in which case there is no list to leave.
    if (RenderSystem* system = RenderSystem::Find()) system->RemoveCamera(this);
    Behaviour::EngineDisable();
}

}  // namespace engine
