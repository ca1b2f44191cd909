#pragma once
// Which of the home room's add-on animals have appeared, kept in the key-value store under
// "495Data" as compact JSON: {"dicrItemAddMore":{"Horse":0,...}}, 1 for an animal that has.

#include <cstdint>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace game {

/// The member's name is the stored key.
enum class Level495ItemAddMoreName : int32_t { Horse = 0, Wumba = 1, Cat = 2, Pig = 3, Duck = 4, Snake = 5 };

[[nodiscard]] std::string_view ToString(Level495ItemAddMoreName value);
bool TryParse(std::string_view text, Level495ItemAddMoreName& value);

class Level495Data {
public:
    /// 0: not yet appeared; 1: appeared. Names in the order they were stored.
    engine::OrderedMap<Level495ItemAddMoreName, int32_t> dicrItemAddMore;

    /// The stored record; a new one (every animal at 0, saved at once) when the store has none
    /// or holds one that does not read (one log line).
    [[nodiscard]] static Level495Data Load();
    /// Writes the whole record and flushes the store.
    void Save() const;
    /// Marks the animal appeared and saves.
    void Set(Level495ItemAddMoreName name);
    /// The animal's value; 0 for one the stored record lacks.
    [[nodiscard]] int32_t Get(Level495ItemAddMoreName name) const;

    static constexpr const char* kKey = "495Data";

private:
    [[nodiscard]] static Level495Data Fresh();
};

}  // namespace game
