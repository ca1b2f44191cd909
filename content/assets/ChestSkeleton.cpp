/*
 * Describes a chest as JSON text and registers it as a skeleton asset. The lid's bone is a child
 * of the body's, 70 above it, so the lid follows the body's drop from 300 to 0 without keys of its
 * own. The four animations are made to run in order, each starting from the pose the one before it
 * ends in: "2-open" leaves the lid at 35 degrees, shifted by -40 and 50, and "3-loop" starts
 * there. Both loops end on their first values, so they repeat without a jump.
 */
#include "content/assets/ChestSkeleton.h"

#include <string>

#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

// Display units: a brown box with a darker lid and a gold lock; the lid tips back to open.
constexpr std::string_view kChestJson = R"json({
  "name": "star-chest",
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "lid", "parent": "body", "y": 70}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body", "color": [0.62, 0.38, 0.16, 1]},
            {"name": "lid", "bone": "lid", "attachment": "lid", "color": [0.45, 0.25, 0.1, 1]},
            {"name": "lock", "bone": "body", "attachment": "lock", "color": [1, 0.8, 0.1, 1]}],
  "skins": [{"name": "default",
             "attachments": [{"slot": "body", "name": "body", "width": 260, "height": 150},
                             {"slot": "lid", "name": "lid", "width": 280, "height": 60},
                             {"slot": "lock", "name": "lock", "width": 50, "height": 60}]}],
  "animations": [
    {"name": "0-start", "duration": 0.5,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 300}, {"time": 0.5, "x": 0, "y": 0}]}]},
    {"name": "1-loop", "duration": 1.2,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 8},
                                             {"time": 1.2, "x": 0, "y": 0}]}]},
    {"name": "2-open", "duration": 0.8,
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 0}, {"time": 0.8, "angle": 35}],
                "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.8, "x": -40, "y": 50}]}]},
    {"name": "3-loop", "duration": 1.2,
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 35}, {"time": 0.6, "angle": 30}, {"time": 1.2, "angle": 35}],
                "translate": [{"time": 0, "x": -40, "y": 50}, {"time": 1.2, "x": -40, "y": 50}]}]}
  ]
})json";

}  // namespace

// Players find the animations by the names in the JSON, so a rename there must reach the code that
// plays them.
void RegisterChestSkeleton(engine::AssetCatalog& catalog) {
    engine::SkeletonDataAsset::Register(catalog, std::string(kChestSkeletonKey), kChestJson);
}

}  // namespace game::content
