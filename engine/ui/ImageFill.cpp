#include "engine/ui/ImageFill.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// A quarter-turn wedge: a part of the square `area` swept from `corner`.
struct Sweep {
    Rect area;   // in the unit square
    int corner;  // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
};

constexpr std::array<Vector2, 4> kCornerPosition = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
// Clockwise, the sweep leaves a corner along one edge and turns a quarter towards the other:
// from the bottom-left corner it starts upwards and ends pointing right, and so on round.
constexpr std::array<Vector2, 4> kClockwiseStart = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
constexpr std::array<Vector2, 4> kClockwiseEnd = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

void AddSweep(const Sweep& sweep, bool clockwise, float amount, std::vector<QuadCorners>& shapes) {
    if (amount <= 0.0f) return;
    const Vector2 start = clockwise ? kClockwiseStart[sweep.corner] : kClockwiseEnd[sweep.corner];
    const Vector2 end = clockwise ? kClockwiseEnd[sweep.corner] : kClockwiseStart[sweep.corner];
    const Vector2 corner = kCornerPosition[sweep.corner];
    // (s, t): distances along the start and end edges; the wedge holds the angles up to phi.
    std::array<Vector2, 4> st;
    if (amount >= 1.0f) {
        st = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    } else {
        const float tanPhi = std::tan(amount * 0.5f * Mathf::PI);
        if (tanPhi <= 1.0f)
            st = {{{0, 0}, {1, 0}, {1, tanPhi}, {1, tanPhi}}};
        else
            st = {{{0, 0}, {1, 0}, {1, 1}, {1.0f / tanPhi, 1}}};
    }
    QuadCorners shape;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 inArea = corner + start * st[i].x + end * st[i].y;
        shape[i] = sweep.area.position() + Vector2::Scale(inArea, sweep.area.size());
    }
    shapes.push_back(shape);
}

void AddSweeps(const Sweep* sweeps, int count, bool clockwise, float amount,
               std::vector<QuadCorners>& shapes) {
    for (int i = 0; i < count; ++i)
        AddSweep(sweeps[i], clockwise,
                 Mathf::Clamp01(amount * static_cast<float>(count) - static_cast<float>(i)),
                 shapes);
}

constexpr Rect kLeftHalf{0, 0, 0.5f, 1}, kRightHalf{0.5f, 0, 0.5f, 1};
constexpr Rect kBottomHalf{0, 0, 1, 0.5f}, kTopHalf{0, 0.5f, 1, 0.5f};

// Halves in clockwise order for each Origin180; counter-clockwise runs them backwards.
constexpr std::array<std::array<Sweep, 2>, 4> kHalves = {{
    {{{kLeftHalf, 3}, {kRightHalf, 0}}},  // Bottom: left, over the top, to the right
    {{{kTopHalf, 0}, {kBottomHalf, 1}}},  // Left
    {{{kRightHalf, 1}, {kLeftHalf, 2}}},  // Top
    {{{kBottomHalf, 2}, {kTopHalf, 3}}},  // Right
}};

// Quarters in clockwise order round the centre, starting below-left of it.
constexpr std::array<Sweep, 4> kQuarters = {{
    {{0, 0, 0.5f, 0.5f}, 2},
    {{0, 0.5f, 0.5f, 0.5f}, 3},
    {{0.5f, 0.5f, 0.5f, 0.5f}, 0},
    {{0.5f, 0, 0.5f, 0.5f}, 1},
}};

}  // namespace

void AppendFillShapes(Image::FillMethod method, int origin, bool clockwise, float amount,
                      std::vector<QuadCorners>& shapes) {
    if (amount <= 0.0f) return;
    amount = Mathf::Min(amount, 1.0f);
    origin = ((origin % 4) + 4) % 4;
    switch (method) {
        case Image::FillMethod::Horizontal: {
            const float x0 = origin % 2 == 0 ? 0.0f : 1.0f - amount;
            shapes.push_back(RectCorners({x0, 0, amount, 1}));
            return;
        }
        case Image::FillMethod::Vertical: {
            const float y0 = origin % 2 == 0 ? 0.0f : 1.0f - amount;
            shapes.push_back(RectCorners({0, y0, 1, amount}));
            return;
        }
        case Image::FillMethod::Radial90:
            AddSweep({{0, 0, 1, 1}, origin}, clockwise, amount, shapes);
            return;
        case Image::FillMethod::Radial180: {
            const auto& halves = kHalves[static_cast<size_t>(origin)];
            const Sweep ordered[2] = {clockwise ? halves[0] : halves[1],
                                      clockwise ? halves[1] : halves[0]};
            AddSweeps(ordered, 2, clockwise, amount, shapes);
            return;
        }
        case Image::FillMethod::Radial360: {
            // Bottom starts below the centre, Right to its right, and so on clockwise.
            const int first = (4 - origin) % 4;
            Sweep ordered[4];
            for (int i = 0; i < 4; ++i)
                ordered[i] = kQuarters[static_cast<size_t>(clockwise ? (first + i) % 4
                                                                     : (first + 3 - i) % 4)];
            AddSweeps(ordered, 4, clockwise, amount, shapes);
            return;
        }
    }
}

}  // namespace engine
