#pragma once
// Components that authored and demo scenes carry and that do nothing while the game runs, and the
// demo scenes' effect grid.

#include <cstdint>

#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace game {

/// Marks a scene's 2D collision feedback; no fields, no behaviour.
class ScceneCollision2dFeedback : public engine::Behaviour {};

/// Lays the group's child effects out in a grid from the group's position, row by row (rows
/// going down), and switches the effects' names on and off for the whole demo.
class DemoParticleGroup : public engine::Behaviour {
public:
    bool _isUseCustomLayout = false;
    /// Columns with the custom layout; below 1 puts every child in one row.
    int32_t _numColsCustom = -1;
    /// World units between cells.
    engine::Vector2 _spacing{1, 1};
    /// Whether editing the group in the authoring tool lays it out again.
    bool _isAutoUpdateLayoutOnValidate = false;

    /// Whether the demo shows effect names; on by default.
    static inline bool isShowName = true;
    static void ShowName() { isShowName = true; }
    static void HideName() { isShowName = false; }

    /// Without the custom layout the columns are √(children) rounded, halves to even.
    void UpdateLayout();

private:
    static inline engine::StaticReset<bool> isShowNameReset{isShowName};
};

/// The authoring tool's settings of a demo effect: where its name shows and how far it is
/// simulated when previewed.
class DemoParticleOnStartEditor : public engine::Behaviour {
public:
    engine::Vector2 nameOffset;
    /// Seconds.
    float simulationTime = 0.1f;
};

}  // namespace game
