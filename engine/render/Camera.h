#pragma once
// A camera: looks along its transform's forward (+z) axis, orthographic or perspective, and maps
// between world, viewport (0..1 over its rect) and screen (pixels of its target, origin at the
// bottom left) coordinates. A screen or viewport point's z is the distance in world units in
// front of the camera, along its forward axis. The transform's scale plays no part.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/TransformObserver.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera : public Behaviour {
public:
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// Vertical, degrees (perspective).
    float fieldOfView = 60.0f;
    /// World units in front of the camera.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// The viewport rectangle, 0..1 of the target.
    Rect rect{0, 0, 1, 1};
    Color backgroundColor{49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 0.0f};
    /// Cameras drawing to the same target draw in increasing depth.
    float depth = 0.0f;
    /// Bit k set: objects on layer k are drawn.
    int cullingMask = -1;
    /// Null draws to the screen.
    Ref<RenderTexture> targetTexture;

    /// The first enabled camera tagged "MainCamera" (in creation order); null when none.
    [[nodiscard]] static Camera* main();

    /// Width over height; from the pixel rect unless set.
    [[nodiscard]] float aspect() const;
    void SetAspect(float value) { aspectOverride_ = value; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    /// The viewport rect in pixels of the target.
    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    /// The viewport rect in pixels of a target of the given size.
    [[nodiscard]] Rect ViewportInPixels(int width, int height) const;

    /// OpenGL-style clip-space projection.
    [[nodiscard]] Matrix4x4 projectionMatrix() const;
    /// World to camera space (right-handed: the camera looks down -z there).
    [[nodiscard]] Matrix4x4 worldToCameraMatrix() const;
    [[nodiscard]] Matrix4x4 cameraToWorldMatrix() const;

    [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
    [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// The transform's world position and forward axis (kept between calls while unchanged).
    [[nodiscard]] Vector3 viewPosition() const { return pose().position; }
    [[nodiscard]] Vector3 viewForward() const { return pose().forward; }

    /// From the near plane through the screen point, in world space.
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
    [[nodiscard]] Ray ViewportPointToRay(Vector3 viewport) const;

    /// Renders now into targetTexture, or into the screen frame when it has none.
    void Render();

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    // Camera-space point (x right, y up, z forward) from a viewport point, and back.
    [[nodiscard]] Vector3 ViewportToLocal(Vector3 viewport, float aspect) const;
    [[nodiscard]] float AspectIn(const Rect& pixels) const;
    [[nodiscard]] Vector3 ViewportToWorldIn(Vector3 viewport, float aspect) const;
    [[nodiscard]] static Vector3 ScreenToViewportIn(Vector3 screen, const Rect& pixels);
    [[nodiscard]] Vector3 LocalToViewport(Vector3 local) const;

    // The transform's world pose, kept while nothing in its chain is set: the pointer maps a
    // screen point through it every frame, and a world pose walks the parents.
    struct Pose final : TransformObserver {
        Vector3 position;
        Quaternion rotation;
        Vector3 forward;
        bool unturned = false;  // the rotation is the identity
        bool current = false;
        void OnTransformChanged() override { current = false; }
    };
    /// The pose of the camera's transform (which its object keeps for life), read again when it
    /// may have changed.
    [[nodiscard]] const Pose& pose() const { return pose_.current ? pose_ : ReadPose(); }
    [[gnu::noinline]] const Pose& ReadPose() const;

    float aspectOverride_ = 0.0f;
    mutable Pose pose_;
};

}  // namespace engine
