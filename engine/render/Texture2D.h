#pragma once
// A texture: an RGBA8 image with the usual pixel accessors. Pixel (0, 0) is the bottom-left one.
// Changes are visible at once; Apply exists for the game's calls and does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Texture.h"

namespace engine {

/// RGB24 has no alpha channel: every pixel stays opaque, whatever is written or read into it.
enum class TextureFormat { RGBA32, RGB24 };

class Texture2D : public Texture {
public:
    /// Sizes in pixels; an RGBA32 texture starts fully transparent, an RGB24 one opaque black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32,
              std::string name = {});
    explicit Texture2D(RgbaImage image, std::string name = {});

    /// A new texture owned by the App's run-time assets (see RuntimeAssets).
    static Texture2D* Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);

    [[nodiscard]] TextureFormat format() const { return format_; }

    /// Coordinates outside the texture are clamped to its edge.
    [[nodiscard]] Color GetPixel(int x, int y) const;
    /// Coordinates outside the texture are ignored.
    void SetPixel(int x, int y, Color color);
    /// Every pixel, bottom row first.
    [[nodiscard]] std::vector<Color32> GetPixels32() const;
    /// Needs exactly width * height colours; otherwise throws std::invalid_argument.
    void SetPixels32(const std::vector<Color32>& colors);
    /// Copies `source` (pixels of the active render target, see RenderTexture::active, or of
    /// the last captured screen frame when none is active) to (destX, destY). Parts outside
    /// either image are skipped.
    void ReadPixels(Rect source, int destX, int destY);
    void Apply() {}
    /// Resizes; the contents become transparent.
    void Reinitialize(int width, int height);

    /// PNG bytes of the texture; empty when encoding fails.
    [[nodiscard]] std::vector<uint8_t> EncodeToPNG() const;
    /// Replaces size and contents with the decoded PNG; false (texture unchanged) when the bytes
    /// are not a readable PNG.
    bool LoadImage(const std::vector<uint8_t>& pngBytes);

    [[nodiscard]] const RgbaImage& image() const override { return image_; }
    [[nodiscard]] RgbaImage& image() { return image_; }

private:
    void MakeOpaque(int x0, int y0, int x1, int y1);
    RgbaImage image_;
    TextureFormat format_ = TextureFormat::RGBA32;
};

}  // namespace engine
