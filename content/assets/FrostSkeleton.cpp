/*
 * Describes a full-screen frost sheet of 1080 by 1920 as JSON text and registers it as a skeleton
 * asset. One bone carries all the motion: it comes down from 120 to 0 at the start and goes back
 * up to 120 at the end. Between these, both loops begin and end at rest, one turning by 1 degree
 * and the other dipping by 12, so they repeat without a jump.
 */
#include "content/assets/FrostSkeleton.h"

#include <string>

#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

// Display units: the frost slides in, shimmers, sways in the last seconds and slides away.
constexpr std::string_view kFrostJson = R"json({
  "name": "frozen-time",
  "defaultMix": 0.1,
  "bones": [{"name": "root"}, {"name": "frost", "parent": "root"}],
  "slots": [{"name": "frost", "bone": "frost", "attachment": "frost", "color": [0.75, 0.9, 1, 0.6]}],
  "skins": [{"name": "default",
             "attachments": [{"slot": "frost", "name": "frost", "width": 1080, "height": 1920}]}],
  "animations": [
    {"name": "0-start", "duration": 1.0,
     "bones": [{"bone": "frost", "translate": [{"time": 0, "x": 0, "y": 120}, {"time": 1.0, "x": 0, "y": 0}]}]},
    {"name": "1-loop", "duration": 2.0,
     "bones": [{"bone": "frost", "rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 1},
                                           {"time": 2.0, "angle": 0}]}]},
    {"name": "3-loop-10s-left", "duration": 6.3,
     "bones": [{"bone": "frost", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 3.15, "x": 0, "y": -12},
                                              {"time": 6.3, "x": 0, "y": 0}]}]},
    {"name": "4-end", "duration": 0.7,
     "bones": [{"bone": "frost", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.7, "x": 0, "y": 120}]}]}
  ]
})json";

}  // namespace

// The animation names inside the JSON are what a player asks for, so they must change together
// with the code that plays them.
void RegisterFrostSkeleton(engine::AssetCatalog& catalog) {
    engine::SkeletonDataAsset::Register(catalog, std::string(kFrostSkeletonKey), kFrostJson);
}

}  // namespace game::content
