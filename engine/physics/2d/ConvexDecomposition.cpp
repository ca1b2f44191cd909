/*
 * Cuts an outline into convex counter-clockwise pieces. DecomposeConvex first cleans the points
 * and fixes their winding, then either keeps the outline whole or clips it into triangles and
 * merges those. Between cleaning and the final copy, pieces are loops of indices into one point
 * array, so shared edges are matched by comparing integers, not coordinates.
 */
#include "engine/physics/2d/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Compared with squared distances, so points within 1e-5 units of each other count as one.
constexpr float kWeldSquared = 1e-10f;

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (1,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// A turn counts only when it is more than a hair off straight, relative to the edge lengths.
bool Turns(Vector2 o, Vector2 a, Vector2 b) {
    // Dividing the cross product by both edge lengths would give the sine of the turn, so this
    // threshold does not depend on the outline's size.
    const float scale = std::sqrt((a - o).sqrMagnitude() * (b - a).sqrMagnitude());
    return Cross(o, a, b) > 1e-6f * scale;
}

// Also true for a spike that doubles back on itself, since its cross product is zero too.
bool Straight(Vector2 o, Vector2 a, Vector2 b) {
    const float scale = std::sqrt((a - o).sqrMagnitude() * (b - a).sqrMagnitude());
    return std::fabs(Cross(o, a, b)) <= 1e-6f * scale;
}

std::vector<Vector2> Clean(std::span<const Vector2> outline) {
    std::vector<Vector2> points;
    points.reserve(outline.size());
    for (Vector2 p : outline)
        if (points.empty() || (p - points.back()).sqrMagnitude() > kWeldSquared) points.push_back(p);
    while (points.size() > 1 && (points.front() - points.back()).sqrMagnitude() <= kWeldSquared) points.pop_back();
    // Dropping one straight point can make its neighbour straight, so go round until none is left.
    for (bool removed = true; removed && points.size() >= 3;) {
        removed = false;
        // After an erase the next point slides into slot i, so i advances only when a point is
        // kept.
        for (size_t i = 0; i < points.size() && points.size() >= 3;) {
            const size_t n = points.size();
            if (Straight(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            } else {
                ++i;
            }
        }
    }
    if (points.size() < 3) points.clear();
    return points;
}

// Expects a, b, c counter-clockwise; p must then lie left of all three edges.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c, bool edgesCount) {
    if (edgesCount) return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

// A straight corner fails as well as a right turn, so a merge that would leave a collinear point
// is refused.
bool IsConvex(const std::vector<Vector2>& points, const std::vector<int>& loop) {
    const size_t n = loop.size();
    for (size_t i = 0; i < n; ++i)
        if (!Turns(points[static_cast<size_t>(loop[i])], points[static_cast<size_t>(loop[(i + 1) % n])],
                   points[static_cast<size_t>(loop[(i + 2) % n])]))
            return false;
    return true;
}

// Needs counter-clockwise points. Each clipped ear removes one corner, so n points give n - 2
// triangles when clipping runs to the end.
std::vector<std::vector<int>> Triangulate(const std::vector<Vector2>& points) {
    std::vector<int> remaining(points.size());
    for (size_t i = 0; i < remaining.size(); ++i) remaining[i] = static_cast<int>(i);
    std::vector<std::vector<int>> triangles;
    auto at = [&](int index) { return points[static_cast<size_t>(index)]; };
    while (remaining.size() > 3) {
        const size_t m = remaining.size();
        bool clipped = false;
        // An ear whose edge touches another corner would cut outside the outline; such ears are
        // taken only when no clean one is left (outlines that touch themselves).
        for (int pass = 0; pass < 2 && !clipped; ++pass) {
            for (size_t k = 0; k < m && !clipped; ++k) {
                const int i0 = remaining[(k + m - 1) % m], i1 = remaining[k], i2 = remaining[(k + 1) % m];
                if (!Turns(at(i0), at(i1), at(i2))) continue;
                // The first pass rejects an ear if another corner lies inside it or on its edge,
                // the second only if one lies strictly inside.
                const bool empty = std::none_of(remaining.begin(), remaining.end(), [&](int j) {
                    return j != i0 && j != i1 && j != i2 && Inside(at(j), at(i0), at(i1), at(i2), pass == 0);
                });
                if (!empty) continue;
                triangles.push_back({i0, i1, i2});
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
                clipped = true;
            }
        }
        if (!clipped) return triangles;  // a self-crossing outline has no ear left
    }
    // The last three corners can be collinear, and then they add no triangle.
    if (Turns(at(remaining[0]), at(remaining[1]), at(remaining[2]))) triangles.push_back(remaining);
    return triangles;
}

// Joins two loops across their shared edge u->v (in a) / v->u (in b); empty when they share none.
std::vector<int> JoinAcrossSharedEdge(const std::vector<int>& a, const std::vector<int>& b) {
    const size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        const int u = a[i], v = a[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            if (b[j] != v || b[(j + 1) % nb] != u) continue;
            std::vector<int> joined;
            joined.reserve(na + nb - 2);
            // For a = {0,1,2} and b = {0,2,3} the shared edge is 2->0: this adds 0, 1, 2 and the
            // next loop adds 3.
            for (size_t k = 0; k < na; ++k) joined.push_back(a[(i + 1 + k) % na]);  // v ... u
            for (size_t k = 2; k < nb; ++k) joined.push_back(b[(j + k) % nb]);      // after u, before v
            return joined;
        }
    }
    return {};
}

}  // namespace

// Shoelace sum; the modulo closes the outline from last point to first, and an empty outline gives
// 0.
float SignedDoubleArea(std::span<const Vector2> outline) {
    float area = 0;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = outline[i], q = outline[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    return area;
}

std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> outline, int maxPoints) {
    std::vector<Vector2> points = Clean(outline);
    if (points.empty()) return {};
    // Turns and Inside treat left as inward, so a clockwise outline has to be reversed before any
    // of them run.
    if (SignedDoubleArea(points) < 0) std::reverse(points.begin(), points.end());

    std::vector<std::vector<int>> loops;
    std::vector<int> whole(points.size());
    for (size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<int>(i);
    if (static_cast<int>(points.size()) <= maxPoints && IsConvex(points, whole)) {
        loops.push_back(std::move(whole));
    } else {
        loops = Triangulate(points);
        // Merge neighbours greedily while the union stays convex and small enough.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < loops.size() && !merged; ++i) {
                for (size_t j = i + 1; j < loops.size() && !merged; ++j) {
                    // The two corners of the shared edge are in both loops, hence the minus 2: a
                    // 6-gon and a 4-gon make 8 points, which still fits the default limit.
                    if (static_cast<int>(loops[i].size() + loops[j].size()) - 2 > maxPoints) continue;
                    std::vector<int> joined = JoinAcrossSharedEdge(loops[i], loops[j]);
                    if (joined.empty() || !IsConvex(points, joined)) continue;
                    loops[i] = std::move(joined);
                    loops.erase(loops.begin() + static_cast<std::ptrdiff_t>(j));
                    // Ends both loops and restarts the scan, since the grown piece may now fit one
                    // it was refused before. Each merge removes a loop, so this terminates.
                    merged = true;
                }
            }
        }
    }

    std::vector<std::vector<Vector2>> pieces;
    pieces.reserve(loops.size());
    for (const auto& loop : loops) {
        std::vector<Vector2>& piece = pieces.emplace_back();
        piece.reserve(loop.size());
        for (int index : loop) piece.push_back(points[static_cast<size_t>(index)]);
    }
    return pieces;
}

}  // namespace engine
