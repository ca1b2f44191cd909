#pragma once
// The engine's random source: one deterministic xorshift128 generator for the whole game, so the
// same seed gives the same draws on every machine. Statics::ResetAll returns it to InitState(0)
// and empties the script. Main thread only.

#include <cstdint>
#include <initializer_list>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Random {
public:
    /// The generator's whole state, to save and restore a sequence.
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend constexpr bool operator==(const State&, const State&) = default;
    };

    static void InitState(uint32_t seed);
    [[nodiscard]] static State GetState();
    static void SetState(State state);

    /// An int in [a, b), b excluded; a when a == b (without drawing); in (b, a] when b < a.
    [[nodiscard]] static int Range(int a, int b);
    /// A float between a and b, both ends included (either order).
    [[nodiscard]] static float Range(float a, float b);
    /// [0, 1], both ends included.
    [[nodiscard]] static float value();
    /// A point inside or on the unit circle, uniformly spread (two draws).
    [[nodiscard]] static Vector2 insideUnitCircle();
    /// A point inside or on the unit sphere, uniformly spread (three draws).
    [[nodiscard]] static Vector3 insideUnitSphere();
    /// A point on the unit sphere, uniformly spread (two draws).
    [[nodiscard]] static Vector3 onUnitSphere();
    /// A uniformly spread rotation (three draws).
    [[nodiscard]] static Quaternion rotation();
    /// A colour from ranges of hue, saturation, value and alpha, each in [0, 1] (four draws).
    [[nodiscard]] static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f,
                                        float saturationMin = 0.0f, float saturationMax = 1.0f,
                                        float valueMin = 0.0f, float valueMax = 1.0f,
                                        float alphaMin = 1.0f, float alphaMax = 1.0f);

    /// Tests: the next draws return these values in order instead of drawing. An int draw takes
    /// a whole number, a float draw any value, each within the draw's range; anything else throws
    /// std::logic_error. Compound draws (insideUnitCircle, ColorHSV, ...) take their [0, 1]
    /// draws from the queue. Range(a, a) takes nothing.
    static void Script(std::initializer_list<double> results);
    static void ClearScript();
};

}  // namespace engine
