#pragma once
// Small option kinds of tweens.

#include <cstdint>

namespace engine {

/// How a tween with several loops starts each loop after the first.
enum class LoopType : uint8_t {
    Restart,      ///< from the start value again
    Yoyo,         ///< backwards along the same curve, then forwards, ...
    Incremental,  ///< from where the last loop ended, adding the same change again
};

/// How a rotation tween turns to its end.
enum class RotateMode : uint8_t {
    Fast,           ///< the shortest way, never more than half a turn
    FastBeyond360,  ///< through the Euler angles as given, so 360 about z is one full turn
};

/// Which axes a path moves.
enum class PathMode : uint8_t {
    Full3D,    ///< all three
    Planar2D,  ///< x and y; z stays where it was when the path started
};

/// How the turns between the points of a shake are drawn.
enum class ShakeRandomness : uint8_t {
    Full,      ///< each turn anywhere within the randomness angle
    Harmonic,  ///< turns alternate left and right, so the shake swings evenly about its rest
};

}  // namespace engine
