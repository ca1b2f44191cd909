#pragma once
// Right-to-left text: the embedding level of each character of a paragraph (FriBidi, the base
// direction taken from the first strong character), and the visual order of a line's runs.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Fills levels (one per code point; even is left to right, odd right to left). Returns false,
/// with every level 0, when the paragraph has nothing that runs right to left.
bool ResolveBidiLevels(std::span<const uint32_t> paragraph, std::span<uint8_t> levels);

/// The runs of one line in the order they are drawn from left to right, given each run's level
/// in logical order: every sequence at or above a level is reversed, from the highest level down
/// to the lowest odd one. `order` is overwritten with run indices.
void VisualRunOrder(std::span<const uint8_t> runLevels, std::vector<uint32_t>& order);

}  // namespace engine
