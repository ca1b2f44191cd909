#pragma once
// How a curve or clip continues outside the time range of its keys.

namespace engine {

enum class WrapMode {
    Clamp,     ///< Holds the value of the nearest end.
    Loop,      ///< Starts again from the first key.
    PingPong,  ///< Runs back and forth between the ends.
};

}  // namespace engine
