#include "engine/text/GlyphBlit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kExact = 1e-3f;

int CeilToInt(float v) {
    return static_cast<int>(std::ceil(std::clamp(v, -1e9f, 1e9f)));
}

// (a * b) / 255 rounded, for 0..255 each.
unsigned Mul255(unsigned a, unsigned b) {
    const unsigned y = a * b + 128;
    return (y + (y >> 8)) >> 8;
}

// One colour channel of source over an opaque pixel: (s * a + d * (255 - a)) / 255 rounded.
uint8_t Over(unsigned s, unsigned d, unsigned a) {
    const unsigned y = s * a + d * (255 - a) + 128;
    return static_cast<uint8_t>((y + (y >> 8)) >> 8);
}

// Four pixels at once in 16-bit lanes (the compiler's vector extension: SSE2 or NEON).
using U8x16 = uint8_t __attribute__((vector_size(16)));
using U16x16 = uint16_t __attribute__((vector_size(32)));

static_assert(std::endian::native == std::endian::little, "pixels are read as RGBA bytes");

// Blends four pixels of the tint over four opaque pixels, each at its texel's coverage; the
// same arithmetic as Over, so the result does not depend on which path drew a pixel.
inline void OverFourOpaque(Color32* pixels, const Color32* texels, const U16x16& tint,
                           unsigned alpha) {
    U8x16 t, d;
    std::memcpy(&t, static_cast<const void*>(texels), sizeof t);
    std::memcpy(&d, static_cast<const void*>(pixels), sizeof d);
    const U8x16 coverage =
        __builtin_shufflevector(t, t, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    U16x16 a = __builtin_convertvector(coverage, U16x16);
    if (alpha != 255) {
        a = a * static_cast<uint16_t>(alpha) + 128;
        a = (a + (a >> 8)) >> 8;
    }
    const U16x16 y = tint * a + __builtin_convertvector(d, U16x16) * (255 - a) + 128;
    const U8x16 out = __builtin_convertvector((y + (y >> 8)) >> 8, U8x16);
    std::memcpy(static_cast<void*>(pixels), &out, sizeof out);
}

// The alpha bytes of four pixels, two words each.
constexpr uint64_t kAlphaBytes = 0xFF000000'FF000000ull;

inline bool AllBlank(const Color32* p) {
    uint64_t lo, hi;
    std::memcpy(&lo, static_cast<const void*>(p), sizeof lo);
    std::memcpy(&hi, static_cast<const void*>(p + 2), sizeof hi);
    return ((lo | hi) & kAlphaBytes) == 0;
}

inline bool AllOpaque(const Color32* p) {
    uint64_t lo, hi;
    std::memcpy(&lo, static_cast<const void*>(p), sizeof lo);
    std::memcpy(&hi, static_cast<const void*>(p + 2), sizeof hi);
    return (lo & hi & kAlphaBytes) == kAlphaBytes;
}

// Where a quad shows its texels one for one: the first pixel and texel of each axis and the size.
struct OneToOne {
    int pixelX, pixelY, texelX, texelY, width, height;
};

bool MapsOneToOne(const QuadCorners& c, const RgbaImage& page, Rect uv, OneToOne& map) {
    // Corners bottom-left, top-left, top-right, bottom-right of an unturned rectangle.
    if (c[0].x != c[1].x || c[2].x != c[3].x || c[0].y != c[3].y || c[1].y != c[2].y) return false;
    const float texelsWide = uv.width * static_cast<float>(page.width());
    const float texelsHigh = uv.height * static_cast<float>(page.height());
    if (std::fabs(c[2].x - c[0].x - texelsWide) > kExact ||
        std::fabs(c[1].y - c[0].y - texelsHigh) > kExact || !(texelsWide >= 1) ||
        !(texelsHigh >= 1))
        return false;
    map.width = static_cast<int>(std::lround(texelsWide));
    map.height = static_cast<int>(std::lround(texelsHigh));
    map.texelX = static_cast<int>(std::lround(uv.xMin() * static_cast<float>(page.width())));
    map.texelY = static_cast<int>(std::lround(uv.yMin() * static_cast<float>(page.height())));
    if (map.texelX < 0 || map.texelY < 0 || map.texelX + map.width > page.width() ||
        map.texelY + map.height > page.height())
        return false;
    // A pixel is covered when its centre is inside, as the rasterizer has it.
    map.pixelX = CeilToInt(c[0].x - 0.5f);
    map.pixelY = CeilToInt(c[0].y - 0.5f);
    return true;
}

}  // namespace

void DrawGlyphQuad(RgbaImage& target, const QuadCorners& corners, const RgbaImage& page, Rect uv,
                   Color tint, const RasterState& state) {
    OneToOne map{};
    if (state.stencil.buffer || !state.colorWrite || state.alphaCutoff > 0 ||
        !MapsOneToOne(corners, page, uv, map)) {
        DrawTexturedQuad(target, corners, page, uv, tint, state);
        return;
    }
    int x0 = std::max(map.pixelX, 0), y0 = std::max(map.pixelY, 0);
    int x1 = std::min(map.pixelX + map.width, target.width());
    int y1 = std::min(map.pixelY + map.height, target.height());
    if (state.clipRect) {
        const Rect& clip = *state.clipRect;
        x0 = std::max(x0, CeilToInt(clip.xMin() - 0.5f));
        y0 = std::max(y0, CeilToInt(clip.yMin() - 0.5f));
        x1 = std::min(x1, CeilToInt(clip.xMax() - 0.5f));
        y1 = std::min(y1, CeilToInt(clip.yMax() - 0.5f));
    }
    const Color32 c = tint;
    const unsigned r = c.r, g = c.g, b = c.b, alpha = c.a;
    if (alpha == 0) return;
    const auto r16 = static_cast<uint16_t>(r), g16 = static_cast<uint16_t>(g),
               b16 = static_cast<uint16_t>(b);
    const U16x16 tint4 = {r16, g16, b16, 255, r16, g16, b16, 255,
                          r16, g16, b16, 255, r16, g16, b16, 255};
    // The atlas leaves blank texels right of every glyph, so a row's last group of four may run
    // past the glyph where nothing cut it short: blank texels leave their pixels as they were.
    const int glyphEnd = map.pixelX + map.width;
    const int groupsEnd =
        x1 == glyphEnd && x1 + 3 <= target.width() &&
                map.texelX + map.width + GlyphAtlas::kGap <= page.width()
            ? x1 + 3
            : x1;
    for (int y = y0; y < y1; ++y) {
        const Color32* texels = page.Row(map.texelY + (y - map.pixelY)) + map.texelX - map.pixelX;
        Color32* row = target.Row(y);
        int x = x0;
        for (; x + 4 <= groupsEnd; x += 4) {
            if (AllBlank(texels + x)) continue;  // the glyph's blank surroundings
            if (alpha == 255 && AllOpaque(texels + x)) {
                std::fill_n(row + x, 4, c);  // inside an opaque glyph
                continue;
            }
            if (!AllOpaque(row + x)) break;  // a translucent target: one by one
            OverFourOpaque(row + x, texels + x, tint4, alpha);
        }
        for (; x < x1; ++x) {
            const unsigned coverage = texels[x].a;
            if (coverage == 0) continue;
            const unsigned a = alpha == 255 ? coverage : Mul255(coverage, alpha);
            Color32& pixel = row[x];
            if (a == 255) {
                pixel = c;
            } else if (pixel.a == 255) {
                pixel = {Over(r, pixel.r, a), Over(g, pixel.g, a), Over(b, pixel.b, a), 255};
            } else {
                pixel = BlendSourceOver(pixel, {c.r, c.g, c.b, static_cast<uint8_t>(a)});
            }
        }
    }
}

}  // namespace engine
