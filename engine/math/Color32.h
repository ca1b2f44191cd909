#pragma once
// An 8-bit-per-channel colour (pixels, vertex colours). Converts to and from Color (see Color.h).

#include <cstdint>
#include <iosfwd>

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}

    friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

/// "RGBA(r, g, b, a)"; declared beside the type so that every test prints it the same way.
std::ostream& operator<<(std::ostream& os, Color32 c);
void PrintTo(Color32 c, std::ostream* os);

}  // namespace engine
