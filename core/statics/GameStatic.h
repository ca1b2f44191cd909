#pragma once
// The game's tuning asset "StaticSO", loaded once by the start hook of Static.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/statics/ItemStatic.h"
#include "engine/assets/DataAssets.h"
#include "engine/math/Color.h"

namespace game {

/// The fields hold the values of a newly created asset; content authors the shipped ones.
class GameStatic : public engine::ScriptableObject {
public:
    using ScriptableObject::ScriptableObject;

    /// Width over height of the reference screen (9:21).
    float aspect921 = 0.42857143f;
    float aspect916 = 0.5625f;
    float aspect918 = 0.5f;
    /// Milliseconds of the popup background fade.
    int32_t intDelayTimeFadeDialog = 400;
    /// Seconds of the popups' slide and fade.
    float fDelayTimeFadeDialog = 0.4f;
    /// Asset key prefix of a level's hint picture; the level identifier follows.
    std::string hintHeaderText = "hint-level-";
    /// Asset key prefix of a level button's thumbnail; the level identifier follows.
    std::string thumbHeaderText = "thumb-level-";
    /// Boosters one use needs; a booster is available when the wallet holds at least this many.
    int32_t boosterRequiredOnce = 1;
    /// Clock outline: [0] normal, [1] while Frozen Time runs.
    std::vector<engine::Color> colorOutLineTimeGamePlay;
    /// Booster count text and outline: [0], [1] when owned; [2], [3] for the "+".
    std::vector<engine::Color> colorTextBoosterExits;
    ItemStatic itemStatic;
    /// Live: half width and half height of the home room's view, in world units.
    std::array<float, 2> cameraBorder{0, 0};
};

}  // namespace game
