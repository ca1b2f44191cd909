/*
 * Evaluates Catmull-Rom segments and walks them by distance. SamplePath first fills a table of
 * cumulative chord lengths. PointOnPath needs that table with the same points and resolution,
 * because it turns a table index back into a segment and a curve parameter.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

Vector3 CatmullRomPoint(std::span<const Vector3> points, size_t segment, float t) {
    const size_t last = points.size() - 1;
    const Vector3 p1 = points[segment];
    const Vector3 p2 = points[segment + 1];
    const Vector3 p0 = segment > 0 ? points[segment - 1] : 2.0f * p1 - p2;
    const Vector3 p3 = segment + 2 <= last ? points[segment + 2] : 2.0f * p2 - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 1 the terms of p0, p1 and p3 cancel and leave p2, so neighbouring segments meet at
    // their shared point.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

void SamplePath(std::span<const Vector3> points, int resolution, std::vector<float>& lengths) {
    lengths.clear();
    lengths.push_back(0.0f);
    if (points.size() < 2) return;
    Vector3 previous = points[0];
    float total = 0.0f;
    for (size_t segment = 0; segment + 1 < points.size(); ++segment) {
        // Starts at 1 because a segment's t = 0 is the previous one's last sample; three points at
        // resolution 4 give 9 entries.
        for (int i = 1; i <= resolution; ++i) {
            const Vector3 p = CatmullRomPoint(
                points, segment, static_cast<float>(i) / static_cast<float>(resolution));
            total += Vector3::Distance(previous, p);
            lengths.push_back(total);
            previous = p;
        }
    }
}

Vector3 PointOnPath(std::span<const Vector3> points, std::span<const float> lengths, int resolution,
                    float share) {
    if (points.size() < 2 || lengths.size() < 2 || !(share > 0.0f)) return points.front();
    if (share >= 1.0f) return points.back();
    const float total = lengths.back();
    if (total <= 0.0f) return points.front();
    // Within one sample the curve parameter is taken as proportional to the distance.
    const float distance = share * total;
    const auto upper = std::upper_bound(lengths.begin(), lengths.end(), distance);
    // With lengths 0, 1, 3, 6 and distance 2, the first greater entry is index 2, so sample is 1
    // and within is 0.5. The min keeps sample + 1 a valid index.
    const size_t sample =
        std::min<size_t>(static_cast<size_t>(upper - lengths.begin()) - 1, lengths.size() - 2);
    const float span = lengths[sample + 1] - lengths[sample];
    const float within = span > 0.0f ? (distance - lengths[sample]) / span : 0.0f;
    const float parameter = (static_cast<float>(sample) + within) / static_cast<float>(resolution);
    const size_t segments = points.size() - 1;
    // The whole part picks the segment and the rest is t; the clamp turns a parameter equal to
    // segments into t = 1 on the last one.
    const size_t segment = std::min(static_cast<size_t>(parameter), segments - 1);
    return CatmullRomPoint(points, segment, parameter - static_cast<float>(segment));
}

}  // namespace engine::detail
