#pragma once
// One progress value, 0..1, colours many sprites, interface images and camera backgrounds along
// their gradients.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

/// Targets of kind T coloured by one gradient. Destroyed targets are skipped.
template <typename T>
class ColorTransitionConfig {
public:
    virtual ~ColorTransitionConfig() = default;

    std::vector<engine::Ref<T>> renderers;
    engine::Gradient gradient;

    /// Colours every target with the gradient at `progress`.
    void UpdateColor(float progress) { SetColor(gradient.Evaluate(progress)); }
    virtual void SetColor(engine::Color color) = 0;
};

class ColorTransitionConfigSpriteRenderer : public ColorTransitionConfig<engine::SpriteRenderer> {
public:
    void SetColor(engine::Color color) override {
        for (auto& renderer : renderers)
            if (renderer) renderer->color = color;
    }
};

class ColorTransitionConfigImageUI : public ColorTransitionConfig<engine::Image> {
public:
    void SetColor(engine::Color color) override {
        for (auto& image : renderers)
            if (image) image->color = color;
    }
};

/// The cameras' background colours.
class ColorTransitionConfigCamera : public ColorTransitionConfig<engine::Camera> {
public:
    void SetColor(engine::Color color) override {
        for (auto& camera : renderers)
            if (camera) camera->backgroundColor = color;
    }
};

class RenderersColorTransitionControl : public engine::Behaviour {
public:
    float _progress = 0;
    std::vector<ColorTransitionConfigSpriteRenderer> _spriteRendererConfig;
    std::vector<ColorTransitionConfigImageUI> _imageUIConfig;
    ColorTransitionConfigCamera _cameraConfig;

    [[nodiscard]] float Progress() const { return _progress; }
    /// Clamped to 0..1; recolours everything at once.
    void SetProgress(float value);
    /// Sprites, then images, then cameras, at the stored progress.
    void UpdateAllColors();

    void OnEnable() override { UpdateAllColors(); }
};

}  // namespace game
