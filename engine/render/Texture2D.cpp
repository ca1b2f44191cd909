/*
 * Reads and writes the pixels of a CPU-side image and moves them to and from PNG bytes and render
 * targets. Pixel writes go into image_ first and then through MakeOpaque, which restores full
 * alpha for RGB24 textures and leaves RGBA32 ones alone. A new writing method must keep that
 * order, since the image itself stores alpha in either format.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/render/Png.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RuntimeAssets.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string name)
    : Texture(std::move(name)),
      image_(width, height, format == TextureFormat::RGB24 ? Color32{0, 0, 0, 255} : Color32{}),
      format_(format) {}

Texture2D* Texture2D::Create(int width, int height, TextureFormat format) {
    return RuntimeAssets::Current().Adopt(std::make_unique<Texture2D>(width, height, format));
}

// The box excludes x1 and y1 and is clipped to the image, so callers may pass boxes that reach
// outside. SetPixel at (3, 5) passes 3, 5, 4, 6, which covers just that pixel.
void Texture2D::MakeOpaque(int x0, int y0, int x1, int y1) {
    if (format_ != TextureFormat::RGB24) return;
    for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(width(), x1); ++x) image_.Row(y)[x].a = 255;
}

Texture2D::Texture2D(RgbaImage image, std::string name)
    : Texture(std::move(name)), image_(std::move(image)) {}

Color Texture2D::GetPixel(int x, int y) const {
    // An empty image has no edge to clamp to.
    if (image_.empty()) return Color::clear();
    return image_.Get(std::clamp(x, 0, width() - 1), std::clamp(y, 0, height() - 1));
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!image_.Contains(x, y)) return;
    image_.Set(x, y, color);
    MakeOpaque(x, y, x + 1, y + 1);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    return {image_.pixels().begin(), image_.pixels().end()};
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    // Checked before copying, so a wrong count leaves the pixels untouched.
    if (colors.size() != image_.pixels().size())
        throw std::invalid_argument("SetPixels32 needs width * height colours");
    std::copy(colors.begin(), colors.end(), image_.pixels().begin());
    MakeOpaque(0, 0, width(), height());
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    const RgbaImage* from = nullptr;
    // An active render texture takes precedence over the captured screen frame; with neither,
    // nothing is copied.
    if (RenderTexture* active = RenderTexture::active.get())
        from = &active->image();
    else if (RenderSystem* system = RenderSystem::Find())
        from = &system->screenFrame();
    if (!from) return;
    // Fractions of the source rectangle are dropped towards zero, to whole pixels.
    const int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!from->Contains(sx + x, sy + y) || !image_.Contains(destX + x, destY + y)) continue;
            image_.Set(destX + x, destY + y, from->Get(sx + x, sy + y));
        }
    }
    MakeOpaque(destX, destY, destX + w, destY + h);
}

void Texture2D::Reinitialize(int width, int height) {
    image_.Resize(width, height);
    MakeOpaque(0, 0, width, height);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    return EncodePng(image_);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& pngBytes) {
    // Decoding into a separate image keeps the current one intact on failure. The format is not
    // changed by loading, so an RGB24 texture discards the alpha of the PNG.
    std::optional<RgbaImage> decoded = DecodePng(pngBytes);
    if (!decoded) return false;
    image_ = std::move(*decoded);
    MakeOpaque(0, 0, width(), height());
    return true;
}

}  // namespace engine
