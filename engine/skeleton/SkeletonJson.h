#pragma once
// Reads skeleton data from our own JSON format, so content can author skeletons as data.
//
// {
//   "name": "box",                                   required
//   "defaultMix": 0.2,                               seconds; optional (0.2)
//   "mixes": [{"from": "idle", "to": "open", "duration": 0.1}],
//   "bones": [{"name": "root"},                      parents listed before children
//             {"name": "lid", "parent": "root", "x": 0, "y": 1.5,
//              "rotation": 0, "scaleX": 1, "scaleY": 1}],
//   "slots": [{"name": "lid", "bone": "lid", "attachment": "lid", "color": [1, 1, 1, 1]}],
//   "skins": [{"name": "default",
//              "attachments": [{"slot": "lid", "name": "lid", "width": 2, "height": 0.5}]}],
//   "animations": [{"name": "open", "duration": 0.8,
//                   "events": [{"time": 0.3, "name": "Item-A",
//                               "int": 1, "float": 0.5, "string": "x"}],
//                   "bones": [{"bone": "lid",
//                              "rotate": [{"time": 0, "angle": 0}, {"time": 0.4, "angle": 90}],
//                              "translate": [{"time": 0, "x": 0, "y": 0}]}]}]
// }
//
// Every list and every field but the names is optional; numbers default as in SkeletonData.h.
// Times are seconds, angles degrees, colours [r, g, b] or [r, g, b, a] in [0, 1]. Events are kept
// in time order; keys must be listed in time order. Names are unique within their list.
// Anything else (malformed JSON, a wrong type, an unknown field, a name that refers to nothing,
// an event outside its animation) throws SkeletonDataError saying where.

#include <stdexcept>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

struct SkeletonDataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws SkeletonDataError when the text is not a valid skeleton.
[[nodiscard]] SkeletonData ParseSkeletonJson(std::string_view json);

}  // namespace engine::skeleton
