/*
 * Pure functions that turn numbers or point lists into new point lists and leave their input
 * unchanged. Bad counts are raised to the smallest usable value rather than refused. Closed shapes
 * repeat their first point at the end, since an edge line does not close itself.
 */
#include "foundation/editor/ColliderOutlines.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace game::ColliderOutlines {

std::vector<engine::Vector2> SampleOutline(const std::vector<engine::Vector2>& outline, int detailLevel, bool closeLine) {
    std::vector<engine::Vector2> kept;
    if (outline.empty()) return kept;
    // Outside 1..10 the step would be 0 or less and the walk would never end.
    const int step = 11 - std::clamp(detailLevel, 1, 10);
    // Detail 10 gives step 1 and keeps every point; detail 1 gives step 10, so 25 points leave
    // those at 0, 10 and 20.
    for (size_t i = 0; i < outline.size(); i += static_cast<size_t>(step)) kept.push_back(outline[i]);
    // The limit is a squared distance, about 0.00001 units. A single kept point is at distance 0
    // from itself and is not doubled.
    if (closeLine && (kept.back() - kept.front()).sqrMagnitude() >= 1e-10f) kept.push_back(kept.front());
    return kept;
}

engine::Vector2 CatmullRomSpline(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 1 the p0, p1 and p3 terms cancel and leave p2, so neighbouring segments meet exactly.
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

std::vector<engine::Vector2> Smooth(const std::vector<engine::Vector2>& points, int subdivisions) {
    if (points.size() < 2) return points;
    const int s = std::max(subdivisions, 1);
    std::vector<engine::Vector2> out;
    out.reserve(static_cast<size_t>(s) * (points.size() - 1) + 1);
    for (size_t j = 0; j + 1 < points.size(); ++j) {
        // The end segments lack an outer neighbour, so their own end point stands in for it. A
        // closed line is treated the same way and is not smoothed across its joint.
        const engine::Vector2 p0 = j == 0 ? points[j] : points[j - 1];
        const engine::Vector2 p3 = j + 2 < points.size() ? points[j + 2] : points[j + 1];
        out.push_back(points[j]);
        // Starts at 1 because the input point was just added unchanged; with s = 1 nothing is
        // inserted.
        for (int k = 1; k < s; ++k)
            out.push_back(CatmullRomSpline(p0, points[j], points[j + 1], p3, static_cast<float>(k) / static_cast<float>(s)));
    }
    // Each segment adds only its start, so the last point is still due: 4 points with s = 3 give 3
    // × 3 + 1 = 10.
    out.push_back(points.back());
    return out;
}

std::vector<engine::Vector2> Ellipse(float width, float height, int pointCount) {
    const int n = std::max(pointCount, 1);
    std::vector<engine::Vector2> out;
    // The inclusive end closes the curve: width 2, height 4 and n = 4 give (1, 0), (0, 2), (-1,
    // 0), (0, -2) and (1, 0) again, up to rounding.
    for (int i = 0; i <= n; ++i) {
        const float theta = static_cast<float>(i) / static_cast<float>(n) * 2.f * engine::Mathf::PI;
        out.push_back({width / 2.f * std::cos(theta), height / 2.f * std::sin(theta)});
    }
    return out;
}

std::vector<engine::Vector2> RoundedRectangle(float width, float height, int cornerPointCount, float roundness) {
    // Each arc needs both ends, and n - 1 is a divisor below.
    const int n = std::max(cornerPointCount, 2);
    const float r = std::min({roundness, width / 2.f, height / 2.f});
    const float w = width / 2.f;
    const float h = height / 2.f;
    // Same corner order as starts. For 4 by 2 with r = 0.5 the first arc turns about (-1.5, -0.5),
    // from (-2, -0.5) to (-1.5, -1).
    const engine::Vector2 centres[4] = {{-w + r, -h + r}, {w - r, -h + r}, {w - r, h - r}, {-w + r, h - r}};
    const float starts[4] = {180.f, 270.f, 0.f, 90.f};
    std::vector<engine::Vector2> out;
    for (int corner = 0; corner < 4; ++corner)
        for (int j = 0; j < n; ++j) {
            const float degrees = starts[corner] + static_cast<float>(j) / static_cast<float>(n - 1) * 90.f;
            const float a = degrees * engine::Mathf::Deg2Rad;
            out.push_back(centres[corner] + engine::Vector2{std::cos(a), std::sin(a)} * r);
        }
    out.push_back(out.front());
    return out;
}

}  // namespace game::ColliderOutlines
