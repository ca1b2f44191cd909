#include "engine/render/Raster.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Integer pixel range a draw may touch: [x0, x1) x [y0, y1).
struct PixelBounds {
    int x0, y0, x1, y1;
};

// Limited first, so that far-off coordinates cannot overflow the conversion (NaN counts as far
// below).
int CeilToInt(float v) {
    if (!(v >= -1e9f)) return -1'000'000'000;
    if (v > 1e9f) return 1'000'000'000;
    return static_cast<int>(std::ceil(v));
}

PixelBounds DrawBounds(const RgbaImage& target, const RasterState& state) {
    PixelBounds b{0, 0, target.width(), target.height()};
    if (state.clipRect) {
        // A pixel is inside the clip when its centre is: the same rule as quad coverage.
        const Rect& c = *state.clipRect;
        b.x0 = std::max(b.x0, CeilToInt(c.xMin() - 0.5f));
        b.y0 = std::max(b.y0, CeilToInt(c.yMin() - 0.5f));
        b.x1 = std::min(b.x1, CeilToInt(c.xMax() - 0.5f));
        b.y1 = std::min(b.y1, CeilToInt(c.yMax() - 0.5f));
    }
    return b;
}

bool AllFinite(const Vector2* v, int n) {
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y)) return false;
    return true;
}

// Calls span(y, x0, x1) for every row of pixels whose centres lie in the convex polygon. Each
// edge's crossing is computed from its endpoints in a fixed order, so two polygons sharing an
// edge split its pixels exactly, whatever their windings.
template <typename SpanFn>
void ForEachSpan(const Vector2* v, int n, const PixelBounds& limit, SpanFn&& span) {
    if (!AllFinite(v, n)) return;
    float minY = v[0].y, maxY = v[0].y;
    for (int i = 1; i < n; ++i) {
        minY = std::min(minY, v[i].y);
        maxY = std::max(maxY, v[i].y);
    }
    const int y0 = std::max(limit.y0, CeilToInt(minY - 0.5f));
    const int y1 = std::min(limit.y1, CeilToInt(maxY - 0.5f));
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float left = INFINITY, right = -INFINITY;
        for (int i = 0; i < n; ++i) {
            Vector2 a = v[i], b = v[(i + 1) % n];
            if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
            if (!(yc >= a.y && yc < b.y)) continue;
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (!(left < right)) continue;
        const int x0 = std::max(limit.x0, CeilToInt(left - 0.5f));
        const int x1 = std::min(limit.x1, CeilToInt(right - 0.5f));
        if (x0 < x1) span(y, x0, x1);
    }
}

// (u, v) = (u0 + ux * x + uy * y, v0 + vx * x + vy * y) in texel units.
struct AffineMap {
    float u0, ux, uy, v0, vx, vy;
};

// The affine map taking screen points p[i] to texel coordinates t[i]; false when degenerate.
bool SolveAffine(const Vector2 p[3], const Vector2 t[3], AffineMap& m) {
    const float ax = p[1].x - p[0].x, ay = p[1].y - p[0].y;
    const float bx = p[2].x - p[0].x, by = p[2].y - p[0].y;
    const float det = ax * by - ay * bx;
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const float du1 = t[1].x - t[0].x, du2 = t[2].x - t[0].x;
    const float dv1 = t[1].y - t[0].y, dv2 = t[2].y - t[0].y;
    m.ux = (du1 * by - du2 * ay) * inv;
    m.uy = (du2 * ax - du1 * bx) * inv;
    m.vx = (dv1 * by - dv2 * ay) * inv;
    m.vy = (dv2 * ax - dv1 * bx) * inv;
    m.u0 = t[0].x - m.ux * p[0].x - m.uy * p[0].y;
    m.v0 = t[0].y - m.vx * p[0].x - m.vy * p[0].y;
    return true;
}

bool StencilPasses(StencilCompare compare, uint8_t stored, uint8_t reference) {
    switch (compare) {
        case StencilCompare::Never:
            return false;
        case StencilCompare::Less:
            return reference < stored;
        case StencilCompare::Equal:
            return reference == stored;
        case StencilCompare::LessEqual:
            return reference <= stored;
        case StencilCompare::Greater:
            return reference > stored;
        case StencilCompare::NotEqual:
            return reference != stored;
        case StencilCompare::GreaterEqual:
            return reference >= stored;
        case StencilCompare::Always:
            return true;
    }
    return true;
}

uint8_t ApplyStencilOp(StencilOp op, uint8_t stored, uint8_t reference) {
    switch (op) {
        case StencilOp::Keep:
            return stored;
        case StencilOp::Replace:
            return reference;
        case StencilOp::IncrementSaturate:
            return stored == 255 ? stored : static_cast<uint8_t>(stored + 1);
        case StencilOp::DecrementSaturate:
            return stored == 0 ? stored : static_cast<uint8_t>(stored - 1);
    }
    return stored;
}

uint8_t Mul255(unsigned a, unsigned b) {
    return static_cast<uint8_t>((a * b + 127u) / 255u);
}

// Pixels are packed into and out of words with red in the low byte.
static_assert(std::endian::native == std::endian::little,
              "pixels are unpacked as little-endian words");

// Each channel times its tint (0..255 = 0..1), as a word so that it is stored as one.
Color32 TintTexel(Color32 c, unsigned tr, unsigned tg, unsigned tb, unsigned ta) {
    const uint32_t word = uint32_t{Mul255(c.r, tr)} | (uint32_t{Mul255(c.g, tg)} << 8) |
                          (uint32_t{Mul255(c.b, tb)} << 16) | (uint32_t{Mul255(c.a, ta)} << 24);
    return std::bit_cast<Color32>(word);
}

void StorePixel(Color32* at, Color32 c) {
    const auto word = std::bit_cast<uint32_t>(c);
    std::memcpy(static_cast<void*>(at), &word, sizeof word);
}

// The red, green and blue bytes of a pixel in 16-bit lanes of a 64-bit word.

inline uint64_t Spread(uint32_t p) {
    return (p & 0xFFu) | (uint64_t{p & 0xFF00u} << 8) | (uint64_t{p & 0xFF0000u} << 16);
}

// Straight alpha over a translucent target: weight each colour by its own coverage. Rare
// (render textures), so kept out of the span loops.
[[gnu::noinline]] Color32 BlendOverTranslucent(Color32 dst, Color32 src) {
    const unsigned sa = src.a, ia = 255u - sa;
    const unsigned ws = sa * 255u, wd = dst.a * ia;
    const unsigned total = ws + wd;  // output alpha * 255
    return {static_cast<uint8_t>((src.r * ws + dst.r * wd + total / 2) / total),
            static_cast<uint8_t>((src.g * ws + dst.g * wd + total / 2) / total),
            static_cast<uint8_t>((src.b * ws + dst.b * wd + total / 2) / total),
            static_cast<uint8_t>((total + 127u) / 255u)};
}

// Inlined into the span loops (forced: the compiler judges it too large); BlendSourceOver is
// its public face.
[[gnu::always_inline]] inline Color32 Blend(Color32 dst, Color32 src) {
    if (src.a == 255) return src;
    if (src.a == 0) return dst;
    if (dst.a != 255) return BlendOverTranslucent(dst, src);
    // All three channels at once in 16-bit lanes of one 64-bit word: each lane's
    // s * a + d * (255 - a) + 127 stays below 65536, and (y + 1 + ((y + 1) >> 8)) >> 8 is
    // y / 255 exactly in that range.
    const unsigned sa = src.a, ia = 255u - sa;
    constexpr uint64_t kLow = 0x0000'00FF'00FF'00FFull;
    const uint64_t s = Spread(std::bit_cast<uint32_t>(src)),
                   d = Spread(std::bit_cast<uint32_t>(dst));
    const uint64_t y1 = s * sa + d * ia + 0x0000'0080'0080'0080ull;  // + 127 + 1 per lane
    const uint64_t q = ((y1 + ((y1 >> 8) & kLow)) >> 8) & kLow;
    const auto packed =
        static_cast<uint32_t>((q & 0xFF) | ((q >> 8) & 0xFF00) | ((q >> 16) & 0xFF0000));
    return std::bit_cast<Color32>(packed | 0xFF000000u);
}

// Two pixels at once over an opaque target, in 16-bit lanes (the compiler's vector extension:
// SSE2 or NEON): the same arithmetic as Blend, exact for every alpha including 0 and 255.
using U8x8 = uint8_t __attribute__((vector_size(8)));
using U16x8 = uint16_t __attribute__((vector_size(16)));

inline void BlendPairOverOpaque(Color32* dst, Color32 src0, Color32 src1) {
    U8x8 s8, d8;
    const Color32 src[2] = {src0, src1};
    std::memcpy(&s8, src, sizeof s8);
    std::memcpy(&d8, static_cast<const void*>(dst), sizeof d8);
    const U16x8 s = __builtin_convertvector(s8, U16x8), d = __builtin_convertvector(d8, U16x8);
    const U16x8 a = {s[3], s[3], s[3], s[3], s[7], s[7], s[7], s[7]};
    const U16x8 y1 = s * a + d * (255 - a) + 128;  // below 65536: see Blend
    U8x8 out = __builtin_convertvector((y1 + (y1 >> 8)) >> 8, U8x8);
    out |= U8x8{0, 0, 0, 255, 0, 0, 0, 255};
    std::memcpy(static_cast<void*>(dst), &out, sizeof out);
}

// The per-fragment tail shared by flat and textured quads: alpha test, stencil, blend.
class FragmentWriter {
public:
    FragmentWriter(RgbaImage& target, const RasterState& state)
        : target_(target), colorWrite_(state.colorWrite) {
        const float cutoff = state.alphaCutoff * 255.0f;
        cutoff_ = cutoff < 0.0f ? -1 : static_cast<int>(std::min(cutoff, 255.0f));
        // A mismatched buffer would be read out of range, so it is not used.
        StencilBuffer* buffer = state.stencil.buffer;
        if (buffer && buffer->width() == target.width() && buffer->height() == target.height()) {
            stencil_ = buffer;
            // The test and the update depend only on the stored value: one table for the draw.
            for (int stored = 0; stored < 256; ++stored) {
                const auto value = static_cast<uint8_t>(stored);
                next_[static_cast<size_t>(stored)] =
                    StencilPasses(state.stencil.compare, value, state.stencil.reference)
                        ? ApplyStencilOp(state.stencil.passOp, value, state.stencil.reference)
                        : int16_t{-1};
            }
        }
    }

    [[nodiscard]] bool Plain() const { return !stencil_ && colorWrite_; }
    [[nodiscard]] int cutoff() const { return cutoff_; }

    void BeginRow(int y) {
        row_ = target_.Row(y);
        stencilRow_ = stencil_ ? stencil_->Row(y) : nullptr;
    }

    // Inlined into the span loops, where a call per fragment cost more than the fragment.
    [[gnu::always_inline]] void Write(int x, Color32 c) {
        if (static_cast<int>(c.a) <= cutoff_) return;
        if (stencilRow_) {
            uint8_t& s = stencilRow_[x];
            const int16_t next = next_[s];
            if (next < 0) return;
            // A byte store may alias anything, so the loop would reload its state after it;
            // a masked sprite's test keeps the value and stores nothing.
            if (next != s) s = static_cast<uint8_t>(next);
        }
        if (colorWrite_) row_[x] = Blend(row_[x], c);
    }

    Color32* row() { return row_; }

private:
    RgbaImage& target_;
    StencilBuffer* stencil_ = nullptr;
    Color32* row_ = nullptr;
    uint8_t* stencilRow_ = nullptr;
    std::array<int16_t, 256> next_{};  // the stored value after a passing fragment; -1 fails
    int cutoff_ = 0;
    bool colorWrite_;
};

// What a textured span needs, copied into locals: byte stores into the target may alias
// anything in memory, so values read through pointers would be reloaded for every pixel.
// Texel coordinates are relative to the sampled region, which they are clamped to.
struct TexturedSpan {
    const Color32* texels;  // the region's first texel
    int stride;
    int maxTx, maxTy;
    unsigned tr, tg, tb, ta;
};

// 16.16 fixed-point texel coordinates stepped along the span. Clamp is only needed when the span's
// ends fall outside the region (rounding at the quad's edges): u and v are linear in x, so the
// ends bound the whole span.
// Which channels a tint changes: none (white), alpha only (a fade), or all.
enum class TintKind { White, AlphaOnly, Full };

template <bool Clamp, TintKind Tint, bool Plain>
void TexturedRun(const TexturedSpan& t, FragmentWriter& out, Color32* row, int x0, int x1,
                 int32_t u, int32_t v, int32_t du, int32_t dv) {
    // Copied to locals: stores into the row may alias anything reached through a reference.
    const Color32* const texels = t.texels;
    const int stride = t.stride, maxTx = t.maxTx, maxTy = t.maxTy;
    const unsigned tr = t.tr, tg = t.tg, tb = t.tb, ta = t.ta;
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
        int tx = u >> 16, ty = v >> 16;
        if constexpr (Clamp) {
            tx = std::clamp(tx, 0, maxTx);
            ty = std::clamp(ty, 0, maxTy);
        }
        Color32 c = texels[ty * stride + tx];
        if constexpr (Tint == TintKind::AlphaOnly) c.a = Mul255(c.a, ta);
        if constexpr (Tint == TintKind::Full) c = TintTexel(c, tr, tg, tb, ta);
        if constexpr (Plain) {
            // Whole-word stores: assembling a Color32 byte by byte would store it that way too.
            if (c.a == 255)
                StorePixel(row + x, c);
            else if (c.a != 0)
                StorePixel(row + x, Blend(row[x], c));
        } else {
            out.Write(x, c);
        }
    }
}

// The same for a translucent picture (a fade, a shadow): pixels in pairs, blended in vector
// lanes where the target is opaque (the screen always is).
template <bool Clamp, TintKind Tint>
void TranslucentRun(const TexturedSpan& t, Color32* row, int x0, int x1, int32_t u, int32_t v,
                    int32_t du, int32_t dv) {
    const Color32* const texels = t.texels;
    const int stride = t.stride, maxTx = t.maxTx, maxTy = t.maxTy;
    const unsigned tr = t.tr, tg = t.tg, tb = t.tb, ta = t.ta;
    auto fetch = [&](int32_t fu, int32_t fv) {
        int tx = fu >> 16, ty = fv >> 16;
        if constexpr (Clamp) {
            tx = std::clamp(tx, 0, maxTx);
            ty = std::clamp(ty, 0, maxTy);
        }
        Color32 c = texels[ty * stride + tx];
        if constexpr (Tint == TintKind::AlphaOnly) c.a = Mul255(c.a, ta);
        if constexpr (Tint == TintKind::Full) c = TintTexel(c, tr, tg, tb, ta);
        return c;
    };
    int x = x0;
    for (; x + 1 < x1; x += 2, u += 2 * du, v += 2 * dv) {
        const Color32 c0 = fetch(u, v), c1 = fetch(u + du, v + dv);
        if ((row[x].a & row[x + 1].a) == 255) {
            BlendPairOverOpaque(row + x, c0, c1);
        } else {
            StorePixel(row + x, Blend(row[x], c0));
            StorePixel(row + x + 1, Blend(row[x + 1], c1));
        }
    }
    if (x < x1) StorePixel(row + x, Blend(row[x], fetch(u, v)));
}

// Plain: no stencil and no cutoff; Translucent: the tint's alpha is below 1 (needs Plain).
template <TintKind Tint, bool Plain, bool Translucent>
void TexturedSpanDispatch(const TexturedSpan& t, FragmentWriter& out, Color32* row, int x0, int x1,
                          float u, float v, float du, float dv) {
    constexpr float kOne = 65536.0f;
    const float uEnd = u + du * static_cast<float>(x1 - 1 - x0),
                vEnd = v + dv * static_cast<float>(x1 - 1 - x0);
    const float maxU = static_cast<float>(t.maxTx + 1), maxV = static_cast<float>(t.maxTy + 1);
    // Keep the fixed-point values far from overflow; beyond the region they clamp anyway.
    auto fixed = [](float f) {
        return static_cast<int32_t>(std::clamp(f, -16384.0f, 16384.0f) * kOne);
    };
    const bool inside = u >= 0 && uEnd >= 0 && v >= 0 && vEnd >= 0 && u < maxU && uEnd < maxU &&
                        v < maxV && vEnd < maxV;
    const int32_t fu = fixed(u), fv = fixed(v), fdu = fixed(du), fdv = fixed(dv);
    if constexpr (Translucent) {
        if (inside)
            TranslucentRun<false, Tint>(t, row, x0, x1, fu, fv, fdu, fdv);
        else
            TranslucentRun<true, Tint>(t, row, x0, x1, fu, fv, fdu, fdv);
    } else {
        if (inside)
            TexturedRun<false, Tint, Plain>(t, out, row, x0, x1, fu, fv, fdu, fdv);
        else
            TexturedRun<true, Tint, Plain>(t, out, row, x0, x1, fu, fv, fdu, fdv);
    }
}

// Texels [x0, x1) x [y0, y1) of a texture that a draw samples.
struct TexelRegion {
    int x0, y0, x1, y1;
};

TexelRegion RegionOf(const RgbaImage& texture, const Vector2* texelCoords, int n) {
    float minU = texelCoords[0].x, maxU = minU, minV = texelCoords[0].y, maxV = minV;
    for (int i = 1; i < n; ++i) {
        minU = std::min(minU, texelCoords[i].x);
        maxU = std::max(maxU, texelCoords[i].x);
        minV = std::min(minV, texelCoords[i].y);
        maxV = std::max(maxV, texelCoords[i].y);
    }
    // A small slack so that coordinates a rounding step past a texel edge do not add a texel.
    constexpr float kSlack = 1e-3f;
    auto lo = [](float f, int size) {
        return std::clamp(static_cast<int>(std::floor(f + kSlack)), 0, size - 1);
    };
    auto hi = [](float f, int size, int low) {
        return std::clamp(static_cast<int>(std::ceil(f - kSlack)), low + 1, size);
    };
    TexelRegion r{};
    r.x0 = lo(std::clamp(minU, -1e6f, 1e6f), texture.width());
    r.y0 = lo(std::clamp(minV, -1e6f, 1e6f), texture.height());
    r.x1 = hi(std::clamp(maxU, -1e6f, 1e6f), texture.width(), r.x0);
    r.y1 = hi(std::clamp(maxV, -1e6f, 1e6f), texture.height(), r.y0);
    return r;
}

float PolygonArea(const Vector2* v, int n) {
    float twice = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = v[i], b = v[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Tinted copies of sampled regions; reused so that a warm frame allocates nothing.
std::vector<Color32>& TintScratch() {
    static std::vector<Color32> scratch;
    return scratch;
}

// Tinted: texel times tint. Silhouette: the tint's colour with texel alpha times tint alpha.
enum class TexelMode { Tinted, Silhouette };

// m maps target pixels to texture texels; `region` is what it may sample.
void DrawTexturedPolygon(RgbaImage& target, const Vector2* poly, int n, AffineMap m,
                         const RgbaImage& texture, const TexelRegion& region, Color32 tint,
                         const RasterState& state, TexelMode mode = TexelMode::Tinted) {
    // Texel coordinates are kept in 16.16 fixed point; larger textures would overflow it.
    if (texture.width() > 16384 || texture.height() > 16384) return;
    FragmentWriter out(target, state);
    const int rw = region.x1 - region.x0, rh = region.y1 - region.y0;
    m.u0 -= static_cast<float>(region.x0);
    m.v0 -= static_cast<float>(region.y0);
    TexturedSpan t{texture.Row(region.y0) + region.x0,
                   texture.width(),
                   rw - 1,
                   rh - 1,
                   tint.r,
                   tint.g,
                   tint.b,
                   tint.a};
    // Every fragment of a translucent tint blends, so pairs of them blend together.
    const bool translucent = tint.a < 255;
    TintKind kind = TintKind::Full;
    if (mode == TexelMode::Tinted && tint.r == 255 && tint.g == 255 && tint.b == 255)
        kind = tint.a == 255 ? TintKind::White : TintKind::AlphaOnly;
    // Tinting each texel once beats tinting each pixel when the picture is drawn magnified enough.
    const float maxArea = static_cast<float>(target.width()) * static_cast<float>(target.height());
    if (mode == TexelMode::Silhouette ||
        (kind == TintKind::Full && 2.0f * static_cast<float>(rw) * static_cast<float>(rh) <
                                       std::min(PolygonArea(poly, n), maxArea))) {
        std::vector<Color32>& scratch = TintScratch();
        scratch.resize(static_cast<size_t>(rw) * static_cast<size_t>(rh));
        for (int y = 0; y < rh; ++y) {
            const Color32* from = texture.Row(region.y0 + y) + region.x0;
            Color32* to = scratch.data() + static_cast<size_t>(y) * rw;
            if (mode == TexelMode::Silhouette) {
                for (int x = 0; x < rw; ++x)
                    StorePixel(to + x, {tint.r, tint.g, tint.b, Mul255(from[x].a, t.ta)});
            } else {
                for (int x = 0; x < rw; ++x)
                    StorePixel(to + x, TintTexel(from[x], t.tr, t.tg, t.tb, t.ta));
            }
        }
        t.texels = scratch.data();
        t.stride = rw;
        kind = TintKind::White;
    }
    const bool plain = out.Plain() && out.cutoff() == 0;
    ForEachSpan(poly, n, DrawBounds(target, state), [&](int y, int x0, int x1) {
        out.BeginRow(y);
        const float yc = static_cast<float>(y) + 0.5f;
        const float xc = static_cast<float>(x0) + 0.5f;
        const float u = m.u0 + m.ux * xc + m.uy * yc;
        const float v = m.v0 + m.vx * xc + m.vy * yc;
        Color32* row = out.row();
        auto run = [&]<TintKind Kind>() {
            if (plain && translucent)
                TexturedSpanDispatch<Kind, true, true>(t, out, row, x0, x1, u, v, m.ux, m.vx);
            else if (plain)
                TexturedSpanDispatch<Kind, true, false>(t, out, row, x0, x1, u, v, m.ux, m.vx);
            else
                TexturedSpanDispatch<Kind, false, false>(t, out, row, x0, x1, u, v, m.ux, m.vx);
        };
        switch (kind) {
            case TintKind::White:
                run.template operator()<TintKind::White>();
                break;
            case TintKind::AlphaOnly:
                run.template operator()<TintKind::AlphaOnly>();
                break;
            case TintKind::Full:
                run.template operator()<TintKind::Full>();
                break;
        }
    });
}

void FillPolygon(RgbaImage& target, const Vector2* polygon, int n, Color color,
                 const RasterState& state) {
    const Color32 c = color;
    FragmentWriter out(target, state);
    if (static_cast<int>(c.a) <= out.cutoff()) return;
    const bool plain = out.Plain();
    ForEachSpan(polygon, n, DrawBounds(target, state), [&](int y, int x0, int x1) {
        out.BeginRow(y);
        Color32* row = out.row();
        if (plain && c.a == 255) {
            std::fill(row + x0, row + x1, c);
        } else if (plain) {
            for (int x = x0; x < x1; ++x) row[x] = Blend(row[x], c);
        } else {
            for (int x = x0; x < x1; ++x) out.Write(x, c);
        }
    });
}

bool IsParallelogram(const QuadCorners& c) {
    const Vector2 d = (c[0] + c[2]) - (c[1] + c[3]);
    const float extent = std::fabs(c[2].x - c[0].x) + std::fabs(c[2].y - c[0].y) +
                         std::fabs(c[3].x - c[1].x) + std::fabs(c[3].y - c[1].y);
    return std::fabs(d.x) + std::fabs(d.y) <= 1e-4f * (1.0f + extent);
}

void DrawQuad(RgbaImage& target, const QuadCorners& corners, const RgbaImage& texture, Rect uvRect,
              Color tint, const RasterState& state, TexelMode mode) {
    if (texture.empty() || target.empty()) return;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const Vector2 t[4] = {{uvRect.xMin() * tw, uvRect.yMin() * th},
                          {uvRect.xMin() * tw, uvRect.yMax() * th},
                          {uvRect.xMax() * tw, uvRect.yMax() * th},
                          {uvRect.xMax() * tw, uvRect.yMin() * th}};
    const Color32 tint32 = tint;
    const TexelRegion region = RegionOf(texture, t, 4);
    AffineMap m{};
    if (IsParallelogram(corners)) {
        const Vector2 p[3] = {corners[0], corners[1], corners[3]};
        const Vector2 tt[3] = {t[0], t[1], t[3]};
        if (SolveAffine(p, tt, m))
            DrawTexturedPolygon(target, corners.data(), 4, m, texture, region, tint32, state, mode);
        return;
    }
    // A general quad (a perspective view) is two triangles, each mapped affinely.
    const int triangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& tri : triangles) {
        const Vector2 p[3] = {corners[tri[0]], corners[tri[1]], corners[tri[2]]};
        const Vector2 tt[3] = {t[tri[0]], t[tri[1]], t[tri[2]]};
        if (SolveAffine(p, tt, m))
            DrawTexturedPolygon(target, p, 3, m, texture, region, tint32, state, mode);
    }
}

}  // namespace

Color32 BlendSourceOver(Color32 dst, Color32 src) {
    return Blend(dst, src);
}

void BlendPixel(RgbaImage& target, int x, int y, Color32 color) {
    if (!target.Contains(x, y)) return;
    Color32& p = target.Row(y)[x];
    p = BlendSourceOver(p, color);
}

void FillQuad(RgbaImage& target, const QuadCorners& corners, Color color,
              const RasterState& state) {
    FillPolygon(target, corners.data(), 4, color, state);
}

void DrawTexturedQuad(RgbaImage& target, const QuadCorners& corners, const RgbaImage& texture,
                      Rect uvRect, Color tint, const RasterState& state) {
    DrawQuad(target, corners, texture, uvRect, tint, state, TexelMode::Tinted);
}

void DrawSilhouetteQuad(RgbaImage& target, const QuadCorners& corners, const RgbaImage& texture,
                        Rect uvRect, Color color, const RasterState& state) {
    DrawQuad(target, corners, texture, uvRect, color, state, TexelMode::Silhouette);
}

void DrawTexturedQuad(RgbaImage& target, const QuadCorners& corners, const Texture& texture,
                      Rect uvRect, Color tint, const RasterState& state) {
    DrawTexturedQuad(target, corners, texture.image(), uvRect, tint, state);
}

void FillTriangle(RgbaImage& target, const std::array<Vector2, 3>& corners, Color color,
                  const RasterState& state) {
    FillPolygon(target, corners.data(), 3, color, state);
}

void DrawTexturedTriangle(RgbaImage& target, const std::array<Vector2, 3>& corners,
                          const std::array<Vector2, 3>& uvs, const RgbaImage& texture, Color tint,
                          const RasterState& state) {
    if (texture.empty() || target.empty()) return;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const Vector2 t[3] = {{uvs[0].x * tw, uvs[0].y * th},
                          {uvs[1].x * tw, uvs[1].y * th},
                          {uvs[2].x * tw, uvs[2].y * th}};
    AffineMap m{};
    if (SolveAffine(corners.data(), t, m))
        DrawTexturedPolygon(target, corners.data(), 3, m, texture, RegionOf(texture, t, 3), tint,
                            state);
}

QuadCorners RectCorners(Rect rect) {
    return {Vector2{rect.xMin(), rect.yMin()}, Vector2{rect.xMin(), rect.yMax()},
            Vector2{rect.xMax(), rect.yMax()}, Vector2{rect.xMax(), rect.yMin()}};
}

}  // namespace engine
