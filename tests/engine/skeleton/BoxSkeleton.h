/*
 * Supplies the skeletal tests with one small skeleton, as JSON text and as parsed data. Tests that
 * register an asset use the text, while tests that drive the runtime directly call the function.
 */
#pragma once
// The skeleton the skeletal-runtime tests play: a box whose lid opens, with an "Item-A" event.
// Times are binary fractions, so frame sums land exactly on them.

#include <memory>

#include "engine/skeleton/SkeletonJson.h"

namespace engine::test {

// Only open to idle has a mix; other pairs switch at once, as the default is 0. The lid turns 180
// degrees a second in open, so 0.125 s gives 22.5. The cake and shelf slots name attachments that
// the default skin lacks, so with that skin only body and lid are drawn.
inline constexpr const char* kBoxJson = R"json({
  "name": "box",
  "defaultMix": 0,
  "mixes": [{"from": "open", "to": "idle", "duration": 0.125}],
  "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "y": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "lid", "bone": "lid", "attachment": "lid"},
            {"name": "cake", "bone": "root", "attachment": "cake"},
            {"name": "shelf", "bone": "root", "attachment": "shelf"}],
  "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 2, "height": 1},
                                                {"slot": "lid", "name": "lid", "width": 2, "height": 0.5}]},
            {"name": "cake", "attachments": [{"slot": "cake", "name": "cake", "width": 0.5, "height": 0.5}]},
            {"name": "shelf", "attachments": [{"slot": "shelf", "name": "shelf", "width": 1, "height": 0.25},
                                              {"slot": "cake", "name": "cake-plate"}]}],
  "animations": [
    {"name": "open", "duration": 0.5, "events": [{"time": 0.25, "name": "Item-A"}],
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]}]},
    {"name": "idle", "duration": 0.5, "events": [{"time": 0.25, "name": "Item-A", "int": 7}]},
    {"name": "turn", "duration": 1,
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 90}], "translate": [{"time": 0, "x": 1, "y": 0}]}]}
  ]
})json";

// Parses again on every call, so two calls give separate data objects with equal content.
inline std::shared_ptr<const skeleton::SkeletonData> BoxData() {
    return std::make_shared<const skeleton::SkeletonData>(skeleton::ParseSkeletonJson(kBoxJson));
}

}  // namespace engine::test
