/*
 * Turns the math types into text for streams and for GoogleTest. The operator<< overloads hand
 * their components to Write, which formats them into a local buffer and inserts the finished
 * string; the one for Bounds instead streams its two parts through their own overloads. The
 * PrintTo functions forward to operator<<, so a log line and a failed test show the same text.
 */
#include "engine/math/MathFormat.h"

#include <cstdio>
#include <ostream>

namespace engine {
namespace {

// printf formatting, so that the stream's own flags neither leak in nor get changed.
template <typename... Args>
std::ostream& Write(std::ostream& os, const char* format, Args... args) {
    char buffer[160];
    // snprintf stops at 159 characters plus the terminator, so longer text is cut short rather
    // than overrunning the buffer.
    std::snprintf(buffer, sizeof buffer, format, args...);
    return os << buffer;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return Write(os, "(%.2f, %.2f)", double(v.x), double(v.y));
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return Write(os, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
}

std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return Write(os, "(%.2f, %.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z),
                 double(v.w));
}

std::ostream& operator<<(std::ostream& os, Vector2Int v) {
    return Write(os, "(%d, %d)", v.x, v.y);
}

std::ostream& operator<<(std::ostream& os, Vector3Int v) {
    return Write(os, "(%d, %d, %d)", v.x, v.y, v.z);
}

std::ostream& operator<<(std::ostream& os, Quaternion q) {
    return Write(os, "(%.5f, %.5f, %.5f, %.5f)", double(q.x), double(q.y), double(q.z),
                 double(q.w));
}

std::ostream& operator<<(std::ostream& os, Color c) {
    return Write(os, "RGBA(%.3f, %.3f, %.3f, %.3f)", double(c.r), double(c.g), double(c.b),
                 double(c.a));
}

// Channels print as whole numbers, so opaque white reads RGBA(255, 255, 255, 255) here but
// RGBA(1.000, 1.000, 1.000, 1.000) as a Color.
std::ostream& operator<<(std::ostream& os, Color32 c) {
    return Write(os, "RGBA(%d, %d, %d, %d)", int(c.r), int(c.g), int(c.b), int(c.a));
}

std::ostream& operator<<(std::ostream& os, Rect r) {
    return Write(os, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", double(r.x), double(r.y),
                 double(r.width), double(r.height));
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "Center: " << b.center << ", Extents: " << b.extents;
}

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of their types.
void PrintTo(Vector2 v, std::ostream* os) {
    *os << v;
}
void PrintTo(Vector3 v, std::ostream* os) {
    *os << v;
}
void PrintTo(Vector4 v, std::ostream* os) {
    *os << v;
}
void PrintTo(Vector2Int v, std::ostream* os) {
    *os << v;
}
void PrintTo(Vector3Int v, std::ostream* os) {
    *os << v;
}
void PrintTo(Quaternion q, std::ostream* os) {
    *os << q;
}
void PrintTo(Color c, std::ostream* os) {
    *os << c;
}
void PrintTo(Color32 c, std::ostream* os) {
    *os << c;
}
void PrintTo(Rect r, std::ostream* os) {
    *os << r;
}
void PrintTo(const Bounds& b, std::ostream* os) {
    *os << b;
}

}  // namespace engine
