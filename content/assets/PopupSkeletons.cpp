/*
 * Describes two small skeletons as JSON text and registers them as separate assets. In both, the
 * upper part hangs on a child bone: the gift box's lid follows the body's drop and sway, and the
 * mascot's ears follow the nod of its head.
 */
#include "content/assets/PopupSkeletons.h"

#include <string>

#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

// Display units: a pink box with a gold ribbon; the lid flies up to open.
constexpr std::string_view kGiftBoxJson = R"json({
  "name": "gift-box",
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "lid", "parent": "body", "y": 60}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body", "color": [0.85, 0.35, 0.75, 1]},
            {"name": "ribbon", "bone": "body", "attachment": "ribbon", "color": [1, 0.8, 0.1, 1]},
            {"name": "lid", "bone": "lid", "attachment": "lid", "color": [0.7, 0.25, 0.6, 1]}],
  "skins": [{"name": "default",
             "attachments": [{"slot": "body", "name": "body", "width": 160, "height": 110},
                             {"slot": "ribbon", "name": "ribbon", "width": 30, "height": 110},
                             {"slot": "lid", "name": "lid", "width": 180, "height": 40}]}],
  "animations": [
    {"name": "0-drop", "duration": 0.4,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 200}, {"time": 0.4, "x": 0, "y": 0}]}]},
    {"name": "1-loop", "duration": 1.0,
     "bones": [{"bone": "body", "rotate": [{"time": 0, "angle": -4}, {"time": 0.5, "angle": 4}, {"time": 1.0, "angle": -4}]}]},
    {"name": "2-open", "duration": 0.6,
     "bones": [{"bone": "lid", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 90}],
                "rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 20}]}]},
    {"name": "3-open-loop", "duration": 1.0,
     "bones": [{"bone": "lid", "translate": [{"time": 0, "x": 0, "y": 90}, {"time": 0.5, "x": 0, "y": 100}, {"time": 1.0, "x": 0, "y": 90}],
                "rotate": [{"time": 0, "angle": 20}, {"time": 1.0, "angle": 20}]}]}
  ]
})json";

// A round orange head with two ears on a bone of their own; it nods.
constexpr std::string_view kMascotJson = R"json({
  "name": "wumba",
  "bones": [{"name": "root"}, {"name": "head", "parent": "root"}, {"name": "ears", "parent": "head", "y": 100}],
  "slots": [{"name": "ears", "bone": "ears", "attachment": "ears", "color": [0.75, 0.4, 0.2, 1]},
            {"name": "head", "bone": "head", "attachment": "head", "color": [0.95, 0.6, 0.3, 1]}],
  "skins": [{"name": "default",
             "attachments": [{"slot": "ears", "name": "ears", "width": 240, "height": 60},
                             {"slot": "head", "name": "head", "width": 200, "height": 200}]}],
  "animations": [
    {"name": "idle", "duration": 2.0,
     "bones": [{"bone": "head", "rotate": [{"time": 0, "angle": -3}, {"time": 1.0, "angle": 3}, {"time": 2.0, "angle": -3}]}]}
  ]
})json";

}  // namespace

// Needs to run before a popup asks for either key.
void RegisterPopupSkeletons(engine::AssetCatalog& catalog) {
    // The opening animations fit end to end: "2-open" lifts the lid by 90 and tilts it by 20
    // degrees, and "3-open-loop" starts from there, bobs up to 100 and returns to 90. That loop
    // keys the unchanged 20 degrees at both ends, so the tilt belongs to the loop itself. With the
    // lid's bone 60 above the body's, a lift of 90 puts it at 150.
    engine::SkeletonDataAsset::Register(catalog, std::string(kGiftBoxSkeletonKey), kGiftBoxJson);
    // The mascot has the single animation "idle", which swings the head from -3 to 3 degrees and
    // back within 2 seconds, ending where it began.
    engine::SkeletonDataAsset::Register(catalog, std::string(kMascotSkeletonKey), kMascotJson);
}

}  // namespace game::content
