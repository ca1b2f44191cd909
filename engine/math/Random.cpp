/*
 * Serves random draws from one process-wide source holding both the xorshift state and a queue of
 * scripted results. The unit draw and the two Range overloads look in the queue first and step the
 * generator only when it is empty; the shapes, rotations and colours are built on unit draws. Draw
 * order is therefore part of the behaviour: reordering draws changes what a seed produces and
 * which value a script feeds to which draw. Nothing here locks.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/core/Statics.h"

namespace engine {
namespace {

constexpr uint32_t kDefaultSeed = 0;

// Spreads a seed over the four state words (a Weyl sequence through a 32-bit finaliser), so
// that nearby seeds give unrelated sequences and the state is never all zero in practice.
Random::State Seeded(uint32_t seed) {
    uint32_t z = seed;
    // Advances z before mixing it, because the mixing steps map zero to zero and seed 0 would
    // otherwise start with a zero word. The reference capture makes successive calls continue the
    // sequence.
    auto next = [&z] {
        z += 0x9E3779B9u;
        uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        return x ^ (x >> 16);
    };
    Random::State state;
    state.s0 = next();
    state.s1 = next();
    state.s2 = next();
    state.s3 = next();
    if ((state.s0 | state.s1 | state.s2 | state.s3) == 0)
        state.s0 = 1;  // xorshift never leaves zero
    return state;
}

struct Source {
    Random::State state = Seeded(kDefaultSeed);
    std::deque<double> script;
};

// The first use registers the reset callback, once. That callback calls TheSource itself, so it
// must not run until this initialisation has finished. It assigns a fresh Source, which restores
// the default seed and empties the script together.
Source& TheSource() {
    static Source source = [] {
        Statics::Register([] { TheSource() = Source{}; });
        return Source{};
    }();
    return source;
}

// Marsaglia's xorshift128.
uint32_t NextBits() {
    Random::State& s = TheSource().state;
    const uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

// Removes the value before the caller checks its range, so a rejected value is gone from the queue
// when the exception leaves.
bool TakeScripted(double& result) {
    std::deque<double>& script = TheSource().script;
    if (script.empty()) return false;
    result = script.front();
    script.pop_front();
    return true;
}

[[noreturn]] void ScriptOutOfRange(double scripted, const std::string& range) {
    throw std::logic_error("Random: scripted result " + std::to_string(scripted) + " is outside " +
                           range);
}

float ScriptedFloat(double scripted, float lo, float hi) {
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(scripted >= lo && scripted <= hi))
        ScriptOutOfRange(scripted, "[" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
    return static_cast<float>(scripted);
}

// [0, 1] with both ends reachable: 23 random bits over 2^23 - 1.
float UnitDraw() {
    double scripted = 0.0;
    if (TakeScripted(scripted)) return ScriptedFloat(scripted, 0.0f, 1.0f);
    // The shift leaves 0 to 8388607, so dividing by 8388607 gives exactly 0 and exactly 1 at the
    // ends.
    return static_cast<float>(NextBits() >> 9) / 8388607.0f;
}

}  // namespace

// Replaces the generator state only; queued script values stay and are still taken first.
void Random::InitState(uint32_t seed) {
    TheSource().state = Seeded(seed);
}

Random::State Random::GetState() {
    return TheSource().state;
}

void Random::SetState(State state) {
    TheSource().state = state;
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    // 64-bit bounds keep hi - lo from overflowing when a and b lie far apart, such as the two
    // extremes of int.
    const int64_t lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    double scripted = 0.0;
    if (TakeScripted(scripted)) {
        const bool inside =
            a < b ? (scripted >= lo && scripted < hi) : (scripted > lo && scripted <= hi);
        if (!inside || scripted != std::floor(scripted)) {
            const std::string range =
                a < b ? "[" + std::to_string(a) + ", " + std::to_string(b) + ")"
                      : "(" + std::to_string(b) + ", " + std::to_string(a) + "]";
            ScriptOutOfRange(scripted, "the whole numbers of " + range);
        }
        return static_cast<int>(scripted);
    }
    // Multiply-shift maps 32 random bits onto the span without a division.
    const auto span = static_cast<uint64_t>(hi - lo);
    // With 0x80000000 drawn and a span of 10 the offset is 5. It stays below the span, so b is
    // excluded in either order: Range(5, 2) has span 3 and gives 5, 4 or 3.
    const auto offset = static_cast<int64_t>((static_cast<uint64_t>(NextBits()) * span) >> 32);
    return static_cast<int>(a < b ? a + offset : a - offset);
}

float Random::Range(float a, float b) {
    const float lo = Mathf::Min(a, b);
    const float hi = Mathf::Max(a, b);
    double scripted = 0.0;
    if (TakeScripted(scripted)) return ScriptedFloat(scripted, lo, hi);
    const float t = UnitDraw();
    // This form reaches both ends exactly; the clamp absorbs rounding in between.
    return Mathf::Clamp(a * (1.0f - t) + b * t, lo, hi);
}

float Random::value() {
    return UnitDraw();
}

Vector2 Random::insideUnitCircle() {
    // Area grows with the square of the radius, so the root keeps the spread even: a draw of 0.25
    // gives radius 0.5, the circle holding a quarter of the area.
    const float radius = std::sqrt(UnitDraw());
    const float angle = UnitDraw() * 2.0f * Mathf::PI;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so a uniform z with a uniform angle
    // does not crowd the poles.
    const float z = UnitDraw() * 2.0f - 1.0f;
    const float angle = UnitDraw() * 2.0f * Mathf::PI;
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    const Vector3 direction = onUnitSphere();
    // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 gives radius
    // 0.5. This is the third draw, after the two for the direction.
    return direction * std::cbrt(UnitDraw());
}

Quaternion Random::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    const float u1 = UnitDraw();
    const float u2 = UnitDraw() * 2.0f * Mathf::PI;
    const float u3 = UnitDraw() * 2.0f * Mathf::PI;
    // The squares of a and b sum to 1, so the four components already have unit length apart from
    // rounding.
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize(
        {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                       float valueMin, float valueMax, float alphaMin, float alphaMax) {
    const float h = Mathf::Lerp(hueMin, hueMax, UnitDraw());
    const float s = Mathf::Lerp(saturationMin, saturationMax, UnitDraw());
    const float v = Mathf::Lerp(valueMin, valueMax, UnitDraw());
    Color color = Color::HSVToRGB(h, s, v);
    // Alpha is drawn even when its limits are equal, so a script must supply a fourth value with
    // the default arguments too.
    color.a = Mathf::Lerp(alphaMin, alphaMax, UnitDraw());
    return color;
}

void Random::Script(std::initializer_list<double> results) {
    // Appends to what is already queued. Values are checked when a draw takes them, not here.
    TheSource().script.insert(TheSource().script.end(), results.begin(), results.end());
}

void Random::ClearScript() {
    TheSource().script.clear();
}

}  // namespace engine
