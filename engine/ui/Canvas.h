#pragma once
// A canvas: the root of a user-interface tree. A root canvas sizes its rectangle to the screen
// (overlay: its world units are then screen pixels) or to its camera's view (camera mode: it
// stands planeDistance in front of the camera and fills the view); a world canvas keeps the
// rectangle its builder gave it. A nested canvas is part of its parent's tree unless it
// overrides sorting, in which case it draws and takes ray casts by its own sorting order.
//
// Overlay canvases draw over everything else, camera and world canvases below them; among each
// kind a higher sortingOrder draws on top, and equal orders draw in the order the canvases were
// enabled.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    /// A nested canvas sorts on its own (by sortingOrder) only with this set.
    bool overrideSorting = false;
    /// The camera of a camera canvas (without one it behaves as an overlay) and the camera
    /// through which a world canvas is seen (the main camera when unset).
    Ref<Camera> worldCamera;
    /// World units in front of the camera at which a camera canvas stands.
    float planeDistance = 100.0f;

    [[nodiscard]] RectTransform* rectTransform() const;
    /// No enabled canvas above it.
    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] Canvas* rootCanvas() const;
    /// The canvas that decides where this one draws: itself when root or overriding sorting,
    /// else its parent canvas's.
    [[nodiscard]] Canvas* sortingCanvas() const;
    /// The root canvas's mode; a camera canvas without a camera counts as an overlay.
    [[nodiscard]] RenderMode effectiveRenderMode() const;
    /// The camera the canvas is seen through; null for overlays.
    [[nodiscard]] Camera* eventCamera() const;
    /// Screen pixels per canvas unit: the root's CanvasScaler factor, or 1.
    [[nodiscard]] float scaleFactor() const;
    /// A sprite with this pixelsPerUnit draws one texture pixel per canvas unit (the root
    /// scaler's value, or 100).
    [[nodiscard]] float referencePixelsPerUnit() const;
    /// The pixels the root canvas fills: the screen, or its camera's pixel rectangle.
    [[nodiscard]] Vector2 pixelSize() const;

    /// Screen pixels of a world point drawn by this canvas.
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const;
    /// The world point where the screen point's ray meets the plane through planePoint with the
    /// given normal; false when the ray runs parallel to it.
    bool ScreenPointToWorldPointInPlane(Vector2 screen, Vector3 planePoint, Vector3 planeNormal,
                                        Vector3& world) const;

    /// Sizes and places a root screen canvas for the present screen and camera; others are left
    /// alone. The canvas system calls it every frame and when the canvas is enabled.
    void UpdatePlacement();

    /// The nearest active and enabled canvas at or above the node; null when none.
    [[nodiscard]] static Canvas* Of(const Transform* node);

protected:
    void EngineEnable() override;
    void EngineDisable() override;
};

}  // namespace engine
