#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// A fixed shuffle of 0..255 made at compile time, so the noise is the same on every machine.
constexpr std::array<uint8_t, 256> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
    uint32_t state = 0x2F6B1D3Bu;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const auto j = static_cast<size_t>((state >> 8) % static_cast<uint32_t>(i + 1));
        std::swap(p[static_cast<size_t>(i)], p[j]);
    }
    return p;
}
constexpr std::array<uint8_t, 256> kPermutation = MakePermutation();

constexpr float kDiagonal = 0.70710678f;
// Eight unit gradients at 45-degree steps.
constexpr float kGradients[8][2] = {
    {1.0f, 0.0f},  {kDiagonal, kDiagonal},   {0.0f, 1.0f},  {-kDiagonal, kDiagonal},
    {-1.0f, 0.0f}, {-kDiagonal, -kDiagonal}, {0.0f, -1.0f}, {kDiagonal, -kDiagonal}};

int Hash(int x) {
    return kPermutation[static_cast<size_t>(x & 255)];
}
int Hash(int x, int y) {
    return kPermutation[static_cast<size_t>((Hash(x) + y) & 255)];
}

// Perlin's quintic fade: zero first and second derivatives at the lattice, so cells join smoothly.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// The lattice cell of f (wrapped to 0..255) and the offset of f inside it.
std::pair<int, float> Cell(float f) {
    if (!std::isfinite(f)) f = 0.0f;
    const float floor = std::floor(f);
    const float wrapped = floor - 256.0f * std::floor(floor / 256.0f);
    return {static_cast<int>(wrapped) & 255, f - floor};
}

float GradientDot(int hash, float dx, float dy) {
    const float* g = kGradients[hash & 7];
    return g[0] * dx + g[1] * dy;
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    const auto [ix, fx] = Cell(x);
    const auto [iy, fy] = Cell(y);
    const float n00 = GradientDot(Hash(ix, iy), fx, fy);
    const float n10 = GradientDot(Hash(ix + 1, iy), fx - 1.0f, fy);
    const float n01 = GradientDot(Hash(ix, iy + 1), fx, fy - 1.0f);
    const float n11 = GradientDot(Hash(ix + 1, iy + 1), fx - 1.0f, fy - 1.0f);
    const float u = Fade(fx);
    const float noise =
        LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), Fade(fy));
    // With unit gradients the noise stays within +-sqrt(1/2); scale that onto [0, 1].
    return Clamp01(0.5f + noise * kDiagonal);
}

float Mathf::PerlinNoise1D(float x) {
    const auto [ix, fx] = Cell(x);
    // Slopes in [-1, 1] keep the noise within +-0.5.
    const float g0 = static_cast<float>(Hash(ix)) / 127.5f - 1.0f;
    const float g1 = static_cast<float>(Hash(ix + 1)) / 127.5f - 1.0f;
    const float noise = LerpUnclamped(g0 * fx, g1 * (fx - 1.0f), Fade(fx));
    return Clamp01(0.5f + noise);
}

}  // namespace engine
