/*
 * Supplies the pictures, the box skeleton and the sounds whose keys the Zarim room kit has built
 * in. One function registers them all: the rows of kArt, then the box from its JSON text, then the
 * clips. The kit takes the box, its label, the Compass picture and the pick and place sounds from
 * here, so the numbered rooms built with it depend on this data too. Renaming a key means changing
 * it in the kit as well.
 */
#include "content/rooms/zarim/ZarimTestAssets.h"

#include <string>

#include "content/art/LabelledArt.h"
#include "content/assets/SoundClips.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace game::content {
namespace {

using engine::Color;

// World units at 100 pixels each. Items are strong colours; their places the same shape in a
// pale tint with the item's name in lower case; furniture is muted with its name in capitals.
const LabelledArtDef kArt[] = {
    {"spr-zt-floor", "", {0.86f, 0.78f, 0.64f}, {160, 160}, false, 10},
    {"spr-zt-table", "TABLE", {0.6f, 0.45f, 0.3f}, {220, 120}, false, 20, Color::black(), 0.2f},
    {"spr-zt-shelf", "SHELF", {0.55f, 0.4f, 0.3f}, {220, 60}, false, 20, Color::black(), 0.2f},
    {"spr-zt-towel-rack", "RACK", {0.5f, 0.45f, 0.5f}, {160, 200}, false, 20, Color::black(), 0.9f},
    {"spr-zt-drawer", "SOCK DRAWER", {0.55f, 0.5f, 0.4f}, {180, 120}, false, 20, Color::black(), 0.15f},
    {"spr-zt-toybox", "TOY BOX", {0.45f, 0.55f, 0.45f}, {180, 120}, false, 20, Color::black(), 0.15f},
    {"spr-zt-basket", "BASKET", {0.7f, 0.6f, 0.35f}, {180, 120}, false, 20, Color::black(), 0.15f},
    {"spr-zt-box-label", "BOX", {0, 0, 0, 0}, {120, 40}, false, 30, Color::white()},
    {"spr-zt-compass", "?", {1, 0.85f, 0.2f, 0.9f}, {70, 70}, true, 40},
    {"spr-zt-plate", "PLATE", {0.95f, 0.95f, 0.98f}, {110, 60}, true, 20},
    {"spr-zt-cup", "CUP", {0.9f, 0.2f, 0.2f}, {60, 60}, true, 20},
    {"spr-zt-book-a", "BK-A", {0.2f, 0.35f, 0.9f}, {60, 90}, false, 20, Color::white()},
    {"spr-zt-book-b", "BK-B", {0.1f, 0.65f, 0.35f}, {60, 90}, false, 20, Color::white()},
    {"spr-zt-sock", "SOCK", {0.95f, 0.5f, 0.8f}, {70, 70}, false, 20},
    {"spr-zt-toy", "TOY", {1, 0.6f, 0.1f}, {70, 70}, true, 20},
    {"spr-zt-ball", "BALL", {0.3f, 0.8f, 0.95f}, {70, 70}, true, 20},
    {"spr-zt-towel-a", "TWL-A", {0.6f, 0.3f, 0.8f}, {110, 45}, false, 20, Color::white()},
    {"spr-zt-towel-b", "TWL-B", {0.85f, 0.85f, 0.2f}, {110, 45}, false, 20},
    {"spr-zt-lamp", "LAMP", {1, 0.95f, 0.5f}, {70, 100}, false, 20},
    {"spr-zt-place-plate", "plate", {0.95f, 0.95f, 0.98f, 0.45f}, {110, 60}, true, 20},
    {"spr-zt-place-cup", "cup", {0.9f, 0.2f, 0.2f, 0.35f}, {60, 60}, true, 20},
    {"spr-zt-place-book", "book", {0.3f, 0.4f, 0.8f, 0.35f}, {60, 90}, false, 20},
    {"spr-zt-place-sock", "sock", {0.95f, 0.5f, 0.8f, 0.6f}, {70, 70}, false, 20},
    {"spr-zt-place-toy", "toy", {1, 0.6f, 0.1f, 0.6f}, {70, 70}, true, 20},
    {"spr-zt-place-ball", "ball", {0.3f, 0.8f, 0.95f, 0.4f}, {70, 70}, true, 20},
    {"spr-zt-place-towel", "towel", {0.6f, 0.5f, 0.7f, 0.35f}, {110, 45}, false, 20},
    {"spr-zt-place-lamp", "lamp", {1, 0.95f, 0.5f, 0.4f}, {70, 100}, false, 20},
};

// The box: a body and a lid, in world units. It drops in from above, bobs while it waits, throws
// its lid open releasing two items, and each later tap shakes one more out.
constexpr std::string_view kBoxJson = R"json({
  "name": "zarim-test-box",
  "defaultMix": 0,
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}, {"name": "lid", "parent": "body", "y": 0.8}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body", "color": [0.62, 0.42, 0.22, 1]},
            {"name": "lid", "bone": "lid", "attachment": "lid", "color": [0.45, 0.28, 0.12, 1]}],
  "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "body", "width": 2.0, "height": 1.4},
                                                {"slot": "lid", "name": "lid", "width": 2.2, "height": 0.35}]}],
  "animations": [
    {"name": "box-setup", "duration": 1.0,
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 0}]}]},
    {"name": "box-drop", "duration": 0.5,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 6}, {"time": 0.4, "x": 0, "y": -0.1},
                                             {"time": 0.5, "x": 0, "y": 0}]}]},
    {"name": "box-ready", "duration": 1.2,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 0.06},
                                             {"time": 1.2, "x": 0, "y": 0}]}]},
    {"name": "box-open", "duration": 0.7,
     "events": [{"time": 0.3, "name": "Item-A"}, {"time": 0.5, "name": "Item-A"}],
     "bones": [{"bone": "lid", "rotate": [{"time": 0, "angle": 0}, {"time": 0.25, "angle": 35}, {"time": 0.7, "angle": 25}],
                               "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.25, "x": -0.5, "y": 0.4}]}]},
    {"name": "box-click", "duration": 0.4,
     "events": [{"time": 0.15, "name": "Item-A"}],
     "bones": [{"bone": "body", "rotate": [{"time": 0, "angle": 0}, {"time": 0.1, "angle": 5}, {"time": 0.25, "angle": -5},
                                          {"time": 0.4, "angle": 0}]},
               {"bone": "lid", "rotate": [{"time": 0, "angle": 25}], "translate": [{"time": 0, "x": -0.5, "y": 0.4}]}]},
    {"name": "box-end", "duration": 0.5,
     "bones": [{"bone": "body", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": -8}]}]}
  ]
})json";

}  // namespace

// Has to run before a scene calls zarim::Box, because that fetches the skeleton from the catalogue
// while the scene is being built, not when the box first moves.
void RegisterZarimTestAssets(engine::AssetCatalog& catalog) {
    // This kArt and the one in ZarimRoomAssets.cpp share a name without clashing, as each sits in
    // its own file's unnamed namespace. An item and its place are again two rows to be kept the
    // same size: spr-zt-cup and spr-zt-place-cup are both 60 by 60.
    for (const LabelledArtDef& def : kArt) RegisterLabelledArt(catalog, def);
    // The JSON sets defaultMix to 0, so nothing blends one animation into the next and their poses
    // have to meet. box-drop ends with the body at y 0, where box-ready begins and ends, so the
    // wait can loop without a jump. box-open leaves the lid at angle 25, moved by -0.5 and 0.4,
    // and box-click holds exactly that pose so the lid stays open. Item-A marks the moments an
    // item comes out: twice in box-open and once in box-click, so a box of five takes the opening
    // and three more taps.
    engine::SkeletonDataAsset::Register(catalog, std::string(kZarimTestBoxSkeleton), kBoxJson);
    // The drop and leave sounds last 0.5 seconds, as long as the box-drop and box-end animations
    // they go with, so a change to one length calls for the other. The tap sound, at 0.2, is over
    // halfway through the 0.4 seconds of box-click.
    for (const auto& [key, seconds] : {std::pair{"sfx-zt-pick", 0.2f}, std::pair{"sfx-zt-place", 0.3f},
                                       std::pair{"sfx-zt-box-tap", 0.2f}, std::pair{"sfx-zt-box-drop", 0.5f},
                                       std::pair{"sfx-zt-box-leave", 0.5f}}) {
        // The loop's values are passed on directly; no lambda is made here, so the named copies
        // that RegisterZarimRoomAssets needs have no place in this loop.
        RegisterClip(catalog, key, seconds);
    }
}

}  // namespace game::content
